#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ptable {

inline constexpr int ElementCount = 118;

// The kind of an element: colour class of the metals property, kind filters, kind word of the sheet.
enum class Category : std::uint8_t {
    LightMetal = 0,
    Metal = 1,
    Halogen = 2,
    NobleGas = 3,
    Nonmetal = 4,
    Lanthanoid = 5,
    Actinoid = 6,
};

// Where an element stands in the table, as its group code says.
enum class TablePosition : std::uint8_t {
    MainGroup,
    Subgroup,
    Lanthanoid,
    Actinoid,
};

// The position a group code stands for: below 10 a main group, 11 to 19 a subgroup, 20 the
// lanthanoids, 30 the actinoids; any other code none.
constexpr std::optional<TablePosition> PositionOf(int groupCode) {
    if (groupCode < 10)
        return TablePosition::MainGroup;
    if (groupCode > 10 && groupCode < 20)
        return TablePosition::Subgroup;
    if (groupCode == 20)
        return TablePosition::Lanthanoid;
    if (groupCode == 30)
        return TablePosition::Actinoid;
    return std::nullopt;
}

// The group, 1 to 8, that a main group's or a subgroup's code stands for; the lanthanoids and the
// actinoids have none.
constexpr std::optional<int> GroupOf(int groupCode) {
    switch (PositionOf(groupCode).value_or(TablePosition::Lanthanoid)) {
    case TablePosition::MainGroup:
        return groupCode;
    case TablePosition::Subgroup:
        return groupCode - 10;
    case TablePosition::Lanthanoid:
    case TablePosition::Actinoid:
        break;
    }
    return std::nullopt;
}

struct ElementRecord {
    std::u16string_view symbol;
    int column;             // 0..17
    int rowY;               // vertical centre of the cell in the table's paint box, pixels
    std::uint8_t groupCode; // 1..8 main group, 11..18 subgroup, 20 lanthanoid, 30 actinoid
    Category category;
    std::uint8_t oxideClass; // colour class of the oxide property, 0..6
};

