// The reference set's readers on a decoded list: a solubility table that is accepted has a cell for
// every cation and anion, its ions' charges and elements in range, every compound a formula and a
// sentence, and the grid's steps stay inside it; a series that is accepted has a value for every
// line, shown with as many characters as it is cited.
#include "FuzzCheck.h"

#include "data/BuiltinLists.h"
#include "data/ElementTable.h"
#include "reference/ReferenceLists.h"
#include "reference/SolubilityGrid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace ptable::fuzz {
namespace {

bool IonInRange(const Ion& ion) {
    return ion.charge >= 1 && ion.charge <= 3 && ion.element >= 1 && ion.element <= ElementCount &&
           !ion.formula.empty() && !ion.name.empty();
}

void CheckTable(const SolubilityTable& table) {
    Require(table.RowCount() > 0 && table.ColumnCount() > 0, "an accepted table has rows and columns");
    Require(table.cells.size() == static_cast<std::size_t>(table.RowCount()) * table.ColumnCount(),
            "a cell for every cation and anion");
    for (const Ion& ion : table.cations)
        Require(IonInRange(ion), "a cation's charge, element and names");
    for (const Ion& ion : table.anions)
        Require(IonInRange(ion), "an anion's charge, element and names");
    // A bounded walk: the corners and a few steps from each.
    constexpr std::array<Step, 8> Steps = {Step::Left,     Step::Right,  Step::Up,         Step::Down,
                                           Step::RowStart, Step::RowEnd, Step::FirstOfAll, Step::LastOfAll};
    for (const GridCell from : {GridCell{0, 0}, GridCell{table.RowCount() - 1, table.ColumnCount() - 1},
                                GridCell{-1, table.ColumnCount()}}) {
        for (const Step step : Steps) {
            const GridCell to = StepInGrid(table, from, step);
            Require(to.row >= 0 && to.row < table.RowCount() && to.column >= 0 &&
                        to.column < table.ColumnCount(),
                    "a step stays inside the grid");
            Require(!table.Formula(to.row, to.column).empty(), "every compound has a formula");
            Require(CellSpeech(table, to).starts_with(CellSentence(table, to)),
                    "the speech starts with the sentence");
        }
    }
}

void CheckSeries(const std::vector<SeriesMember>& members) {
    Require(!members.empty(), "an accepted series has members");
    for (const SeriesMember& member : members) {
        Require(!member.symbol.empty() && !member.value.empty(), "a member's symbol and value");
        Require(ShownValue(member).size() == member.value.size(),
                "the shown value keeps the cited characters");
    }
}

} // namespace
} // namespace ptable::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ptable;
    using namespace ptable::fuzz;
    const TextList list = DecodeLines(data, size);
    if (const std::optional<SolubilityTable> table = ReadSolubilityTable(list))
        CheckTable(*table);
    for (const bool withCouple : {false, true})
        if (const std::optional<std::vector<SeriesMember>> members = ReadSeries(list, withCouple))
            CheckSeries(*members);
    return 0;
}
