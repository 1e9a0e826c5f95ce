// Moving the keyboard focus between the elements: arrows across gaps, into and out of the
// lanthanoid and actinoid rows, row ends and the table's ends.

#include "data/ElementTable.h"
#include "view/TableNavigation.h"

#include <gtest/gtest.h>

namespace ptable {
namespace {

TEST(TableNavigation, EachStepReachesTheNearestElementThatWay) {
    struct Case {
        int from;
        Step step;
        int to;
    };
    const Case cases[] = {
        {4, Step::Right, 5},        // Be to B, across the gap of the subgroups
        {5, Step::Left, 4},         //
        {1, Step::Right, 2},        // across the first period's gap
        {2, Step::Right, 2},        // the row's end: no wrap
        {1, Step::Left, 1},         //
        {1, Step::Down, 3},         //
        {3, Step::Up, 1},           //
        {1, Step::Up, 1},           // the top
        {26, Step::Down, 44},       //
        {26, Step::Up, 13},         // nothing above Fe: the nearest of the row above (Al, 5 columns off)
        {5, Step::Up, 2},           // B: He is nearer than H
        {104, Step::Down, 58},      // period 7 into the lanthanoids
        {58, Step::Down, 90},       // and on into the actinoids
        {90, Step::Up, 58},         //
        {58, Step::Up, 104},        // the same way back
        {90, Step::Down, 90},       // the bottom
        {87, Step::Down, 58},       // Fr: the lanthanoid row's nearest, Ce
        {89, Step::Down, 58},       // Ac: likewise
        {118, Step::Down, 71},      // Og: Lu
        {26, Step::RowStart, 19},   //
        {26, Step::RowEnd, 36},     //
        {58, Step::RowStart, 58},   // the lanthanoid row starts with Ce
        {58, Step::RowEnd, 71},     //
        {1, Step::RowEnd, 2},       //
        {60, Step::FirstOfAll, 1},  //
        {60, Step::LastOfAll, 118}, //
        {0, Step::Right, 1},        // no element yet: hydrogen
        {119, Step::Down, 1},       //
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepFrom(c.from, c.step), c.to) << c.from << " step " << static_cast<int>(c.step);
}

TEST(TableNavigation, LeftAndRightUndoEachOtherAndEveryStepLandsOnAnElement) {
    for (int n = 1; n <= ElementCount; ++n) {
        for (Step step : {Step::Left, Step::Right, Step::Up, Step::Down, Step::RowStart, Step::RowEnd}) {
            const int to = StepFrom(n, step);
            EXPECT_TRUE(to >= 1 && to <= ElementCount) << n;
        }
        if (const int left = StepFrom(n, Step::Left); left != n) {
            EXPECT_EQ(StepFrom(left, Step::Right), n);
        }
        if (const int right = StepFrom(n, Step::Right); right != n) {
            EXPECT_EQ(StepFrom(right, Step::Left), n);
        }
    }
}

} // namespace
} // namespace ptable
