#pragma once

// A molar mass as every front-end shows it: the result table's columns and cells, the text the
// export tool prints, the lines a copy puts on the clipboard and the rows of CSV and JSON.

#include "data/DataRows.h"
#include "formula/MolarMass.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ptable {

// The tool's own captions, as the window and the page show them.
inline constexpr std::u16string_view MolarMassTitle = u"Молярная масса";
inline constexpr std::u16string_view FormulaLabel = u"Формула";
inline constexpr std::u16string_view FormulaExample = u"например, CuSO4·5H2O";
inline constexpr std::u16string_view RoundingTitle = u"Округление атомных масс";
inline constexpr std::u16string_view CompositionName = u"Состав"; // the result table's
inline constexpr std::u16string_view CopyResultCaption = u"Копировать";

enum class MassColumn : std::uint8_t { Element, Count, AtomicWeight, Mass, MassFraction };
inline constexpr std::array<std::u16string_view, 5> MassColumnCaptions = {u"Элемент", u"Число атомов", u"Ar",
                                                                          u"Масса, г/моль", u"ω, %"};
static_assert(MassColumnCaptions.size() == static_cast<std::size_t>(MassColumn::MassFraction) + 1);

// What a mass number in brackets stands for, told under a result that has one.
inline constexpr std::u16string_view MassNumberNote =
    u"[ ] — массовое число: у элемента нет стандартной атомной массы";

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
