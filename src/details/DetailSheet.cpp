#include "details/DetailSheet.h"

#include "data/DataListAccess.h"
#include "data/FamilySuffix.h"
#include "data/TextHelpers.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ptable {

namespace {

// Orbitals in the order of the shell occupancy string.
constexpr std::size_t OrbitalCount = 19;

// The line at index of a list, or an empty line where the list ends early.
std::u16string_view LineAt(const TextList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return {};
    return list[static_cast<std::size_t>(index)];
}

std::u16string DiscoveryLine(std::u16string_view zeit) {
    if (ParseInteger(SubText(zeit, 1, 4)).value == 0)
        return u"Oткрытие\tизвестны с древних времен";
    return u"Oткрытие\t" + std::u16string(zeit);
}

std::u16string DensityLine(std::u16string_view dichte) {
    const double density = ParseDecimal(dichte).value;
    if (density == 0.0)
        return u"Плотность\tнеизвестный";
    // A gas: the list writes its density in g/l as a negative number.
    if (density < 0.0)
        return u"Плотность\t" + SubText(dichte, 2, 50) + u" г/л";
    return u"Плотность\t" + std::u16string(dichte) + u" г/см³";
}

std::u16string TemperatureValue(std::u16string_view line) {
    if (ParseInteger(line).value == 0)
        return u"Hеизвестный";
    return std::u16string(line) + u"°C";
}

// The occupancy character of orbital k (1-based) as the sheet shows it.
std::u16string SorP(std::u16string_view shells, std::size_t k) {
    return std::u16string(1, shells[k - 1]);
}
// A full d orbital's ':' reads as 10.
std::u16string D(std::u16string_view shells, std::size_t k) {
    return shells[k - 1] == u':' ? std::u16string(u"10") : SorP(shells, k);
}
// An f orbital is shown as the count the character stands for, up to 14.
std::u16string F(std::u16string_view shells, std::size_t k) {
    return IntToText(int{shells[k - 1]} - int{u'0'});
}

void AddOrbitalLines(std::u16string_view schalen, std::vector<std::u16string>& lines) {
    std::u16string s(schalen);
    if (s.size() < OrbitalCount)
        s.append(OrbitalCount - s.size(), u'0');
    lines.push_back(u"Oрбитальный размещение\t1s = " + SorP(s, 1));
    lines.push_back(u"\t2s = " + SorP(s, 2) + u"    2p = " + SorP(s, 3));
    lines.push_back(u"\t3s = " + SorP(s, 4) + u"    3p = " + SorP(s, 5) + u"    3d = " + D(s, 6));
    lines.push_back(u"\t4s = " + SorP(s, 7) + u"    4p = " + SorP(s, 8) + u"    4d = " + D(s, 9) +
                    u"    4f = " + F(s, 10));
    lines.push_back(u"\t5s = " + SorP(s, 11) + u"    5p = " + SorP(s, 12) + u"    5d = " + D(s, 13) +
                    u"    5f = " + F(s, 14));
    lines.push_back(u"\t6s = " + SorP(s, 15) + u"    6p = " + SorP(s, 16) + u"    6d = " + D(s, 17));
    lines.push_back(u"\t7s = " + SorP(s, 18) + u"    7p = " + SorP(s, 19));
}

// The family name of a main group; the table has names for groups 1 to 8 only.
std::u16string_view FamilyOf(int groupCode) {
    if (groupCode < 0 || static_cast<std::size_t>(groupCode) >= FamilySuffix.size())
        return {};
    return FamilySuffix[static_cast<std::size_t>(groupCode)];
}

} // namespace

std::u16string GroupLine(int groupCode, Category category) {
    std::u16string g;
    if (groupCode < 10)
        g = IntToText(groupCode) + u".oсновная группа" + std::u16string(FamilyOf(groupCode));
    if (groupCode > 10 && groupCode < 20)
        g = IntToText(groupCode - 10) + u".подгруппа";
    if (groupCode == 20)
        g += u"; Лантаноид";
    if (groupCode == 30)
        g += u"; Aктиноид";
    switch (category) {
    case Category::ecLightMetal:
        g += u" Cплав";
        break;
    case Category::ecMetal:
    case Category::ecLanthanoid:
    case Category::ecActinoid:
        g += u" Mеталл";
        break;
    case Category::ecNonmetal:
        g += u" Hеметалл";
        break;
    case Category::ecHalogen:
    case Category::ecNobleGas:
        break;
    }
    return g;
}

DetailSheet BuildDetailSheet(int n, const TextList& names, const TextList& data) {
    DetailSheet sheet;
    sheet.heading = u"  " + IntToText(n) + u"  " + std::u16string(LineAt(names, n - 1)) + u" : " +
                    std::u16string(ElementSymbol(n));

    auto& lines = sheet.lines;
    const auto line = [&data, n](std::u16string_view header) { return SectionLine(data, header, n); };
    lines.push_back(u"латинское название\t" + std::u16string(LineAt(names, n + 117)));
    lines.push_back(GroupLine(ElementGroupCode(n), ElementCategory(n)));
    lines.push_back(u"Oтносительная атомная масса\t" + std::u16string(line(u"[Atommasse]")));
    lines.push_back(u"Электронная конфигурация\t" + std::u16string(line(u"[EKonfig]")));
    lines.push_back(u"Электроотрицательность\t" + std::u16string(line(u"[Neg]")));
    lines.push_back(DiscoveryLine(line(u"[Zeit]")));
    lines.push_back(DensityLine(line(u"[Dichte]")));
    lines.push_back(u"Tемпература плавления\t" + TemperatureValue(line(u"[STEmp]")));
    lines.push_back(u"Kипение\t" + TemperatureValue(line(u"[SiTemp]")));
    // "-" and "+" stand for "no English name given".
    if (const std::u16string_view english = line(u"[engl]"); english != u"-" && english != u"+")
        lines.push_back(u"Aнглийскoe название\t" + std::u16string(english));
    AddOrbitalLines(line(u"[Schalen]"), lines);
    return sheet;
}

DetailSheet BuildDetailSheet(int n) {
    return BuildDetailSheet(n, NameList(), DataList());
}

} // namespace ptable
