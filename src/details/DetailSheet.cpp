#include "details/DetailSheet.h"

#include "data/DataListAccess.h"
#include "data/DataSections.h"
#include "data/FamilySuffix.h"
#include "data/TextHelpers.h"
#include "details/IsotopeChart.h"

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

std::u16string DiscoveryLine(std::u16string_view discovery) {
    if (ParseInteger(SubText(discovery, 1, 4)).value == 0)
        return u"Oткрытие\tизвестны с древних времен";
    return u"Oткрытие\t" + std::u16string(discovery);
}

std::u16string DensityLine(std::u16string_view densityLine) {
    const double density = ParseDecimal(densityLine).value;
    if (density == 0.0)
        return u"Плотность\tнеизвестный";
    // A gas: the list writes its density in g/l as a negative number.
    if (density < 0.0)
        return u"Плотность\t" + SubText(densityLine, 2, 50) + u" г/л";
    return u"Плотность\t" + std::u16string(densityLine) + u" г/см³";
}

std::u16string TemperatureValue(std::u16string_view line) {
    if (ParseInteger(line).value == 0)
        return u"Hеизвестный";
    return std::u16string(line) + u"°C";
}

// The occupancy of an s or p orbital k (1-based): its character as the list writes it.
std::u16string SOrPOccupancy(std::u16string_view shells, std::size_t k) {
    return std::u16string(1, shells[k - 1]);
}
// A full d orbital's ':' reads as 10.
std::u16string DOccupancy(std::u16string_view shells, std::size_t k) {
    return shells[k - 1] == u':' ? std::u16string(u"10") : SOrPOccupancy(shells, k);
}
// An f orbital is shown as the count the character stands for, up to 14.
std::u16string FOccupancy(std::u16string_view shells, std::size_t k) {
    return IntToText(int{shells[k - 1]} - int{u'0'});
}

void AddOrbitalLines(std::u16string_view shellLine, std::vector<std::u16string>& lines) {
    std::u16string s(shellLine);
    if (s.size() < OrbitalCount)
        s.append(OrbitalCount - s.size(), u'0');
    lines.push_back(u"Oрбитальный размещение\t1s = " + SOrPOccupancy(s, 1));
    lines.push_back(u"\t2s = " + SOrPOccupancy(s, 2) + u"    2p = " + SOrPOccupancy(s, 3));
    lines.push_back(u"\t3s = " + SOrPOccupancy(s, 4) + u"    3p = " + SOrPOccupancy(s, 5) + u"    3d = " +
                    DOccupancy(s, 6));
    lines.push_back(u"\t4s = " + SOrPOccupancy(s, 7) + u"    4p = " + SOrPOccupancy(s, 8) + u"    4d = " +
                    DOccupancy(s, 9) + u"    4f = " + FOccupancy(s, 10));
    lines.push_back(u"\t5s = " + SOrPOccupancy(s, 11) + u"    5p = " + SOrPOccupancy(s, 12) + u"    5d = " +
                    DOccupancy(s, 13) + u"    5f = " + FOccupancy(s, 14));
    lines.push_back(u"\t6s = " + SOrPOccupancy(s, 15) + u"    6p = " + SOrPOccupancy(s, 16) + u"    6d = " +
                    DOccupancy(s, 17));
    lines.push_back(u"\t7s = " + SOrPOccupancy(s, 18) + u"    7p = " + SOrPOccupancy(s, 19));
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
    case Category::LightMetal:
        g += u" Cплав";
        break;
    case Category::Metal:
    case Category::Lanthanoid:
    case Category::Actinoid:
        g += u" Mеталл";
        break;
    case Category::Nonmetal:
        g += u" Hеметалл";
        break;
    case Category::Halogen:
    case Category::NobleGas:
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
    lines.push_back(u"Oтносительная атомная масса\t" + std::u16string(line(section::AtomicMass)));
    lines.push_back(u"Электронная конфигурация\t" + std::u16string(line(section::ElectronConfiguration)));
    lines.push_back(u"Электроотрицательность\t" + std::u16string(line(section::Electronegativity)));
    lines.push_back(DiscoveryLine(line(section::Discovery)));
    lines.push_back(DensityLine(line(section::Density)));
    lines.push_back(u"Tемпература плавления\t" + TemperatureValue(line(section::MeltingPoint)));
    lines.push_back(u"Kипение\t" + TemperatureValue(line(section::BoilingPoint)));
    // "-" and "+" stand for "no English name given".
    if (const std::u16string_view english = line(section::EnglishName); english != u"-" && english != u"+")
        lines.push_back(u"Aнглийскoe название\t" + std::u16string(english));
    AddOrbitalLines(line(section::Shells), lines);
    return sheet;
}

DetailSheet BuildDetailSheet(int n) {
    return BuildDetailSheet(n, NameList(), DataList());
}

DetailSheet DescribeElement(int n, Canvas& chart, char16_t decimalSeparator, ColourPalette palette) {
    DetailSheet sheet = BuildDetailSheet(n);
    sheet.firstIsotopeLine = sheet.lines.size();
    DrawIsotopeChart(n, chart, sheet.lines, decimalSeparator, palette);
    return sheet;
}

} // namespace ptable