// Element n is entry n - 1.
inline constexpr std::array<ElementRecord, ElementCount> Elements = {{
    {u"H", 0, 50, 1, Category::Nonmetal, 0},       // 1
    {u"He", 17, 50, 8, Category::NobleGas, 6},     // 2
    {u"Li", 0, 90, 1, Category::LightMetal, 1},    // 3
    {u"Be", 1, 90, 2, Category::LightMetal, 2},    // 4
    {u"B", 12, 90, 3, Category::Nonmetal, 5},      // 5
    {u"C", 13, 90, 4, Category::Nonmetal, 5},      // 6
    {u"N", 14, 90, 5, Category::Nonmetal, 5},      // 7
    {u"O", 15, 90, 6, Category::Nonmetal, 5},      // 8
    {u"F", 16, 90, 7, Category::Halogen, 5},       // 9
    {u"Ne", 17, 90, 8, Category::NobleGas, 6},     // 10
    {u"Na", 0, 130, 1, Category::LightMetal, 1},   // 11
    {u"Mg", 1, 130, 2, Category::LightMetal, 1},   // 12
    {u"Al", 12, 130, 3, Category::LightMetal, 2},  // 13
    {u"Si", 13, 130, 4, Category::Nonmetal, 5},    // 14
    {u"P", 14, 130, 5, Category::Nonmetal, 5},     // 15
    {u"S", 15, 130, 6, Category::Nonmetal, 5},     // 16
    {u"Cl", 16, 130, 7, Category::Halogen, 5},     // 17
    {u"Ar", 17, 130, 8, Category::NobleGas, 6},    // 18
    {u"K", 0, 170, 1, Category::LightMetal, 1},    // 19
    {u"Ca", 1, 170, 2, Category::LightMetal, 1},   // 20
    {u"Sc", 2, 170, 13, Category::Metal, 3},       // 21
    {u"Ti", 3, 170, 14, Category::LightMetal, 4},  // 22
    {u"V", 4, 170, 15, Category::Metal, 4},        // 23
    {u"Cr", 5, 170, 16, Category::Metal, 4},       // 24
    {u"Mn", 6, 170, 17, Category::Metal, 4},       // 25
    {u"Fe", 7, 170, 18, Category::Metal, 4},       // 26
    {u"Co", 8, 170, 18, Category::Metal, 4},       // 27
    {u"Ni", 9, 170, 18, Category::Metal, 3},       // 28
    {u"Cu", 10, 170, 11, Category::Metal, 3},      // 29
    {u"Zn", 11, 170, 12, Category::Metal, 4},      // 30
    {u"Ga", 12, 170, 3, Category::Metal, 2},       // 31
    {u"Ge", 13, 170, 4, Category::Nonmetal, 2},    // 32
    {u"As", 14, 170, 5, Category::Nonmetal, 2},    // 33
    {u"Se", 15, 170, 6, Category::Nonmetal, 5},    // 34
    {u"Br", 16, 170, 7, Category::Halogen, 5},     // 35
    {u"Kr", 17, 170, 8, Category::NobleGas, 6},    // 36
    {u"Rb", 0, 210, 1, Category::LightMetal, 1},   // 37
    {u"Sr", 1, 210, 2, Category::LightMetal, 1},   // 38
    {u"Y", 2, 210, 13, Category::Metal, 3},        // 39
    {u"Zr", 3, 210, 14, Category::Metal, 4},       // 40
    {u"Nb", 4, 210, 15, Category::Metal, 4},       // 41
    {u"Mo", 5, 210, 16, Category::Metal, 4},       // 42
    {u"Tc", 6, 210, 17, Category::Metal, 4},       // 43
    {u"Ru", 7, 210, 18, Category::Metal, 4},       // 44
    {u"Rh", 8, 210, 18, Category::Metal, 3},       // 45
    {u"Pd", 9, 210, 18, Category::Metal, 3},       // 46
    {u"Ag", 10, 210, 11, Category::Metal, 3},      // 47
    {u"Cd", 11, 210, 12, Category::Metal, 3},      // 48
    {u"In", 12, 210, 3, Category::Metal, 2},       // 49
    {u"Sn", 13, 210, 4, Category::Metal, 2},       // 50
    {u"Sb", 14, 210, 5, Category::Nonmetal, 2},    // 51
    {u"Te", 15, 210, 6, Category::Nonmetal, 2},    // 52
    {u"I", 16, 210, 7, Category::Halogen, 5},      // 53
    {u"Xe", 17, 210, 8, Category::NobleGas, 6},    // 54
    {u"Cs", 0, 250, 1, Category::LightMetal, 1},   // 55
    {u"Ba", 1, 250, 2, Category::LightMetal, 1},   // 56
    {u"La", 2, 250, 13, Category::Metal, 3},       // 57
    {u"Ce", 3, 332, 20, Category::Lanthanoid, 3},  // 58
    {u"Pr", 4, 332, 20, Category::Lanthanoid, 3},  // 59
    {u"Nd", 5, 332, 20, Category::Lanthanoid, 3},  // 60
    {u"Pm", 6, 332, 20, Category::Lanthanoid, 3},  // 61
    {u"Sm", 7, 332, 20, Category::Lanthanoid, 3},  // 62
    {u"Eu", 8, 332, 20, Category::Lanthanoid, 3},  // 63
    {u"Gd", 9, 332, 20, Category::Lanthanoid, 3},  // 64
    {u"Tb", 10, 332, 20, Category::Lanthanoid, 3}, // 65
    {u"Dy", 11, 332, 20, Category::Lanthanoid, 3}, // 66
    {u"Ho", 12, 332, 20, Category::Lanthanoid, 3}, // 67
    {u"Er", 13, 332, 20, Category::Lanthanoid, 3}, // 68
    {u"Tm", 14, 332, 20, Category::Lanthanoid, 3}, // 69
    {u"Yb", 15, 332, 20, Category::Lanthanoid, 3}, // 70
    {u"Lu", 16, 332, 20, Category::Lanthanoid, 3}, // 71
    {u"Hf", 3, 250, 14, Category::Metal, 4},       // 72
    {u"Ta", 4, 250, 15, Category::Metal, 4},       // 73
    {u"W", 5, 250, 16, Category::Metal, 4},        // 74
    {u"Re", 6, 250, 17, Category::Metal, 4},       // 75
    {u"Os", 7, 250, 18, Category::Metal, 4},       // 76
    {u"Ir", 8, 250, 18, Category::Metal, 3},       // 77
    {u"Pt", 9, 250, 18, Category::Metal, 3},       // 78
    {u"Au", 10, 250, 11, Category::Metal, 3},      // 79
    {u"Hg", 11, 250, 12, Category::Metal, 3},      // 80
    {u"Tl", 12, 250, 3, Category::Metal, 2},       // 81
    {u"Pb", 13, 250, 4, Category::Metal, 2},       // 82
    {u"Bi", 14, 250, 5, Category::Metal, 1},       // 83
    {u"Po", 15, 250, 6, Category::Metal, 2},       // 84
    {u"At", 16, 250, 7, Category::Halogen, 5},     // 85
    {u"Rn", 17, 250, 8, Category::NobleGas, 6},    // 86
    {u"Fr", 0, 290, 1, Category::LightMetal, 1},   // 87
    {u"Ra", 1, 290, 2, Category::LightMetal, 1},   // 88
    {u"Ac", 2, 290, 13, Category::Metal, 3},       // 89
    {u"Th", 3, 374, 30, Category::Actinoid, 3},    // 90
    {u"Pa", 4, 374, 30, Category::Actinoid, 3},    // 91
    {u"U", 5, 374, 30, Category::Actinoid, 3},     // 92
    {u"Np", 6, 374, 30, Category::Actinoid, 3},    // 93
    {u"Pu", 7, 374, 30, Category::Actinoid, 3},    // 94
    {u"Am", 8, 374, 30, Category::Actinoid, 3},    // 95
    {u"Cm", 9, 374, 30, Category::Actinoid, 3},    // 96
    {u"Bk", 10, 374, 30, Category::Actinoid, 3},   // 97
    {u"Cf", 11, 374, 30, Category::Actinoid, 3},   // 98
    {u"Es", 12, 374, 30, Category::Actinoid, 3},   // 99
    {u"Fm", 13, 374, 30, Category::Actinoid, 3},   // 100
    {u"Md", 14, 374, 30, Category::Actinoid, 3},   // 101
    {u"No", 15, 374, 30, Category::Actinoid, 3},   // 102
    {u"Lr", 16, 374, 30, Category::Actinoid, 3},   // 103
    {u"Rf", 3, 290, 14, Category::Metal, 4},       // 104
    {u"Db", 4, 290, 15, Category::Metal, 4},       // 105
    {u"Sg", 5, 290, 16, Category::Metal, 4},       // 106
    {u"Bh", 6, 290, 17, Category::Metal, 4},       // 107
    {u"Hs", 7, 290, 18, Category::Metal, 4},       // 108
    {u"Mt", 8, 290, 18, Category::Metal, 4},       // 109
    {u"Ds", 9, 290, 18, Category::Metal, 4},       // 110
    {u"Rg", 10, 290, 11, Category::Metal, 4},      // 111
    {u"Cn", 11, 290, 12, Category::Metal, 4},      // 112
    {u"Nh", 12, 290, 3, Category::Metal, 4},       // 113
    {u"Fl", 13, 290, 4, Category::Metal, 4},       // 114
    {u"Mc", 14, 290, 5, Category::Metal, 4},       // 115
    {u"Lv", 15, 290, 6, Category::Metal, 4},       // 116
    {u"Ts", 16, 290, 7, Category::Metal, 4},       // 117
    {u"Og", 17, 290, 8, Category::Metal, 4},       // 118
}};

