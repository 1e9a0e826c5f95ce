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
// The commands of the window's "Печать и сохранение" button, which the page offers too.
inline constexpr std::u16string_view CommandButtonCaption = u"Печать и сохранение";
inline constexpr std::u16string_view PrintCaption = u"Печать…";
inline constexpr std::u16string_view SaveTableCaption = u"Сохранить таблицу…";
inline constexpr std::u16string_view CopyCaption = u"Копировать";
inline constexpr std::u16string_view ContrastPaletteCaption = u"Контрастные цвета";
// The name a saved table's file is offered under, before its format's extension.
inline constexpr std::u16string_view TableFileName = u"таблица";
// The picture formats as the save dialog names them.
inline constexpr std::u16string_view PngFormatCaption = u"Рисунок";
inline constexpr std::u16string_view SvgFormatCaption = u"Векторный рисунок";
// The page saves the selected element's sheet as text under this name.
inline constexpr std::u16string_view SheetTextCaption = u"Сведения об элементе";
// Find as you type: what is shown of the typed text, and after it when it finds nothing.
inline constexpr std::u16string_view SearchCaption = u"Поиск: ";
inline constexpr std::u16string_view NothingFoundMark = u" (нет)";
// The chart's caption, in two lines below it.
inline constexpr std::u16string_view ChartCaptionTop = u"Природные";
inline constexpr std::u16string_view ChartCaptionBottom = u" изотопы";

} // namespace ptable
