#pragma once

#include <string_view>

namespace ptable {

// The captions of the controls and panels around the table, which every front-end shows as they
// stand.
inline constexpr std::u16string_view ViewTitle = u"Представление"; // above the check list
inline constexpr std::u16string_view YearLabel = u"Год";
inline constexpr std::u16string_view PropertySelectorTitle = u"Свойства";
inline constexpr std::u16string_view TemperatureLabel = u"температура";
inline constexpr std::u16string_view DegreeSignLabel = u"°C";
// The chart's caption, in two lines below it.
inline constexpr std::u16string_view ChartCaptionTop = u"Природные";
inline constexpr std::u16string_view ChartCaptionBottom = u" изотопы";

} // namespace ptable
