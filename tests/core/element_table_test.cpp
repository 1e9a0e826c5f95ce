#include "data/BuiltinLists.h"
#include "data/ElementTable.h"
#include "data/FamilySuffix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace ptable {
namespace {

TEST(ElementTable, EveryElementSitsInItsPeriodOrSeparateRow) {
    for (int n = 1; n <= ElementCount; ++n) {
        const int y = ElementRowY(n);
        const bool inBody = y >= PeriodRowY(1) && y <= PeriodRowY(7) && (y - 50) % 40 == 0;
        EXPECT_TRUE(inBody || y == LanthanoidRowY || y == ActinoidRowY) << n;
        EXPECT_GE(ElementColumn(n), 0) << n;
        EXPECT_LE(ElementColumn(n), 17) << n;
    }
}

TEST(ElementTable, GroupCodesAreOnlyTheDefinedOnes) {
    for (int n = 1; n <= ElementCount; ++n) {
        const int g = ElementGroupCode(n);
        EXPECT_TRUE((g >= 1 && g <= 8) || (g >= 11 && g <= 18) || g == 20 || g == 30) << n;
    }
}

struct ElementRow {
    int n;
    int column, rowY, groupCode;
    Category category;
    int oxideClass;
};

TEST(ElementTable, KeyRows) {
    const ElementRow rows[] = {
        {1, 0, 50, 1, Category::Nonmetal, 0},      {2, 17, 50, 8, Category::NobleGas, 6},
        {22, 3, 170, 14, Category::LightMetal, 4}, {57, 2, 250, 13, Category::Metal, 3},
        {89, 2, 290, 13, Category::Metal, 3},      {83, 14, 250, 5, Category::Metal, 1},
        {104, 3, 290, 14, Category::Metal, 4},     {118, 17, 290, 8, Category::Metal, 4},
        {58, 3, 332, 20, Category::Lanthanoid, 3}, {103, 16, 374, 30, Category::Actinoid, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.n);
        EXPECT_EQ(ElementColumn(r.n), r.column);
        EXPECT_EQ(ElementRowY(r.n), r.rowY);
        EXPECT_EQ(ElementGroupCode(r.n), r.groupCode);
        EXPECT_EQ(ElementCategory(r.n), r.category);
        EXPECT_EQ(Element(r.n).oxideClass, r.oxideClass);
    }
    for (int n = 104; n <= 118; ++n) {
        EXPECT_EQ(ElementCategory(n), Category::Metal) << n;
        EXPECT_EQ(Element(n).oxideClass, 4) << n;
    }
}

// The period of element n, from the atomic numbers that close each period.
int PeriodOf(int n) {
    constexpr int lastOfPeriod[] = {2, 10, 18, 36, 54, 86, 118};
    int period = 1;
    while (n > lastOfPeriod[period - 1])
        ++period;
    return period;
}

TEST(ElementTable, ColumnFollowsGroupCodeAndRowFollowsPeriod) {
    for (int n = 1; n <= ElementCount; ++n) {
        SCOPED_TRACE(n);
        const int g = ElementGroupCode(n);
        if (g == 20 || g == 30) {
            EXPECT_EQ(ElementColumn(n), n - (g == 20 ? 55 : 87));
            EXPECT_EQ(ElementRowY(n), g == 20 ? LanthanoidRowY : ActinoidRowY);
            continue;
        }
        EXPECT_EQ(ElementRowY(n), PeriodRowY(PeriodOf(n)));
        int column = 0;
        if (g <= 8) {
            column = g == 1 ? 0 : g == 2 ? 1 : g + 9; // Ia, IIa, then IIIa..VIIIa in columns 12..17
        } else if (g == 18) {
            // The three VIIIb elements of a period take columns 7, 8 and 9 in order of their numbers.
            column = 7;
            for (int m = 1; m < n; ++m)
                if (ElementGroupCode(m) == 18 && ElementRowY(m) == ElementRowY(n))
                    ++column;
        } else {
            column = g >= 13 ? g - 11 : g - 1; // IIIb..VIIb in columns 2..6, Ib and IIb in 10 and 11
        }
        EXPECT_EQ(ElementColumn(n), column);
    }
}

// Symbols separated by blanks, and a range of element numbers at the end when given.
std::set<int> Members(std::u16string_view symbols, int firstOfRange = 0, int lastOfRange = -1) {
    std::set<int> members;
    for (std::size_t start = 0; start < symbols.size();) {
        const std::size_t end = std::min(symbols.find(u' ', start), symbols.size());
        const std::u16string_view symbol = symbols.substr(start, end - start);
        for (int n = 1; n <= ElementCount; ++n)
            if (ElementSymbol(n) == symbol)
                members.insert(n);
        start = end + 1;
    }
    for (int n = firstOfRange; n <= lastOfRange; ++n)
        members.insert(n);
    return members;
}

TEST(ElementTable, CategoriesBySymbol) {
    const std::pair<Category, std::set<int>> kinds[] = {
        {Category::LightMetal, Members(u"Li Be Na Mg Al K Ca Ti Rb Sr Cs Ba Fr Ra")},
        {Category::Metal, Members(u"Sc V Cr Mn Fe Co Ni Cu Zn Ga Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn La Hf "
                                  u"Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po Ac",
                                  104, 118)},
        {Category::Halogen, Members(u"F Cl Br I At")},
        {Category::NobleGas, Members(u"He Ne Ar Kr Xe Rn")},
        {Category::Nonmetal, Members(u"H B C N O Si P S Ge As Se Sb Te")},
        {Category::Lanthanoid, Members(u"", 58, 71)},
        {Category::Actinoid, Members(u"", 90, 103)},
    };
    for (const auto& [category, members] : kinds)
        for (int n = 1; n <= ElementCount; ++n)
            EXPECT_EQ(ElementCategory(n) == category, members.count(n) == 1)
                << n << " in category " << static_cast<int>(category);
}

TEST(ElementTable, OxideClassesBySymbol) {
    const std::set<int> classes[] = {
        Members(u"H"),
        Members(u"Li Na Mg K Ca Rb Sr Cs Ba Bi Fr Ra"),
        Members(u"Be Al Ga Ge As In Sn Sb Te Tl Pb Po"),
        Members(u"Sc Ni Cu Y Rh Pd Ag Cd La Ir Pt Au Hg Ac Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu", 90,
                103),
        Members(u"Ti V Cr Mn Fe Co Zn Zr Nb Mo Tc Ru Hf Ta W Re Os", 104, 118),
        Members(u"B C N O F Si P S Cl Se Br I At"),
        Members(u"He Ne Ar Kr Xe Rn"),
    };
    for (int oxideClass = 0; oxideClass < 7; ++oxideClass)
        for (int n = 1; n <= ElementCount; ++n)
            EXPECT_EQ(Element(n).oxideClass == oxideClass, classes[oxideClass].count(n) == 1)
                << n << " in oxide class " << oxideClass;
}

TEST(NameList, HoldsRussianThenLatinNames) {
    const TextList& names = NameList();
    ASSERT_EQ(names.size(), 236u);
    EXPECT_EQ(names[0], u"Водород");
    EXPECT_EQ(names[117], u"Оганесон");
    EXPECT_EQ(names[118], u"Hydrogenium");
    EXPECT_EQ(names[235], u"Oganesson");
}

TEST(FamilySuffix, EveryMainGroupHasOneStartingWithASemicolon) {
    for (int g = 1; g <= 8; ++g)
        EXPECT_EQ(FamilySuffix(g).substr(0, 2), u"; ") << g;
}

} // namespace
} // namespace ptable
