#include "reference/ReferenceText.h"

namespace ptable {

std::vector<std::u16string> SolubilityLines(const SolubilityTable& table) {
    std::u16string header;
    for (const Ion& anion : table.anions)
        header += u'\t' + IonText(anion, false);
    std::vector<std::u16string> lines = {header};
    for (int row = 0; row < table.RowCount(); ++row) {
        std::u16string line = IonText(table.cations[static_cast<std::size_t>(row)], true);
        for (int column = 0; column < table.ColumnCount(); ++column)
            line += u'\t' + std::u16string(Template(KindOf(table.At(row, column)).letter));
        lines.push_back(std::move(line));
    }
    return lines;
}

DataRows SolubilityRows(const SolubilityTable& table) {
    DataRows data{{u"cation", u"anion", u"formula", u"letter"}, {}};
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColumnCount(); ++column)
            data.rows.push_back({IonText(table.cations[static_cast<std::size_t>(row)], true),
                                 IonText(table.anions[static_cast<std::size_t>(column)], false),
                                 table.Formula(row, column),
                                 std::u16string(Template(KindOf(table.At(row, column)).letter))});
    return data;
}

std::vector<std::u16string> SeriesLines(Series series) {
    std::vector<std::u16string> lines;
    for (const SeriesMember& member : BuiltinSeries(series))
        lines.push_back(member.symbol + u'\t' + member.value);
    return lines;
}

DataRows SeriesRows(Series series) {
    const bool withCouple = series == Series::Activity;
    DataRows data;
    data.keys = withCouple ? std::vector<std::u16string>{u"symbol", u"couple", u"potential"}
                           : std::vector<std::u16string>{u"symbol", u"electronegativity"};
    for (const SeriesMember& member : BuiltinSeries(series)) {
        std::vector<DataCell> row = {member.symbol};
        if (withCouple)
            row.emplace_back(member.couple);
        row.emplace_back(member.number);
        data.rows.push_back(std::move(row));
    }
    return data;
}

} // namespace ptable
