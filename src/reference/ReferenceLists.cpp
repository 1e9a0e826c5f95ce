#include "reference/ReferenceLists.h"

#include "data/DoubleText.h"
#include "data/ElementTable.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace ptable {

namespace {

std::vector<std::u16string> Fields(const std::u16string& line) {
    std::vector<std::u16string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find(u'\t', start);
        fields.push_back(
            line.substr(start, tab == std::u16string::npos ? std::u16string::npos : tab - start));
        if (tab == std::u16string::npos)
            return fields;
        start = tab + 1;
    }
}

// A whole number of ASCII digits from 1 to `highest`; nothing otherwise.
std::optional<int> SmallNumber(const std::u16string& text, int highest) {
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (value < 1 || value > highest)
        return std::nullopt;
    return value;
}

constexpr int HighestCharge = 3;

// Formula, charge, element and name, then `extra` fields more at most (an anion's acid) or exactly
// (a cation's letters).
std::optional<Ion> ReadIon(const std::vector<std::u16string>& fields) {
    if (fields.size() < 4 || fields[0].empty() || fields[3].empty())
        return std::nullopt;
    const std::optional<int> charge = SmallNumber(fields[1], HighestCharge);
    const std::optional<int> element = SmallNumber(fields[2], ElementCount);
    if (!charge || !element)
        return std::nullopt;
    return Ion{fields[0], *charge, *element, fields[3], {}};
}

std::optional<Solubility> KindOfLetter(std::u16string_view letter) {
    for (const SolubilityKind& kind : SolubilityKinds)
        // The list writes the Russian letters, whatever language the table is shown in.
        if (Template(kind.letter, Language::Russian) == letter)
            return kind.kind;
    return std::nullopt;
}

// A formula holding more than one element's symbol, which takes brackets when it is repeated.
bool IsGroup(const std::u16string& formula) {
    return std::count_if(formula.begin(), formula.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; }) >
           1;
}

constexpr std::u16string_view SubscriptDigits = u"₀₁₂₃₄₅₆₇₈₉";
constexpr std::u16string_view SuperscriptDigits = u"⁰¹²³⁴⁵⁶⁷⁸⁹";

std::u16string Repeated(const std::u16string& formula, int count) {
    if (count == 1)
        return formula;
    const std::u16string digit(1, SubscriptDigits[static_cast<std::size_t>(count)]);
    return IsGroup(formula) ? u"(" + formula + u")" + digit : formula + digit;
}

// The series' values are cited with an optional minus and a decimal point.
std::optional<double> SignedDecimal(const std::u16string& text) {
    const bool negative = !text.empty() && text.front() == u'-';
    std::string digits;
    bool point = false;
    for (std::size_t k = negative ? 1 : 0; k < text.size(); ++k) {
        const char16_t c = text[k];
        if (c == u'.' && !point && !digits.empty())
            point = true;
        else if (c >= u'0' && c <= u'9')
            digits.push_back(static_cast<char>(c));
        else
            return std::nullopt;
        if (c == u'.')
            digits.push_back('.');
    }
    if (digits.empty() || digits.back() == '.')
        return std::nullopt;
    const double value = DoubleFromDecimalText(digits);
    return negative ? -value : value;
}

} // namespace

std::u16string IonText(const Ion& ion, bool cation) {
    std::u16string text = ion.formula;
    if (ion.charge > 1)
        text.push_back(SuperscriptDigits[static_cast<std::size_t>(ion.charge)]);
    text.push_back(cation ? u'⁺' : u'⁻');
    return text;
}

std::u16string SolubilityTable::Formula(int row, int column) const {
    const Ion& cation = cations[static_cast<std::size_t>(row)];
    const Ion& anion = anions[static_cast<std::size_t>(column)];
    if (cation.charge == 1 && cation.formula == u"H" && !anion.acid.empty())
        return anion.acid;
    const int both = std::lcm(cation.charge, anion.charge);
    return Repeated(cation.formula, both / cation.charge) + Repeated(anion.formula, both / anion.charge);
}

std::optional<int> SolubilityTable::RowOfElement(int n) const {
    for (int row = 0; row < RowCount(); ++row)
        if (cations[static_cast<std::size_t>(row)].element == n)
            return row;
    return std::nullopt;
}

std::optional<int> SolubilityTable::ColumnOfElement(int n) const {
    for (int column = 0; column < ColumnCount(); ++column)
        if (anions[static_cast<std::size_t>(column)].element == n)
            return column;
    return std::nullopt;
}

std::optional<SolubilityTable> ReadSolubilityTable(const TextList& lines) {
    SolubilityTable table;
    std::size_t k = 0;
    for (; k < lines.size() && !lines[k].empty(); ++k) {
        const std::vector<std::u16string> fields = Fields(lines[k]);
        std::optional<Ion> anion = ReadIon(fields);
        if (!anion || fields.size() > 5)
            return std::nullopt;
        if (fields.size() == 5)
            anion->acid = fields[4];
        table.anions.push_back(std::move(*anion));
    }
    if (table.anions.empty() || k == lines.size())
        return std::nullopt;
    for (++k; k < lines.size(); ++k) {
        const std::vector<std::u16string> fields = Fields(lines[k]);
        std::optional<Ion> cation = ReadIon(fields);
        if (!cation || fields.size() != 4 + table.anions.size())
            return std::nullopt;
        for (std::size_t f = 4; f < fields.size(); ++f) {
            const std::optional<Solubility> kind = KindOfLetter(fields[f]);
            if (!kind)
                return std::nullopt;
            table.cells.push_back(*kind);
        }
        table.cations.push_back(std::move(*cation));
    }
    if (table.cations.empty())
        return std::nullopt;
    return table;
}

const SolubilityTable& BuiltinSolubility() {
    static const SolubilityTable table = ReadSolubilityTable(SolubilityList()).value_or(SolubilityTable{});
    return table;
}

std::optional<std::vector<SeriesMember>> ReadSeries(const TextList& lines, bool withCouple) {
    std::vector<SeriesMember> members;
    const std::size_t fieldCount = withCouple ? 3 : 2;
    for (const std::u16string& line : lines) {
        const std::vector<std::u16string> fields = Fields(line);
        if (fields.size() != fieldCount || fields.front().empty())
            return std::nullopt;
        const std::optional<double> number = SignedDecimal(fields.back());
        if (!number)
            return std::nullopt;
        members.push_back(
            {fields.front(), withCouple ? fields[1] : std::u16string(), fields.back(), *number});
    }
    if (members.empty())
        return std::nullopt;
    return members;
}

const std::vector<SeriesMember>& BuiltinSeries(Series series) {
    static const std::vector<SeriesMember> activity =
        ReadSeries(ActivityList(), true).value_or(std::vector<SeriesMember>{});
    static const std::vector<SeriesMember> electronegativity =
        ReadSeries(ElectronegativityList(), false).value_or(std::vector<SeriesMember>{});
    return series == Series::Activity ? activity : electronegativity;
}

std::u16string ShownValue(const SeriesMember& member) {
    std::u16string text = member.value;
    for (char16_t& c : text)
        if (c == u'-')
            c = u'−';
        else if (c == u'.')
            c = u',';
    return text;
}

} // namespace ptable