constexpr const ElementRecord& Element(int n) {
    return Elements[static_cast<std::size_t>(n - 1)];
}
constexpr std::u16string_view ElementSymbol(int n) {
    return Element(n).symbol;
}
constexpr int ElementColumn(int n) {
    return Element(n).column;
}
constexpr int ElementRowY(int n) {
    return Element(n).rowY;
}
constexpr int ElementGroupCode(int n) {
    return Element(n).groupCode;
}
constexpr Category ElementCategory(int n) {
    return Element(n).category;
}

// Elements with no standard atomic weight, which IUPAC's Commission on Isotopic Abundances and
// Atomic Weights gives none for: no stable isotope and no isotopic composition found in nature
// (Tc, Pm, Po to Ac, Np to Og). The lists give the mass number of their best-known isotope.
constexpr bool HasStandardAtomicWeight(int n) {
    return n != 43 && n != 61 && !(n >= 84 && n <= 89) && n < 93;
}

// A cell's height, which is also the step from one period's row to the next: the periods' cells
// touch. The lanthanoids' and the actinoids' rows stand below them, each a small gap apart.
inline constexpr int CellHeight = 40;
inline constexpr int SeparateRowGap = 2;

// Row positions (the cells' vertical centres) of periods 1..7 and of the two separate rows.
constexpr int PeriodRowY(int period) {
    return 50 + CellHeight * (period - 1);
}
inline constexpr int LanthanoidRowY = PeriodRowY(7) + CellHeight + SeparateRowGap;
inline constexpr int ActinoidRowY = LanthanoidRowY + CellHeight + SeparateRowGap;

