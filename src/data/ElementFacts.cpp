#include "data/ElementFacts.h"

#include "data/DataListAccess.h"
#include "data/DataSections.h"
#include "data/TextHelpers.h"

#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <string_view>

namespace ptable {

namespace {

// The structure section holds codes for elements 1..95 only; the lines after them belong to
// other sections.
constexpr int LastStructureCode = 95;

// The values that are a number alone, and their sections.
struct PlainNumber {
    std::optional<double> ElementFacts::*field;
    std::u16string_view header;
};
constexpr std::array<PlainNumber, 8> PlainNumbers = {{
    {&ElementFacts::ionicRadius, section::IonicRadius},
    {&ElementFacts::atomicRadius, section::AtomicRadius},
    {&ElementFacts::ionization1, section::Ionization1},
    {&ElementFacts::ionization2, section::Ionization2},
    {&ElementFacts::ionization3, section::Ionization3},
    {&ElementFacts::crustAbundance, section::CrustAbundance},
    {&ElementFacts::enthalpy, section::Enthalpy},
    {&ElementFacts::specificHeat, section::SpecificHeat},
}};

// "Kr 4d5 5s2" as "[Kr] 4d5 5s2", the noble-gas core in brackets as chemistry writes it; the list
// leaves them out because a line beginning with "[" would read as a section header.
std::u16string ConfigurationText(std::u16string_view line) {
    constexpr std::array<std::u16string_view, 6> cores = {u"He", u"Ne", u"Ar", u"Kr", u"Xe", u"Rn"};
    for (const std::u16string_view core : cores)
        if (line.starts_with(core) && (line.size() == core.size() || line[core.size()] == u' '))
            return u"[" + std::u16string(core) + u"]" + std::u16string(line.substr(core.size()));
    return std::u16string(line);
}

// The line at index of a list, or an empty line where the list ends early.
std::u16string_view LineAt(const TextList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return {};
    return list[static_cast<std::size_t>(index)];
}

std::optional<double> Decimal(std::u16string_view text) {
    const DecimalParse number = ParseDecimal(text);
    return number.errorPosition == 0 ? std::optional<double>(number.value) : std::nullopt;
}

std::optional<int> Integer(std::u16string_view text) {
    const IntegerParse number = ParseInteger(text);
    return number.errorPosition == 0 ? std::optional<int>(number.value) : std::nullopt;
}

Reading<double> DecimalReading(std::u16string_view text) {
    return {Decimal(text), std::u16string(text)};
}

// The list writes a gas's density, in g/l, as a negative number.
Density ReadDensity(std::u16string_view line) {
    const std::optional<double> number = Decimal(line);
    if (number && *number < 0.0)
        return {-*number, DensityUnit::GramsPerLitre, SubText(line, 2, 50)};
    return {number, DensityUnit::GramsPerCubicCentimetre, std::u16string(line)};
}

// "-259/-253": melting and boiling point; a line without "/" gives the boiling point alone.
PhaseTemperatures ReadPhaseTemperatures(std::u16string_view line) {
    const int slash = PosOf(u"/", line);
    return {Decimal(SubText(line, 1, slash - 1)), Decimal(SubText(line, slash + 1, 255))};
}

// The code after the first comma. A whole number beyond 32 bits is clamped to that range rather
// than wrapped, so that it never passes for a code of the legend ("4294967297" for 1).
std::optional<int> ReadStructureCode(std::u16string_view line) {
    const std::u16string code = SubText(line, PosOf(u",", line) + 1, 255);
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    std::size_t k = 0;
    const bool negative = !code.empty() && code[0] == u'-';
    if (!code.empty() && (code[0] == u'-' || code[0] == u'+'))
        k = 1;
    const long long limit = negative ? -static_cast<long long>(lowest) : highest;
    long long magnitude = 0;
    for (; k < code.size() && code[k] >= u'0' && code[k] <= u'9'; ++k) {
        magnitude = magnitude * 10 + (code[k] - u'0');
        if (magnitude > limit)
            return negative ? lowest : highest;
    }
    return Integer(code);
}

// The data list with each section's header found once.
class SectionIndex {
public:
    explicit SectionIndex(const TextList& data)
        : data_(data) {}

