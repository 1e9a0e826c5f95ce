#include "details/DetailSheet.h"

#include "data/ElectronegativityScale.h"
#include "data/FamilySuffix.h"
#include "data/SpeechText.h"
#include "data/SpokenForm.h"
#include "data/Subshells.h"
#include "data/TextHelpers.h"
#include "details/IsotopeChart.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace ptable {

namespace {

// What the sheet says for a missing value, agreeing with the label's noun: feminine for "масса",
// "конфигурация", "электроотрицательность", "плотность" and "температура", neuter for "размещение".
std::u16string Unknown(Gender labelGender) {
    return Text(Message::UnknownValue, {Argument(std::u16string(), labelGender)});
}

// The list writes a missing text as "-", an empty line or a blank.
bool IsMissing(std::u16string_view text) {
    return text.find_first_not_of(u" -") == std::u16string_view::npos;
}

std::u16string TextOrUnknown(std::u16string_view text) {
    return IsMissing(text) ? Unknown(Gender::Feminine) : std::u16string(text);
}

// The list writes 0 for an unknown electronegativity, and "-" or nothing for an unknown atomic mass;
// any other text, a number or not, is shown as written.
bool IsUnknownNumber(const Reading<double>& number) {
    return IsMissing(number.text) || number.value == 0.0;
}

std::u16string NumberOrUnknown(const Reading<double>& number) {
    return IsUnknownNumber(number) ? Unknown(Gender::Feminine) : number.text;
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
        return Unknown(Gender::Feminine);
    return Text(Message::ElectronegativityWithScale, {electronegativity.text, ElectronegativityScale()});
}

// Year 0 stands for antiquity. A line without a year is shown as the list writes it.
std::u16string DiscoveryText(const ElementFacts& element) {
    return element.discovery.value == 0 ? std::u16string(Template(Message::AncientDiscovery))
                                        : ShownDiscovery(element);
}

std::u16string DensityText(const Density& density) {
    if (density.value.value_or(0.0) == 0.0)
        return Unknown(Gender::Feminine);
    return Text(density.unit == DensityUnit::GramsPerLitre ? Message::DensityInGramsPerLitre
                                                           : Message::DensityInGramsPerCubicCentimetre,
                {density.text});
}

// A temperature whose whole part is 0 is taken for a missing one.
std::u16string TemperatureValue(const Reading<double>& temperature) {
    if (!temperature.value || std::trunc(*temperature.value) == 0.0)
        return Unknown(Gender::Feminine);
    return Text(Message::TemperatureInCelsius, {temperature.text});
}

// An orbital's occupancy as the sheet shows it: an s or p orbital's character as the list writes
// it, a full d orbital's ':' as 10, an f orbital as the count its character stands for, up to 14.
std::u16string OccupancyText(Sublevel sublevel, char16_t occupancy) {
    switch (sublevel) {
    case Sublevel::S:
    case Sublevel::P:
        break;
    case Sublevel::D:
        if (occupancy == u':')
            return u"10";
        break;
    case Sublevel::F:
        return IntToText(int{occupancy} - int{u'0'});
    }
    return std::u16string(1, occupancy);
}

// One line for each level, its orbitals after one another. Without a shell line the occupancy is
// unknown, not seven lines of zeros.
void AddOrbitalLines(std::u16string_view shellLine, std::vector<SheetLine>& lines) {
    std::u16string label(Template(Message::OrbitalOccupancyLabel));
    if (IsMissing(shellLine)) {
        lines.push_back({label, Unknown(Gender::Neuter)});
        return;
    }
    std::u16string s(shellLine);
    if (s.size() < OccupancySubshells.size())
        s.append(OccupancySubshells.size() - s.size(), u'0');
    // The first level's line carries the label; the others go on under its value.
    std::u16string line;
    for (std::size_t k = 0; k < OccupancySubshells.size(); ++k) {
        const Subshell& orbital = OccupancySubshells[k];
        if (k > 0 && orbital.level != OccupancySubshells[k - 1].level) {
            lines.push_back({std::exchange(label, {}), std::exchange(line, {})});
        } else if (k > 0) {
            line += u"    ";
        }
        line += IntToText(orbital.level) + SublevelLetter(orbital.sublevel) + u" = " +
                OccupancyText(orbital.sublevel, s[k]);
    }
    lines.push_back({std::move(label), std::move(line)});
}

// The family name of a main group; the table has names for groups 1 to 8 only. A family named for
// a kind leaves out the elements the table classes otherwise: the alkali metals leave out hydrogen,
// the group's one nonmetal, and the halogens and the noble gases tennessine and oganesson, which
// the table classes as metals.
std::u16string_view FamilyOf(int group, Category category) {
    if ((group == 1 && category == Category::Nonmetal) || (group == 7 && category != Category::Halogen) ||
        (group == 8 && category != Category::NobleGas))
        return {};
    return FamilySuffix(group);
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
    const std::optional<int> group = GroupOf(groupCode);
    if (position == TablePosition::MainGroup)
        g = Text(Message::SheetMainGroup, {GroupNumeral(*group)}) +
            std::u16string(FamilyOf(*group, category));
    else if (position == TablePosition::Subgroup)
        g = Text(Message::SheetSecondaryGroup, {GroupNumeral(*group)});
    else if (position == TablePosition::Lanthanoid)
        g = Template(Message::SheetLanthanoid);
    else if (position == TablePosition::Actinoid)
        g = Template(Message::SheetActinoid);
    switch (category) {
    case Category::LightMetal:
        g += Template(Message::LightMetalKind);
        break;
    case Category::Metal:
    case Category::Lanthanoid:
    case Category::Actinoid:
        g += Template(Message::MetalKind);
        break;
    case Category::Nonmetal:
        g += Template(Message::NonmetalKind);
        break;
    case Category::Halogen:
    case Category::NobleGas:
        break;
    }
    return g;
}

DetailSheet BuildDetailSheet(const ElementFacts& element) {
    DetailSheet sheet;
    sheet.heading = u"  " + IntToText(element.number) + u"  " + ShownName(element) + u" : " +
                    std::u16string(element.table.symbol);

    auto& lines = sheet.lines;
    const auto label = [](Message message) { return std::u16string(Template(message)); };
    lines.push_back({label(Message::LatinNameLabel), element.latinName});
    lines.push_back({GroupLine(element.table.groupCode, element.table.category), std::nullopt});
    lines.push_back({label(Message::AtomicMassLabel), AtomicMassText(element.number, element.atomicMass)});
    lines.push_back(
        {label(Message::ElectronConfigurationLabel), TextOrUnknown(element.electronConfiguration)});
    lines.push_back(
        {label(Message::ElectronegativityName), ElectronegativityText(element.electronegativity)});
    lines.push_back({label(Message::DiscoveryLabel), DiscoveryText(element)});
    lines.push_back({label(Message::DensityName), DensityText(element.density)});
    lines.push_back({label(Message::MeltingPointName), TemperatureValue(element.meltingPoint)});
    lines.push_back({label(Message::BoilingPointName), TemperatureValue(element.boilingPoint)});
    // In English the heading gives the English name already.
    if (element.englishName && InterfaceLanguage() != Language::English)
        lines.push_back({label(Message::EnglishNameLabel), *element.englishName});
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
    std::u16string spoken = Text(Message::SelectedElementSpeech, {heading});
    for (std::size_t i = 0; i < std::min(lineCount, sheet.lines.size()); ++i)
        spoken += u". " + SpokenSheetLine(sheet.lines[i]);
    return SpokenForm(spoken);
}

} // namespace ptable