namespace detail {
constexpr bool NoTwoElementsShareACell() {
    for (int a = 1; a <= ElementCount; ++a)
        for (int b = a + 1; b <= ElementCount; ++b)
            if (ElementColumn(a) == ElementColumn(b) && ElementRowY(a) == ElementRowY(b))
                return false;
    return true;
}
// Every record's row is a period's or one of the two separate rows.
constexpr bool EveryElementStandsOnARow() {
    for (int n = 1; n <= ElementCount; ++n) {
        const int y = ElementRowY(n);
        const bool onPeriodRow =
            y >= PeriodRowY(1) && y <= PeriodRowY(7) && (y - PeriodRowY(1)) % CellHeight == 0;
        if (!onPeriodRow && y != LanthanoidRowY && y != ActinoidRowY)
            return false;
    }
    return true;
}
constexpr bool LanthanoidsAndActinoidsStandApart() {
    for (int n = 58; n <= 71; ++n)
        if (ElementColumn(n) != n - 55 || ElementRowY(n) != LanthanoidRowY || ElementGroupCode(n) != 20)
            return false;
    for (int n = 90; n <= 103; ++n)
        if (ElementColumn(n) != n - 87 || ElementRowY(n) != ActinoidRowY || ElementGroupCode(n) != 30)
            return false;
    return true;
}
} // namespace detail

static_assert(ElementSymbol(1) == u"H" && ElementSymbol(118) == u"Og");
static_assert(ElementColumn(2) == 17 && ElementRowY(2) == PeriodRowY(1));
static_assert(ElementGroupCode(57) == 13 && ElementGroupCode(89) == 13);
static_assert(GroupOf(1) == 1 && GroupOf(18) == 8 && !GroupOf(20) && !GroupOf(30));
static_assert(ElementCategory(22) == Category::LightMetal, "titanium counts as a light metal");
static_assert(detail::EveryElementStandsOnARow());
static_assert(detail::NoTwoElementsShareACell());
static_assert(detail::LanthanoidsAndActinoidsStandApart());

} // namespace ptable
