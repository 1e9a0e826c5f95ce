#include "data/ElementTable.h"
#include "view/HitTest.h"

#include <gtest/gtest.h>

#include <climits>

namespace ptable {
namespace {

constexpr int W = 40;

struct HitCase {
    int x, y;
    int element; // 0: no element
};

TEST(ElementAt, PointsAroundTheFirstCells) {
    const HitCase cases[] = {
        {70, 30, 1},  {109, 69, 1}, // the corners of hydrogen's hit area
        {69, 50, 0},  {110, 50, 0}, // one pixel left and right of it: nothing in period 1
        {90, 29, 0},                // above it
        {90, 70, 3},                // below it lies lithium
        {110, 90, 4}, {109, 90, 3}, // x = 69 + col*W + W, the painter's first column of Be, is Be's
        {149, 90, 4}, {150, 90, 0}, // column 2 is empty in period 2
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementAt(W, c.x, c.y), c.element) << "(" << c.x << ", " << c.y << ")";
}

TEST(ElementAt, PaintersFirstPixelColumnBelongsToThePreviousColumn) {
    // Period 4 fills all eighteen columns.
    for (int col = 1; col < 18; ++col) {
        const int x = 69 + col * W;
        EXPECT_EQ(ElementColumn(ElementAt(W, x, 170)), col - 1) << col;
        EXPECT_EQ(ElementColumn(ElementAt(W, x + 1, 170)), col) << col;
    }
}

TEST(ElementAt, NothingOutsideTheTableOrInItsGaps) {
    const HitCase cases[] = {
        {0, 170, 0},
        {69, 170, 0},
        {70, 170, 19},
        {70 + 18 * W - 1, 170, 36},
        {70 + 18 * W, 170, 0},
        {-5, -5, 0},
        {5000, 170, 0},
        {90, 310, 0},
        {90, 311, 0},
        {190, 310, 0},
        {190, 311, 0}, // below period 7
        {190, 352, 0},
        {190, 353, 0},
        {190, 309, 104},
        {190, 312, 58}, // between the separate rows
        {190, 351, 58},
        {190, 354, 90},
        {190, 393, 90},
        {190, 394, 0},
        // Points as far off as an int goes: x minus the table's left edge must not overflow.
        {INT_MIN, 170, 0},
        {INT_MAX, 170, 0},
        {90, INT_MIN, 0},
        {90, INT_MAX, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementAt(W, c.x, c.y), c.element) << "(" << c.x << ", " << c.y << ")";
    for (int col = 1; col <= 16; ++col)
        EXPECT_EQ(ElementAt(W, 90 + col * W, 50), 0) << col;
}

TEST(ElementAt, EveryElementIsFoundAtEveryCornerOfItsArea) {
    for (int n = 1; n <= ElementCount; ++n) {
        const int left = 70 + ElementColumn(n) * W;
        const int top = ElementRowY(n) - 20;
        for (int x : {left, left + W - 1})
            for (int y : {top, top + 39})
                EXPECT_EQ(ElementAt(W, x, y), n) << n << " at (" << x << ", " << y << ")";
    }
}

TEST(ElementAt, FollowsTheCellWidth) {
    // At the built-in width 52 the columns move apart; the rows stay where they are.
    EXPECT_EQ(ElementAt(52, 70 + 17 * 52, 50), 2);
    EXPECT_EQ(ElementAt(52, 70 + 17 * 52 - 1, 50), 0);
    EXPECT_EQ(ElementAt(52, 70 + 52, 90), 4);
}

} // namespace
} // namespace ptable
