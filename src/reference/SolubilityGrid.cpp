#include "reference/SolubilityGrid.h"

#include "text/Catalogue.h"

#include <algorithm>

namespace ptable {

GridCell StepInGrid(const SolubilityTable& table, GridCell from, Step step) {
    const int lastRow = table.RowCount() - 1;
    const int lastColumn = table.ColumnCount() - 1;
    GridCell to{std::clamp(from.row, 0, lastRow), std::clamp(from.column, 0, lastColumn)};
    switch (step) {
    case Step::Left:
        to.column = std::max(0, to.column - 1);
        break;
    case Step::Right:
        to.column = std::min(lastColumn, to.column + 1);
        break;
    case Step::Up:
        to.row = std::max(0, to.row - 1);
        break;
    case Step::Down:
        to.row = std::min(lastRow, to.row + 1);
        break;
    case Step::RowStart:
        to.column = 0;
        break;
    case Step::RowEnd:
        to.column = lastColumn;
        break;
    case Step::FirstOfAll:
        to = {0, 0};
        break;
    case Step::LastOfAll:
        to = {lastRow, lastColumn};
        break;
    }
    return to;
}

std::u16string CellSentence(const SolubilityTable& table, GridCell cell) {
    return Text(Message::SolubilityCellSentence, {table.Formula(cell.row, cell.column),
                                                  Template(KindOf(table.At(cell.row, cell.column)).word)});
}

std::u16string RowName(const SolubilityTable& table, int row) {
    const Ion& ion = table.cations[static_cast<std::size_t>(row)];
    return Text(Message::IonName, {IonText(ion, true), IonName(ion)});
}

std::u16string ColumnName(const SolubilityTable& table, int column) {
    const Ion& ion = table.anions[static_cast<std::size_t>(column)];
    return Text(Message::IonName, {IonText(ion, false), IonName(ion)});
}

std::u16string CellSpeech(const SolubilityTable& table, GridCell cell) {
    return Text(Message::SolubilityCellSpeech,
                {CellSentence(table, cell), RowName(table, cell.row), ColumnName(table, cell.column)});
}

int StepInSeries(int count, int from, Step step) {
    const int last = count - 1;
    const int at = std::clamp(from, 0, last);
    switch (step) {
    case Step::Left:
        return std::max(0, at - 1);
    case Step::Right:
        return std::min(last, at + 1);
    case Step::RowStart:
    case Step::FirstOfAll:
        return 0;
    case Step::RowEnd:
    case Step::LastOfAll:
        return last;
    case Step::Up:
    case Step::Down:
        break;
    }
    return at;
}

std::u16string MemberSpeech(Series series, int member) {
    const SeriesMember& m = BuiltinSeries(series)[static_cast<std::size_t>(member)];
    return Text(series == Series::Activity ? Message::ActivityMemberSpeech : Message::SeriesMemberSpeech,
                {m.symbol, ShownValue(m)});
}

} // namespace ptable
