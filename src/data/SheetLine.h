#pragma once

#include <optional>
#include <string>

namespace ptable {

// One line of a sheet (an element's details, its atom's structure): a label and the value that the
// sheet lines up in one column after the labels. A line that goes on with the value above has an
// empty label; a line that stands alone, as the group line or "Смешанный элемент", has no value
// column at all. Each reader formats the record itself: the list box and the export tool with a
// TAB before the value, the printer in two columns, the clipboard and a screen reader as
// "label: value" (SpokenSheetLine, data/SpeechText.h).
struct SheetLine {
    std::u16string label;
    std::optional<std::u16string> value;

    bool operator==(const SheetLine&) const = default;
};

// "label TAB value", or the label alone for a line without a value column.
inline std::u16string TabbedText(const SheetLine& line) {
    return line.value ? line.label + u'\t' + *line.value : line.label;
}

} // namespace ptable
