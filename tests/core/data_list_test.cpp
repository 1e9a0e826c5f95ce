// Checks of the built-in data list: its shape (headers at fixed indexes, line counts), the rows that
// the readers and the documentation rely on, and the facts that tie its sections together.

#include "data/BuiltinLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ptable {
namespace {

// Header line indexes, in list order.
constexpr int Atommasse = 0, EKonfig = 119, Enegativ = 238, Schalen = 357, Zeit = 476, Dichte = 595;
constexpr int STEmp = 714, SiTemp = 833, IRadius = 952, IVolt = 1071, Erde = 1190, ARadius = 1309;
constexpr int Enthalpie = 1428, Wert = 1547, IVolt2 = 1670, IVolt3 = 1789, ES = 1908, Flamme = 2030;
constexpr int KoRadius = 2142, EAffin = 2261, Farbe = 2371, EN2 = 2490, Franz = 2607, Span = 2726;
constexpr int Engl = 2845, Agg = 2964, SHeat = 3083, WLeit = 3201, Bener = 3320, Vener = 3439;
constexpr int Neg = 3558, Agg2 = 3678, Numbers = 3797, OZ = 3907, End = 4017;

struct Header {
    int index;
    std::u16string_view text;
};
constexpr std::array<Header, 35> Headers{{
    {Atommasse, u"[Atommasse]"},
    {EKonfig, u"[EKonfig]"},
    {Enegativ, u"[Enegativ]"},
    {Schalen, u"[Schalen]"},
    {Zeit, u"[Zeit]"},
    {Dichte, u"[Dichte]"},
    {STEmp, u"[STEmp]"},
    {SiTemp, u"[SiTemp]"},
    {IRadius, u"[IRadius]"},
    {IVolt, u"[IVolt]"},
    {Erde, u"[Erde]"},
    {ARadius, u"[ARadius]"},
    {Enthalpie, u"[Enthalpie]"},
    {Wert, u"[Wert]"},
    {IVolt2, u"[IVolt2]"},
    {IVolt3, u"[IVolt3]"},
    {ES, u"[ES]"},
    {Flamme, u"[Flamme]"},
    {KoRadius, u"[KoRadius]"},
    {EAffin, u"[EAffin]"},
    {Farbe, u"[Farbe]"},
    {EN2, u"[EN2]"},
    {Franz, u"[franz]"},
    {Span, u"[span]"},
    {Engl, u"[engl]"},
    {Agg, u"[Agg]"},
    {SHeat, u"[SHeat]"},
    {WLeit, u"[WLeit]"},
    {Bener, u"[Bener]"},
    {Vener, u"[Vener]"},
    {Neg, u"[Neg]"},
    {Agg2, u"[Agg2]"},
    {Numbers, u"[]"},
    {OZ, u"[OZ]"},
    {End, u"[#]"},
}};

const std::set<int> GasesAt20{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
const std::set<int> NobleGases{2, 10, 18, 36, 54, 86, 118};
const std::set<int> Antiquity{6, 16, 26, 29, 30, 47, 50, 79, 80, 82};

// The line of element n in the section whose header stands at index header.
const std::u16string& Line(int header, int n) {
    return DataList().at(static_cast<std::size_t>(header + n));
}

// ASCII text for messages and number parsing; any other character becomes '?'.
std::string Narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

// A whole line as an optionally negative decimal integer, or nothing.
std::optional<int> WholeNumber(std::u16string_view text) {
    const std::string s = Narrow(text);
    std::size_t pos = 0;
    try {
        const int value = std::stoi(s, &pos);
        if (pos == s.size() && s.find_first_of(" +") == std::string::npos)
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A whole line as a decimal number ("12.5", "-0.089"), or nothing.
std::optional<double> Decimal(std::u16string_view text) {
    const std::string s = Narrow(text);
    if (s.empty() || s.find_first_not_of("-.0123456789") != std::string::npos)
        return std::nullopt;
    std::size_t pos = 0;
    try {
        const double value = std::stod(s, &pos);
        if (pos == s.size())
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

TEST(DataList, HeadersStandAtTheirIndexesAndNowhereElse) {
    const TextList& list = DataList();
    ASSERT_EQ(list.size(), 4018u);
    for (const Header& h : Headers)
        EXPECT_EQ(list[h.index], h.text) << h.index;
    int headerLines = 0;
    for (const auto& line : list)
        headerLines += !line.empty() && line.front() == u'[';
    EXPECT_EQ(headerLines, static_cast<int>(Headers.size()));
}

struct Row {
    int header, n;
    std::u16string_view text;
};

TEST(DataList, DocumentedRows) {
    const Row rows[] = {
        {Atommasse, 1, u"1.008"},
        {Atommasse, 43, u"98"},
        {EKonfig, 1, u"1s1"},
        {EKonfig, 5, u"He 2s2 2p1"},
        {EKonfig, 29, u"Ar 3d10 4s1"},
        {EKonfig, 43, u"Kr 4d5 5s2"},
        {EKonfig, 118, u"Rn 5f14 6d10 7s2 7p6"},
        {Schalen, 1, u"1"},
        {Schalen, 26, u"2262662"},
        {Schalen, 29, u"22626:1"},
        {Schalen, 92, u"22626:26:>26:32612"},
        {Schalen, 118, u"22626:26:>26:>26:26"},
        {Zeit, 51, u"1050, Древняя Греция"},
        {Dichte, 3, u"0.53"},
        {Dichte, 76, u"22.5"},
        {Dichte, 1, u"-0.089"},
        {Dichte, 8, u"-1.429"},
        {Dichte, 86, u"-9.73"},
        {Dichte, 87, u"-"},
        {STEmp, 1, u"-259"},
        {SiTemp, 1, u"-253"},
        {STEmp, 6, u"3730"},
        {SiTemp, 6, u"4830"},
        {STEmp, 80, u"-39"},
        {SiTemp, 80, u"357"},
        {STEmp, 33, u"817"},
        {SiTemp, 33, u"613"},
        {IRadius, 1, u"21"},
        {IRadius, 55, u"167"},
        {IVolt, 1, u"13.598"},
        {IVolt2, 1, u"-"},
        {IVolt3, 1, u"-"},
        {IVolt, 2, u"24.587"},
        {IVolt2, 2, u"54.416"},
        {IVolt3, 2, u"-"},
        {IVolt, 3, u"5.390"},
        {IVolt2, 3, u"75.640"},
        {IVolt3, 3, u"122.451"},
        {Erde, 8, u"466000"},
        {Erde, 14, u"277200"},
        {Erde, 2, u"0.004"},
        {Erde, 84, u"2e-10"},
        {Erde, 87, u"1e-17"},
        {ARadius, 1, u"37.3"},
        {ARadius, 55, u"265.5"},
        {Enthalpie, 1, u"218"},
        {Enthalpie, 3, u"159.4"},
        {Wert, 1, u"-1,+1"},
        {Wert, 6, u"+2,+3,[+4]"},
        {Wert, 7, u"-3,+4,[+3,+5]"},
        {Wert, 43, u"+7"},
        {ES, 1, u"6,6"},
        {ES, 2, u"7,2"},
        {ES, 3, u"1,3"},
        {ES, 29, u"1,2"},
        {ES, 85, u"3,0"},
        {Engl, 1, u"Hydrogen"},
        {Engl, 2, u"Helium"},
        {Engl, 9, u"Fluorine"},
        {Engl, 74, u"Tungsten"},
        {SHeat, 1, u"14304"},
        {SHeat, 2, u"5193"},
        {SHeat, 86, u"90"},
        {SHeat, 85, u"-"},
        {SHeat, 87, u"-"},
        {SHeat, 116, u""},
        {SHeat, 118, u"[WLeit]"},
        {Neg, 1, u"2.10"},
        {Neg, 9, u"4.10"},
        {Neg, 55, u"0.86"},
        {Agg2, 1, u"-259/-253"},
        {Agg2, 2, u"-270/-269"},
        {Agg2, 11, u"98/883"},
        {Agg2, 31, u"30/2204"},
        {Agg2, 33, u"817/613"},
        {Agg2, 35, u"-7/58"},
        {Agg2, 80, u"-39/357"},
        {Agg2, 97, u"986/-"},
        {Agg2, 98, u"900/-"},
        {Agg2, 99, u"860/-"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Line(r.header, r.n), r.text) << r.header << " n=" << r.n;
}

TEST(DataList, RowsGivenForRangesOfElements) {
    struct Range {
        int header, first, last;
        std::u16string_view text;
        std::set<int> also = {};
    };
    const Range ranges[] = {
        {Dichte, 99, 116, u"-", {118}},
        {IRadius, 104, 116, u"-", {2, 10, 18, 86, 118}},
        {Erde, 95, 116, u"-", {43, 61, 85, 118}},
        {ARadius, 96, 116, u"-", {118}},
        {Enthalpie, 93, 116, u"-", {61, 85, 118}},
        {Enthalpie, 2, 2, u"0", {10, 18, 36, 54, 86}}, // noble gases: monatomic already,
        {Wert, 105, 118, u"-", {2, 10, 18, 36, 54, 86, 100}},
        {ES, 96, 121, u"1,6"},
        {SHeat, 96, 115, u"-"},
        {Neg, 103, 118, u"0", {2, 10, 18, 36, 54, 86}},
        {Agg2, 100, 118, u"-/-"},
    };
    for (const Range& r : ranges) {
        for (int n = r.first; n <= r.last; ++n)
            EXPECT_EQ(Line(r.header, n), r.text) << r.header << " n=" << n;
        for (int n : r.also)
            EXPECT_EQ(Line(r.header, n), r.text) << r.header << " n=" << n;
    }
}

// Element 117 has no value in most sections; these are the exceptions.
TEST(DataList, Element117Lines) {
    const Row special[] = {
        {Atommasse, 117, u"294"},
        {EKonfig, 117, u"Rn 5f14 6d10 7s2 7p5"},
        {Schalen, 117, u"22626:26:>26:>26:25"},
        {Engl, 117, u"Tennessine"},
        {Dichte, 117, u" "},
        {Wert, 117, u"-"},
        {SHeat, 117, u"-"},
        {Neg, 117, u"0"},
        {Agg2, 117, u"-/-"},
        {ES, 117, u"1,6"},
        {Zeit, 117, u"2010"},
    };
    std::set<int> checked;
    for (const Row& r : special) {
        EXPECT_EQ(Line(r.header, 117), r.text) << r.header;
        checked.insert(r.header);
    }
    const std::set<int> tooShort{Flamme, EAffin, EN2, Numbers, OZ};
    for (const Header& h : Headers)
        if (h.index != End && !checked.contains(h.index) && !tooShort.contains(h.index)) {
            EXPECT_EQ(Line(h.index, 117), u"") << Narrow(h.text);
        }
}

// Blanks and empty lines are data: the density reader treats a single blank as unreadable.
TEST(DataList, KeepsBlanksAndEmptyLinesByteForByte) {
    const std::u16string& density117 = Line(Dichte, 117);
    ASSERT_EQ(density117.size(), 1u);
    EXPECT_EQ(density117[0], u' ');
    EXPECT_EQ(DataList().back(), u"[#]"); // also proves the file ends with one line feed
}

// The state the physical-state property shows at 20 °C, read from "[Agg2]" as that property reads it:
// no readable boiling point is unknown; at or above the boiling point gas; below the melting point solid.
enum class State { Unknown, Solid, Liquid, Gas };

State StateAt20(std::u16string_view line) {
    const std::size_t slash = line.find(u'/');
    const auto boiling = WholeNumber(slash == line.npos ? line : line.substr(slash + 1));
    if (!boiling)
        return State::Unknown;
    const int melting = slash == line.npos ? 0 : WholeNumber(line.substr(0, slash)).value_or(0);
    return 20 >= *boiling ? State::Gas : 20 < melting ? State::Solid : State::Liquid;
}

TEST(DataList, StatesAt20Celsius) {
    for (int n = 1; n <= 118; ++n) {
        const State expected = GasesAt20.contains(n) ? State::Gas
                               : n == 35 || n == 80  ? State::Liquid
                               : n >= 97             ? State::Unknown
                                                     : State::Solid;
        EXPECT_EQ(StateAt20(Line(Agg2, n)), expected) << n << " " << Narrow(Line(Agg2, n));
        if (n <= 96) {
            EXPECT_TRUE(WholeNumber(Line(STEmp, n))) << "melting point of " << n;
        }
    }
}

TEST(DataList, MeltingAndBoilingPointsAgreeWithTheirPairs) {
    for (int n = 1; n <= 118; ++n) {
        const std::u16string& melting = Line(STEmp, n);
        const std::u16string& boiling = Line(SiTemp, n);
        if (n == 117) {
            EXPECT_TRUE(melting.empty() && boiling.empty());
            continue;
        }
        EXPECT_TRUE(melting == u"-" || WholeNumber(melting)) << n;
        EXPECT_TRUE(boiling == u"-" || WholeNumber(boiling)) << n;
        EXPECT_EQ(Line(Agg2, n), melting + u"/" + boiling) << n;
    }
}

// "[Agg]" gives the state at 20 °C as a letter: f(est), l (flüssig), g(asförmig); "-" when unknown.
TEST(DataList, StateLettersFollowThePairs) {
    for (int n = 1; n <= 118; ++n) {
        if (n == 117) {
            EXPECT_EQ(Line(Agg, n), u"");
            continue;
        }
        const State state = StateAt20(Line(Agg2, n));
        const auto melting = WholeNumber(Line(STEmp, n));
        std::u16string_view expected = u"-";
        if (state == State::Gas)
            expected = u"g";
        else if (state == State::Liquid)
            expected = u"l";
        else if (state == State::Solid || (melting && *melting > 20))
            expected = u"f";
        EXPECT_EQ(Line(Agg, n), expected) << n;
    }
}

// A gas at 20 °C carries its density in g/l as a negative number; every other known density is positive.
TEST(DataList, DensitySignMarksTheGases) {
    for (int n = 1; n <= 118; ++n) {
        const std::u16string& line = Line(Dichte, n);
        if (n == 117 || n == 87 || n >= 99) {
            EXPECT_EQ(line, n == 117 ? u" " : u"-") << n;
            continue;
        }
        const auto density = Decimal(line);
        ASSERT_TRUE(density) << n << " " << Narrow(line);
        EXPECT_EQ(*density < 0, GasesAt20.contains(n)) << n;
        EXPECT_NE(*density, 0.0) << n;
        EXPECT_LT(std::abs(*density), 23.0) << n;
    }
}

TEST(DataList, DiscoveryYearsAndDiscoverers) {
    std::set<int> upTo1700;
    std::set<int> antiquity;
    for (int n = 1; n <= 118; ++n) {
        const std::u16string& line = Line(Zeit, n);
        ASSERT_GE(line.size(), 4u) << n;
        const auto year = WholeNumber(line.substr(0, 4));
        ASSERT_TRUE(year && line[0] != u'-') << n;
        if (*year <= 1700)
            upTo1700.insert(n);
        if (line == u"0000, Древность")
            antiquity.insert(n);
        EXPECT_EQ(*year == 0, antiquity.contains(n)) << n;
        EXPECT_LE(*year, 2010) << n; // tennessine, the latest
        if (n >= 99) {
            EXPECT_EQ(line.size(), 4u) << n;
            continue;
        }
        // ", " then names in Cyrillic, several joined by ", ".
        const std::u16string_view names = std::u16string_view(line).substr(4);
        ASSERT_TRUE(names.starts_with(u", ") && names.size() > 2) << n;
        for (std::size_t comma = names.find(u','); comma != names.npos; comma = names.find(u',', comma + 1))
            EXPECT_EQ(names.substr(comma, 2), u", ") << n;
        EXPECT_FALSE(names.back() == u',' || names.back() == u' ') << n;
        EXPECT_GE(names[2], u'\u0400') << n;
    }
    EXPECT_EQ(upTo1700, (std::set<int>{6, 15, 16, 26, 29, 30, 33, 47, 50, 51, 79, 80, 82}));
    EXPECT_EQ(antiquity, Antiquity);
    EXPECT_TRUE(Line(Zeit, 1).starts_with(u"1766, "));
    EXPECT_TRUE(Line(Zeit, 15).starts_with(u"1669, "));
    EXPECT_TRUE(Line(Zeit, 33).starts_with(u"1250, "));
}

// Occupancy of the 19 orbitals, from a configuration such as "Kr 4d5 5s2" with its core expanded.
constexpr std::array<std::u16string_view, 19> Orbitals{u"1s", u"2s", u"2p", u"3s", u"3p", u"3d", u"4s",
                                                       u"4p", u"4d", u"4f", u"5s", u"5p", u"5d", u"5f",
                                                       u"6s", u"6p", u"6d", u"7s", u"7p"};

std::optional<std::array<int, 19>> Occupancy(std::u16string_view config) {
    struct Core {
        std::u16string_view symbol;
        int element;
    };
    constexpr Core cores[] = {{u"He", 2}, {u"Ne", 10}, {u"Ar", 18}, {u"Kr", 36}, {u"Xe", 54}, {u"Rn", 86}};
    std::array<int, 19> occ{};
    for (const Core& core : cores) {
        if (config.starts_with(core.symbol) && (config.size() == 2 || config[2] == u' ')) {
            const auto inner = Occupancy(Line(EKonfig, core.element));
            if (!inner)
                return std::nullopt;
            occ = *inner;
            config.remove_prefix(std::min<std::size_t>(3, config.size()));
        }
    }
    while (!config.empty()) {
        const std::size_t end = std::min(config.find(u' '), config.size());
        const std::u16string_view item = config.substr(0, end);
        config.remove_prefix(std::min(end + 1, config.size()));
        const auto count = item.size() > 2 ? WholeNumber(item.substr(2)) : std::nullopt;
        const auto* orbital = std::find(Orbitals.begin(), Orbitals.end(), item.substr(0, 2));
        if (!count || orbital == Orbitals.end())
            return std::nullopt;
        occ[static_cast<std::size_t>(orbital - Orbitals.begin())] = *count;
    }
    return occ;
}

TEST(DataList, ShellsAddUpAndMatchTheConfiguration) {
    for (int n = 1; n <= 118; ++n) {
        const std::u16string& shells = Line(Schalen, n);
        const auto occ = Occupancy(Line(EKonfig, n));
        ASSERT_TRUE(occ) << n << " " << Narrow(Line(EKonfig, n));
        ASSERT_TRUE(!shells.empty() && shells.size() <= 19 && shells.back() != u'0') << n;
        int sum = 0;
        for (std::size_t k = 0; k < 19; ++k) {
            const int count = k < shells.size() ? shells[k] - u'0' : 0;
            ASSERT_TRUE(count >= 0 && count <= 14) << n;
            EXPECT_EQ(count, (*occ)[k]) << n << " " << Narrow(Orbitals[k]);
            sum += count;
        }
        EXPECT_EQ(sum, n);
    }
}

// The ground states of NIST's Atomic Spectra Database: the orbitals filled in the order of n + l
// (then n), but for the elements whose ground state departs from it (Cr, Cu, Nb ... Cm, Lr). For
// 104 to 118 the same order is the prediction tables give.
TEST(DataList, ConfigurationsAreTheGroundStates) {
    constexpr std::array<std::size_t, 19> fillOrder = {0,  1,  2, 3,  4,  6,  5,  7,  10, 8,
                                                       11, 14, 9, 12, 15, 17, 13, 16, 18};
    struct Departure {
        int element;
        std::u16string_view orbital;
        int electrons;
    };
    constexpr Departure departures[] = {
        {24, u"3d", 5},  {24, u"4s", 1}, {29, u"3d", 10}, {29, u"4s", 1},  {41, u"4d", 4}, {41, u"5s", 1},
        {42, u"4d", 5},  {42, u"5s", 1}, {44, u"4d", 7},  {44, u"5s", 1},  {45, u"4d", 8}, {45, u"5s", 1},
        {46, u"4d", 10}, {46, u"5s", 0}, {47, u"4d", 10}, {47, u"5s", 1},  {57, u"4f", 0}, {57, u"5d", 1},
        {58, u"4f", 1},  {58, u"5d", 1}, {64, u"4f", 7},  {64, u"5d", 1},  {78, u"5d", 9}, {78, u"6s", 1},
        {79, u"5d", 10}, {79, u"6s", 1}, {89, u"5f", 0},  {89, u"6d", 1},  {90, u"5f", 0}, {90, u"6d", 2},
        {91, u"5f", 2},  {91, u"6d", 1}, {92, u"5f", 3},  {92, u"6d", 1},  {93, u"5f", 4}, {93, u"6d", 1},
        {96, u"5f", 7},  {96, u"6d", 1}, {103, u"6d", 0}, {103, u"7p", 1},
    };
    for (int n = 1; n <= 118; ++n) {
        std::array<int, 19> expected{};
        int left = n;
        for (const std::size_t k : fillOrder) {
            const char16_t l = Orbitals[k][1];
            const int capacity = l == u's' ? 2 : l == u'p' ? 6 : l == u'd' ? 10 : 14;
            expected[k] = std::min(capacity, left);
            left -= expected[k];
        }
        for (const Departure& d : departures)
            if (d.element == n)
                expected[static_cast<std::size_t>(std::find(Orbitals.begin(), Orbitals.end(), d.orbital) -
                                                  Orbitals.begin())] = d.electrons;
        EXPECT_EQ(Occupancy(Line(EKonfig, n)), expected) << n << " " << Narrow(Line(EKonfig, n));
    }
}

// "[Neg]" holds two decimals or "0"; "[Enegativ]" the same value in tenths (rounded), "[EN2]" in
// hundredths as three digits for elements 1 to 116.
TEST(DataList, ElectronegativityListsAgree) {
    for (int n = 1; n <= 118; ++n) {
        const std::u16string& line = Line(Neg, n);
        const bool none = NobleGases.contains(n) || n >= 103;
        EXPECT_EQ(line == u"0", none) << n;
        if (none) {
            EXPECT_EQ(Line(Enegativ, n), n == 117 ? u"" : u"0") << n;
        } else {
            const auto value = Decimal(line);
            ASSERT_TRUE(value && line.size() == 4 && line[1] == u'.') << n << " " << Narrow(line);
            EXPECT_TRUE(*value >= 0.7 && *value <= 4.1) << n;
            EXPECT_EQ(WholeNumber(Line(Enegativ, n)), static_cast<int>(std::lround(*value * 10))) << n;
        }
        if (n <= 116) {
            const std::u16string& hundredths = Line(EN2, n);
            ASSERT_EQ(hundredths.size(), 3u) << n;
            const std::u16string expected = none ? u"000" : line.substr(0, 1) + line.substr(2);
            EXPECT_EQ(hundredths, expected) << n;
        }
    }
}

TEST(DataList, MassesAndEnglishNames) {
    for (int n = 1; n <= 118; ++n) {
        const std::u16string& mass = Line(Atommasse, n);
        const std::u16string& name = Line(Engl, n);
        const auto value = Decimal(mass);
        ASSERT_TRUE(value) << n;
        EXPECT_TRUE(*value > n && *value < 3 * n) << n;
        EXPECT_FALSE(name.empty()) << n;
        EXPECT_NE(name, u"-") << n;
    }
}

} // namespace
} // namespace ptable
