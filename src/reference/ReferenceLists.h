#pragma once

// The exam's reference set beside the table: the solubility of acids, bases and salts in water, the
// activity series of metals and the electronegativity series of the nonmetals, read once from the
// built-in lists (data/lists/solubility.txt, activity.txt, electronegativity.txt; their sources in
// docs/reference-lists.md).

#include "data/BuiltinLists.h"
#include "text/Catalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ptable {

// How a compound stands in water at about 20 °C, by grams in 100 g of water.
enum class Solubility : std::uint8_t {
    Soluble,    // more than 1 g
    Slightly,   // 0.01 to 1 g
    Insoluble,  // less than 0.01 g
    NotInWater, // does not exist, or water decomposes it
    NoData,     // no reliable data
};

struct SolubilityKind {
    Solubility kind;
    Message letter; // as the school table writes it
    Message word;   // of the compound: "AgCl: нерастворим"
    Message legend; // the letter's meaning under the table
};

inline constexpr std::array<SolubilityKind, 5> SolubilityKinds = {{
    {Solubility::Soluble, Message::SolubleLetter, Message::SolubleWord, Message::SolubleLegend},
    {Solubility::Slightly, Message::SlightlySolubleLetter, Message::SlightlySolubleWord,
     Message::SlightlySolubleLegend},
    {Solubility::Insoluble, Message::InsolubleLetter, Message::InsolubleWord, Message::InsolubleLegend},
    {Solubility::NotInWater, Message::NotInWaterLetter, Message::NotInWaterWord, Message::NotInWaterLegend},
    {Solubility::NoData, Message::NoDataLetter, Message::NoDataWord, Message::NoDataLegend},
}};

constexpr const SolubilityKind& KindOf(Solubility solubility) {
    return SolubilityKinds[static_cast<std::size_t>(solubility)];
}

// An ion of the table: its formula without the charge ("SO₄"), the charge's size, the element it is
// found under in the periodic table and its Russian name ("сульфат", "железо(III)").
struct Ion {
    std::u16string formula;
    int charge = 1;
    int element = 0;
    std::u16string name;
    // The compound with H⁺ where it is not written by the rule ("H₂O", "CH₃COOH"); else empty.
    std::u16string acid;
    // The name in English ("sulfate", "iron(III)"); empty where no English list gives it.
    std::u16string englishName;
};

// The ion's name as the language shows it: the English one in English where it is known, else the
// Russian one.
const std::u16string& IonName(const Ion& ion, Language language = InterfaceLanguage());

// The ion with its charge as superscripts: "Fe³⁺", "SO₄²⁻".
std::u16string IonText(const Ion& ion, bool cation);

struct SolubilityTable {
    std::vector<Ion> cations;      // the rows
    std::vector<Ion> anions;       // the columns
    std::vector<Solubility> cells; // row by row

    int RowCount() const { return static_cast<int>(cations.size()); }
    int ColumnCount() const { return static_cast<int>(anions.size()); }
    Solubility At(int row, int column) const {
        return cells[static_cast<std::size_t>(row * ColumnCount() + column)];
    }
    // The compound of the row's cation and the column's anion: "AgCl", "Al₂(SO₄)₃", "CH₃COOH".
    std::u16string Formula(int row, int column) const;
    // The first row, or column, whose ion is found under element n; nothing when none is.
    std::optional<int> RowOfElement(int n) const;
    std::optional<int> ColumnOfElement(int n) const;
};

// The table of the list: the anions, one a line (formula, charge, element, name and, where the rule
// does not give it, the acid), an empty line, then the cations, one a line (formula, charge,
// element, name, then one letter for each anion). Nothing when a line breaks that shape.
std::optional<SolubilityTable> ReadSolubilityTable(const TextList& lines);

// The names of an English list, line for line with the table's list (the anions, an empty line, the
// cations), given to the table's ions; a line past the list's end gives none.
void AddEnglishIonNames(SolubilityTable& table, const TextList& englishNames);

// The built-in table with its English names, read once; empty if its list were broken (the tests
// see that it is not).
const SolubilityTable& BuiltinSolubility();

enum class Series : std::uint8_t { Activity, Electronegativity };

struct SeriesMember {
    std::u16string symbol;
    std::u16string couple; // of the activity series: "Zn²⁺/Zn"; empty for electronegativity
    std::u16string value;  // as cited, "." for the decimal point: "-0.7618", "3.98"
    double number = 0.0;
};

struct SeriesFacts {
    Series series;
    Message title;
    Message valueName;        // what the value is, for the picture and the speech
    std::u16string_view list; // the export tool's name of it
};

inline constexpr std::array<SeriesFacts, 2> SeriesList = {{
    {Series::Activity, Message::ActivitySeriesTitle, Message::ActivitySeriesValue, u"activity"},
    {Series::Electronegativity, Message::ElectronegativitySeriesTitle, Message::ElectronegativitySeriesValue,
     u"electronegativity"},
}};

constexpr const SeriesFacts& FactsOf(Series series) {
    return SeriesList[static_cast<std::size_t>(series)];
}

// The members of the list, one a line: symbol, (for the activity series) the couple, and the value.
// Nothing when a line breaks that shape or a value is no decimal number.
std::optional<std::vector<SeriesMember>> ReadSeries(const TextList& lines, bool withCouple);

// The built-in series, read once, in the order of the list: E° rising, electronegativity falling.
const std::vector<SeriesMember>& BuiltinSeries(Series series);

// The value as a page shows it: the minus sign "−" and the language's decimal mark, a comma in Russian.
std::u16string ShownValue(const SeriesMember& member, Language language = InterfaceLanguage());

inline std::u16string_view SolubilityTitle() {
    return Template(Message::SolubilityTitle);
}
// The name the window's submenu and the page's panel give the set.
inline std::u16string_view ReferenceSetTitle() {
    return Template(Message::ReferenceSetTitle);
}
// The periodic table's title where it is printed beside the other two.
inline std::u16string_view PeriodicTableTitle() {
    return Template(Message::PeriodicTableTitle);
}

} // namespace ptable
