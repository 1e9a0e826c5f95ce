#pragma once

#include "text/Catalogue.h"

#include <string_view>

namespace ptable {

// The captions of the controls and panels around the table, which every front-end shows as they
// stand.
inline std::u16string_view ViewTitle() {
    return Template(Message::ViewTitle);
} // above the check list
inline std::u16string_view YearLabel() {
    return Template(Message::YearLabel);
}
inline std::u16string_view PropertySelectorTitle() {
    return Template(Message::PropertySelectorTitle);
}
inline std::u16string_view TemperatureLabel() {
    return Template(Message::TemperatureLabel);
}
inline std::u16string_view DegreeSignLabel() {
    return Template(Message::DegreeSignLabel);
}
// The commands of the window's print-and-save button, which the page offers too.
inline std::u16string_view CommandButtonCaption() {
    return Template(Message::CommandButtonCaption);
}
inline std::u16string_view PrintCaption() {
    return Template(Message::PrintCaption);
}
inline std::u16string_view SaveTableCaption() {
    return Template(Message::SaveTableCaption);
}
inline std::u16string_view CopyCaption() {
    return Template(Message::CopyCaption);
}
inline std::u16string_view ContrastPaletteCaption() {
    return Template(Message::ContrastPaletteCaption);
}
// The name a saved table's file is offered under, before its format's extension.
inline std::u16string_view TableFileName() {
    return Template(Message::TableFileName);
}
// The picture formats as the save dialog names them.
inline std::u16string_view PngFormatCaption() {
    return Template(Message::PngFormatCaption);
}
inline std::u16string_view SvgFormatCaption() {
    return Template(Message::SvgFormatCaption);
}
// The page saves the selected element's sheet as text under this name.
inline std::u16string_view SheetTextCaption() {
    return Template(Message::SheetTextCaption);
}
// Find as you type: what is shown of the typed text, and after it when it finds nothing.
inline std::u16string_view SearchCaption() {
    return Template(Message::SearchCaption);
}
inline std::u16string_view NothingFoundMark() {
    return Template(Message::NothingFoundMark);
}
// The chart's caption, in two lines below it.
inline std::u16string_view ChartCaptionTop() {
    return Template(Message::ChartCaptionTop);
}
inline std::u16string_view ChartCaptionBottom() {
    return Template(Message::ChartCaptionBottom);
}

} // namespace ptable
