#pragma once

// A molar mass as every front-end shows it: the result table's columns and cells, the text the
// export tool prints, the lines a copy puts on the clipboard and the rows of CSV and JSON.

#include "data/DataRows.h"
#include "formula/MolarMass.h"
#include "text/Catalogue.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ptable {

// The tool's own captions, as the window and the page show them.
inline std::u16string_view MolarMassTitle() {
    return Template(Message::MolarMassTitle);
}
inline std::u16string_view FormulaLabel() {
    return Template(Message::FormulaLabel);
}
inline std::u16string_view FormulaExample() {
    return Template(Message::FormulaExample);
}
inline std::u16string_view RoundingTitle() {
    return Template(Message::RoundingTitle);
}
inline std::u16string_view CompositionName() {
    return Template(Message::CompositionName);
} // the result table's
inline std::u16string_view CopyResultCaption() {
    return Template(Message::CopyResultCaption);
}

enum class MassColumn : std::uint8_t { Element, Count, AtomicWeight, Mass, MassFraction };
inline constexpr std::array<Message, 5> MassColumnCaptions = {
    Message::ElementColumn, Message::AtomCountColumn, Message::AtomicWeightColumn, Message::MassColumn,
    Message::MassFractionColumn};
static_assert(MassColumnCaptions.size() == static_cast<std::size_t>(MassColumn::MassFraction) + 1);

// What a mass number in brackets stands for, told under a result that has one.
inline std::u16string_view MassNumberNote() {
    return Template(Message::MassNumberNote);
}

using MassRowCells = std::array<std::u16string, MassColumnCaptions.size()>;
// The result table's heading row.
MassRowCells MassColumnHeadings();

// The element's row of the result table: "Cu", "1", "63.546", "63.546", "25.45"; a mass number
// in brackets, "[98]".
MassRowCells MassCells(const ElementMass& element);

// "M(CuSO4·5H2O) = 249.68 г/моль".
std::u16string MolarMassLine(const MolarMass& result);
// "Заряд: 2− (масса электронов не учитывается)"; empty for a neutral formula.
std::u16string ChargeLine(const MolarMass& result);
// Whether any element's weight is a mass number.
bool HasMassNumber(const MolarMass& result);

// The export tool's text: the molar mass, one line per element
// ("Cu: 1 × 63.546 = 63.546 г/моль, ω = 25.45 %"), then the charge of an ion.
std::vector<std::u16string> MassReportLines(const MolarMass& result);

// The result as lines "label: value", for the clipboard.
std::vector<std::u16string> MassCopyLines(const MolarMass& result);

// One row per element with the formula's fields beside it, for CSV and JSON.
DataRows MassDataRows(const MolarMass& result);

} // namespace ptable
