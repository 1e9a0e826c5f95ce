#include "data/BuiltinLists.h"
#include "data/ElementTable.h"
#include "data/FamilySuffix.h"
#include "data/Palette.h"

#include <gtest/gtest.h>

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
        {1, 0, 50, 1, Category::ecNonmetal, 0},      {2, 17, 50, 8, Category::ecNobleGas, 6},
        {22, 3, 170, 14, Category::ecLightMetal, 4}, {57, 2, 250, 13, Category::ecMetal, 3},
        {89, 2, 290, 13, Category::ecMetal, 3},      {83, 14, 250, 5, Category::ecMetal, 1},
        {104, 3, 290, 14, Category::ecMetal, 4},     {118, 17, 290, 8, Category::ecMetal, 4},
        {58, 3, 332, 20, Category::ecLanthanoid, 3}, {103, 16, 374, 30, Category::ecActinoid, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.n);
        EXPECT_EQ(ElementColumn(r.n), r.column);
        EXPECT_EQ(ElementRowY(r.n), r.rowY);
        EXPECT_EQ(ElementGroupCode(r.n), r.groupCode);
        EXPECT_EQ(ElementCategory(r.n), r.category);
        EXPECT_EQ(ElementOxideClass(r.n), r.oxideClass);
    }
    for (int n = 104; n <= 118; ++n) {
        EXPECT_EQ(ElementCategory(n), Category::ecMetal) << n;
        EXPECT_EQ(ElementOxideClass(n), 4) << n;
    }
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
        EXPECT_EQ(FamilySuffix[g].substr(0, 2), u"; ") << g;
}

} // namespace
} // namespace ptable
