#include "details/DetailSheet.h"

#include "data/ElectronegativityScale.h"
#include "data/FamilySuffix.h"
#include "data/SpeechText.h"
#include "data/SpokenForm.h"
#include "data/TextHelpers.h"
#include "details/IsotopeChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace ptable {

namespace {

// Orbitals in the order of the shell occupancy string.
constexpr std::size_t OrbitalCount = 19;

// What the sheet says for a missing value, agreeing with the label's noun: feminine for "масса",
// "конфигурация", "электроотрицательность", "плотность" and "температура", neuter for "размещение".
constexpr std::u16string_view UnknownFeminine = u"неизвестна";
constexpr std::u16string_view UnknownNeuter = u"неизвестно";

// The list writes a missing text as "-", an empty line or a blank.
bool IsMissing(std::u16string_view text) {
    return text.find_first_not_of(u" -") == std::u16string_view::npos;
}

std::u16string TextOrUnknown(std::u16string_view text) {
    return std::u16string(IsMissing(text) ? UnknownFeminine : text);
}

// The list writes 0 for an unknown electronegativity, and "-" or nothing for an unknown atomic mass;
// any other text, a number or not, is shown as written.
bool IsUnknownNumber(const Reading<double>& number) {
    return IsMissing(number.text) || number.value == 0.0;
}

std::u16string NumberOrUnknown(const Reading<double>& number) {
    return IsUnknownNumber(number) ? std::u16string(UnknownFeminine) : number.text;
}

// For an element without a standard atomic weight the list gives the mass number of its
// longest-lived isotope; tables write it in square brackets ("[98]") so that it does not read as a
// measured average.
std::u16string AtomicMassText(int n, const Reading<double>& atomicMass) {
    const bool wholeNumber = atomicMass.text.find_first_not_of(u"0123456789") == std::u16string::npos;
    if (IsUnknownNumber(atomicMass) || HasStandardAtomicWeight(n) || !wholeNumber)
        return NumberOrUnknown(atomicMass);
    return u"[" + atomicMass.text + u"]";
}

// The value with its scale; an unknown one has none.
std::u16string ElectronegativityText(const Reading<double>& electronegativity) {
    if (IsUnknownNumber(electronegativity))
        return std::u16string(UnknownFeminine);
    return electronegativity.text + u" (" + std::u16string(ElectronegativityScale) + u")";
}

// Year 0 stands for antiquity. A line without a year is shown as the list writes it.
std::u16string DiscoveryText(const Reading<int>& discovery) {
    return discovery.value == 0 ? u"известно с древних времён" : discovery.text;
}

std::u16string DensityText(const Density& density) {
    if (density.value.value_or(0.0) == 0.0)
        return std::u16string(UnknownFeminine);
    const std::u16string_view unit = density.unit == DensityUnit::GramsPerLitre ? u" г/л" : u" г/см³";
    return density.text + std::u16string(unit);
}

// A temperature whose whole part is 0 is taken for a missing one.
std::u16string TemperatureValue(const Reading<double>& temperature) {
    if (!temperature.value || std::trunc(*temperature.value) == 0.0)
        return std::u16string(UnknownFeminine);
    return temperature.text + u" °C";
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

// Without a shell line the occupancy is unknown, not seven lines of zeros.
void AddOrbitalLines(std::u16string_view shellLine, std::vector<SheetLine>& lines) {
    const std::u16string label = u"Орбитальное размещение";
    if (IsMissing(shellLine)) {
        lines.push_back({label, std::u16string(UnknownNeuter)});
        return;
    }
    std::u16string s(shellLine);
    if (s.size() < OrbitalCount)
        s.append(OrbitalCount - s.size(), u'0');
    lines.push_back({label, u"1s = " + SOrPOccupancy(s, 1)});
    lines.push_back({{}, u"2s = " + SOrPOccupancy(s, 2) + u"    2p = " + SOrPOccupancy(s, 3)});
    lines.push_back({{},
                     u"3s = " + SOrPOccupancy(s, 4) + u"    3p = " + SOrPOccupancy(s, 5) + u"    3d = " +
                         DOccupancy(s, 6)});
    lines.push_back({{},
                     u"4s = " + SOrPOccupancy(s, 7) + u"    4p = " + SOrPOccupancy(s, 8) + u"    4d = " +
                         DOccupancy(s, 9) + u"    4f = " + FOccupancy(s, 10)});
    lines.push_back({{},
                     u"5s = " + SOrPOccupancy(s, 11) + u"    5p = " + SOrPOccupancy(s, 12) + u"    5d = " +
                         DOccupancy(s, 13) + u"    5f = " + FOccupancy(s, 14)});
    lines.push_back({{},
                     u"6s = " + SOrPOccupancy(s, 15) + u"    6p = " + SOrPOccupancy(s, 16) + u"    6d = " +
                         DOccupancy(s, 17)});
    lines.push_back({{}, u"7s = " + SOrPOccupancy(s, 18) + u"    7p = " + SOrPOccupancy(s, 19)});
}

// The family name of a main group; the table has names for groups 1 to 8 only. A family named for
// a kind leaves out the elements the table classes otherwise: the alkali metals leave out hydrogen,
// the group's one nonmetal, and the halogens and the noble gases tennessine and oganesson, which
// the table classes as metals.
std::u16string_view FamilyOf(int groupCode, Category category) {
    if (groupCode < 0 || static_cast<std::size_t>(groupCode) >= FamilySuffix.size())
        return {};
    if ((groupCode == 1 && category == Category::Nonmetal) ||
        (groupCode == 7 && category != Category::Halogen) ||
        (groupCode == 8 && category != Category::NobleGas))
        return {};
    return FamilySuffix[static_cast<std::size_t>(groupCode)];
}

// A group's number as the short-form table writes it, I to VIII.
std::u16string GroupNumeral(int group) {
    constexpr std::array<std::u16string_view, 8> numerals = {u"I", u"II", u"III", u"IV",
                                                             u"V", u"VI", u"VII", u"VIII"};
    if (group < 1 || group > static_cast<int>(numerals.size()))
        return IntToText(group);
    return std::u16string(numerals[static_cast<std::size_t>(group - 1)]);
}

} // namespace

std::u16string GroupLine(int groupCode, Category category) {
    std::u16string g;
    const std::optional<TablePosition> position = PositionOf(groupCode);
    if (position == TablePosition::MainGroup)
        g = GroupNumeral(groupCode) + u" группа, главная подгруппа" +
            std::u16string(FamilyOf(groupCode, category));
    else if (position == TablePosition::Subgroup)
        g = GroupNumeral(groupCode - 10) + u" группа, побочная подгруппа";
    else if (position == TablePosition::Lanthanoid)
        g = u"Лантаноид";
    else if (position == TablePosition::Actinoid)
        g = u"Актиноид";
    switch (category) {
    case Category::LightMetal:
        g += u" Лёгкий металл";
        break;
    case Category::Metal:
    case Category::Lanthanoid:
    case Category::Actinoid:
        g += u" Металл";
        break;
    case Category::Nonmetal:
        g += u" Неметалл";
        break;
    case Category::Halogen:
    case Category::NobleGas:
        break;
    }
    return g;
}

DetailSheet BuildDetailSheet(const ElementFacts& element) {
    DetailSheet sheet;
    sheet.heading = u"  " + IntToText(element.number) + u"  " + element.russianName + u" : " +
                    std::u16string(element.table.symbol);

    auto& lines = sheet.lines;
    lines.push_back({u"Латинское название", element.latinName});
    lines.push_back({GroupLine(element.table.groupCode, element.table.category), std::nullopt});
    lines.push_back({u"Относительная атомная масса", AtomicMassText(element.number, element.atomicMass)});
    lines.push_back({u"Электронная конфигурация", TextOrUnknown(element.electronConfiguration)});
    lines.push_back({u"Электроотрицательность", ElectronegativityText(element.electronegativity)});
    lines.push_back({u"Открытие", DiscoveryText(element.discovery)});
    lines.push_back({u"Плотность", DensityText(element.density)});
    lines.push_back({u"Температура плавления", TemperatureValue(element.meltingPoint)});
    lines.push_back({u"Температура кипения", TemperatureValue(element.boilingPoint)});
    if (element.englishName)
        lines.push_back({u"Английское название", *element.englishName});
    AddOrbitalLines(element.shellOccupancy, lines);
    return sheet;
}

DetailSheet DescribeElement(int n, Canvas& chart, ColourPalette palette) {
    const ElementFacts& element = FactsOf(n);
    DetailSheet sheet = BuildDetailSheet(element);
    sheet.firstIsotopeLine = sheet.lines.size();
    DrawIsotopeChart(element.isotopes, chart, sheet.lines, palette);
    return sheet;
}

std::u16string SpokenSelection(const DetailSheet& sheet, std::size_t lineCount) {
    // The heading's runs of blanks line it up on the screen; spoken, one will do.
    std::u16string heading;
    for (char16_t c : sheet.heading)
        if (c != u' ' || (!heading.empty() && heading.back() != u' '))
            heading += c;
    while (!heading.empty() && heading.back() == u' ')
        heading.pop_back();
    std::u16string spoken = u"Выбран: " + heading;
    for (std::size_t i = 0; i < std::min(lineCount, sheet.lines.size()); ++i)
        spoken += u". " + SpokenSheetLine(sheet.lines[i]);
    return SpokenForm(spoken);
}

} // namespace ptable
