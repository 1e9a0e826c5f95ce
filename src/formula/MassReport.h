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
inline constexpr std::u16string_view MolarMassTitle = Template(Message::MolarMassTitle);
inline constexpr std::u16string_view FormulaLabel = Template(Message::FormulaLabel);
inline constexpr std::u16string_view FormulaExample = Template(Message::FormulaExample);
inline constexpr std::u16string_view RoundingTitle = Template(Message::RoundingTitle);
inline constexpr std::u16string_view CompositionName =
    Template(Message::CompositionName); // the result table's
inline constexpr std::u16string_view CopyResultCaption = Template(Message::CopyResultCaption);

enum class MassColumn : std::uint8_t { Element, Count, AtomicWeight, Mass, MassFraction };
inline constexpr std::array<std::u16string_view, 5> MassColumnCaptions = {
    Template(Message::ElementColumn), Template(Message::AtomCountColumn),
    Template(Message::AtomicWeightColumn), Template(Message::MassColumn),
    Template(Message::MassFractionColumn)};
static_assert(MassColumnCaptions.size() == static_cast<std::size_t>(MassColumn::MassFraction) + 1);

// What a mass number in brackets stands for, told under a result that has one.
inline constexpr std::u16string_view MassNumberNote = Template(Message::MassNumberNote);

using MassRowCells = std::array<std::u16string, MassColumnCaptions.size()>;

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
