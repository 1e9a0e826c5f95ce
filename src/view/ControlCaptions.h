#pragma once

#include "text/Catalogue.h"

#include <string_view>

namespace ptable {

// The captions of the controls and panels around the table, which every front-end shows as they
// stand.
inline constexpr std::u16string_view ViewTitle = Template(Message::ViewTitle); // above the check list
inline constexpr std::u16string_view YearLabel = Template(Message::YearLabel);
inline constexpr std::u16string_view PropertySelectorTitle = Template(Message::PropertySelectorTitle);
inline constexpr std::u16string_view TemperatureLabel = Template(Message::TemperatureLabel);
inline constexpr std::u16string_view DegreeSignLabel = Template(Message::DegreeSignLabel);
// The commands of the window's print-and-save button, which the page offers too.
inline constexpr std::u16string_view CommandButtonCaption = Template(Message::CommandButtonCaption);
inline constexpr std::u16string_view PrintCaption = Template(Message::PrintCaption);
inline constexpr std::u16string_view SaveTableCaption = Template(Message::SaveTableCaption);
inline constexpr std::u16string_view CopyCaption = Template(Message::CopyCaption);
inline constexpr std::u16string_view ContrastPaletteCaption = Template(Message::ContrastPaletteCaption);
// The name a saved table's file is offered under, before its format's extension.
inline constexpr std::u16string_view TableFileName = Template(Message::TableFileName);
// The picture formats as the save dialog names them.
inline constexpr std::u16string_view PngFormatCaption = Template(Message::PngFormatCaption);
inline constexpr std::u16string_view SvgFormatCaption = Template(Message::SvgFormatCaption);
// The page saves the selected element's sheet as text under this name.
inline constexpr std::u16string_view SheetTextCaption = Template(Message::SheetTextCaption);
// Find as you type: what is shown of the typed text, and after it when it finds nothing.
inline constexpr std::u16string_view SearchCaption = Template(Message::SearchCaption);
inline constexpr std::u16string_view NothingFoundMark = Template(Message::NothingFoundMark);
// The chart's caption, in two lines below it.
inline constexpr std::u16string_view ChartCaptionTop = Template(Message::ChartCaptionTop);
inline constexpr std::u16string_view ChartCaptionBottom = Template(Message::ChartCaptionBottom);

} // namespace ptable