    std::u16string_view Line(std::u16string_view header, int n) {
        auto found = headers_.find(header);
        if (found == headers_.end())
            found = headers_.emplace(header, FindSection(data_, header)).first;
        return SectionLine(data_, found->second, n);
    }

private:
    const TextList& data_;
    std::map<std::u16string_view, int> headers_;
};

ElementFacts ReadElement(int n, const TextList& names, SectionIndex& data, const IsotopeIndex& isotopes) {
    const auto line = [&data, n](std::u16string_view header) { return data.Line(header, n); };
    ElementFacts e;
    e.number = n;
    e.table = Element(n);
    e.russianName = LineAt(names, n - 1);
    e.latinName = LineAt(names, n - 1 + ElementCount);
    // "-", "+" and an empty line stand for "no English name given".
    if (const std::u16string_view english = line(section::EnglishName);
        !english.empty() && english != u"-" && english != u"+")
        e.englishName = std::u16string(english);
    e.atomicMass = DecimalReading(line(section::AtomicMass));
    e.electronConfiguration = ConfigurationText(line(section::ElectronConfiguration));
    e.shellOccupancy = line(section::Shells);
    e.electronegativity = DecimalReading(line(section::Electronegativity));
    const std::u16string_view discovery = line(section::Discovery);
    e.discovery = {Integer(SubText(discovery, 1, 4)), std::u16string(discovery)};
    e.density = ReadDensity(line(section::Density));
    e.meltingPoint = DecimalReading(line(section::MeltingPoint));
    e.boilingPoint = DecimalReading(line(section::BoilingPoint));
    e.phaseTemperatures = ReadPhaseTemperatures(line(section::MeltingAndBoiling));
    for (const auto& [field, header] : PlainNumbers)
        e.*field = Decimal(line(header));
    const std::u16string_view valence = line(section::Valence);
    e.valence = {Integer(SubText(valence, 1, 2)), std::u16string(valence)};
    if (n <= LastStructureCode)
        e.crystalStructure = ReadStructureCode(line(section::CrystalStructure));
    e.isotopes = isotopes.Of(e.table.symbol);
    return e;
}

} // namespace

ElementFactTable ReadElementFacts(const TextList& names, const TextList& data, const TextList& isotopes,
                                  const TextList& oxidationStates, const TextList& englishDiscoveries) {
    ElementFactTable facts;
    SectionIndex sections(data);
    const IsotopeIndex isotopeIndex(isotopes);
    for (int n = 1; n <= ElementCount; ++n) {
        ElementFacts& element = facts[static_cast<std::size_t>(n - 1)];
        element = ReadElement(n, names, sections, isotopeIndex);
        element.oxidationStates = ReadOxidationStates(LineAt(oxidationStates, n - 1));
        element.englishDiscovery = LineAt(englishDiscoveries, n - 1);
    }
    return facts;
}

const ElementFactTable& BuiltinElementFacts() {
    static const ElementFactTable facts =
        ReadElementFacts(NameList(), DataList(), IsotopeList(), OxidationList(), EnglishDiscoveryList());
    return facts;
}

const ElementFacts& FactsOf(int n) {
    return BuiltinElementFacts()[static_cast<std::size_t>(n - 1)];
}

const std::u16string& ShownName(const ElementFacts& element, Language language) {
    return language == Language::English && element.englishName ? *element.englishName : element.russianName;
}

const std::u16string& ShownDiscovery(const ElementFacts& element, Language language) {
    return language == Language::English && !element.englishDiscovery.empty() ? element.englishDiscovery
                                                                              : element.discovery.text;
}

} // namespace ptable
