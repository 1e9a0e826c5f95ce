#include "data/BuiltinLists.h"
#include "data/ElementFacts.h"
#include "data/TextHelpers.h"
#include "details/IsotopeChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace ptable {
namespace {

constexpr std::size_t PairCount = 301;

// The records of every element that has some, keyed by element number.
std::map<int, std::vector<IsotopeRecord>> RecordsByElement() {
    std::map<int, std::vector<IsotopeRecord>> byElement;
    for (int n = 1; n <= ElementCount; ++n)
        if (const std::vector<IsotopeRecord>& records = FactsOf(n).isotopes; !records.empty())
            byElement[n] = records;
    return byElement;
}

int ElementWithSymbol(std::u16string_view symbol) {
    for (int n = 1; n <= ElementCount; ++n)
        if (ElementSymbol(n) == symbol)
            return n;
    return 0;
}

double Sum(const std::vector<IsotopeRecord>& records) {
    double sum = 0.0;
    for (const IsotopeRecord& record : records)
        sum += record.abundance;
    return sum;
}

TEST(IsotopeList, PairsAreWellFormed) {
    const TextList& list = IsotopeList();
    ASSERT_EQ(list.size(), 2 * PairCount);
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const std::u16string& name = list[i];
        const int dash = PosOf(u"-", name);
        ASSERT_GT(dash, 1) << i;
        EXPECT_NE(ElementWithSymbol(SubText(name, 1, dash - 1)), 0) << i;
        std::u16string mass = SubText(name, dash + 1, 255);
        if (!mass.empty() && mass.front() == u'*')
            DeleteText(mass, 1, 1);
        const IntegerParse massParse = ParseInteger(mass);
        EXPECT_EQ(massParse.errorPosition, 0) << i;
        EXPECT_GT(massParse.value, 0) << i;
        EXPECT_EQ(mass, IntToText(massParse.value)) << "mass number written as plain digits, line " << i;
        const DecimalParse abundance = ParseDecimal(list[i + 1]);
        EXPECT_EQ(abundance.errorPosition, 0) << i + 1;
        EXPECT_GE(abundance.value, 0.0) << i + 1;
        EXPECT_LE(abundance.value, 100.0) << i + 1;
    }
}

TEST(IsotopeList, ElementsStandTogetherInIncreasingMassNumber) {
    const TextList& list = IsotopeList();
    std::set<std::u16string> finished;
    std::u16string current;
    int previousMass = 0;
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const int dash = PosOf(u"-", list[i]);
        const std::u16string symbol = SubText(list[i], 1, dash - 1);
        std::u16string mass = SubText(list[i], dash + 1, 255);
        if (!mass.empty() && mass.front() == u'*')
            DeleteText(mass, 1, 1);
        const int massNumber = ParseInteger(mass).value;
        if (symbol != current) {
            EXPECT_TRUE(finished.insert(symbol).second) << "pairs of one element apart, line " << i;
            current = symbol;
        } else {
            EXPECT_GT(massNumber, previousMass) << "line " << i;
        }
        previousMass = massNumber;
    }
}

TEST(IsotopeList, CoversTheElementsUpToUraniumWithNaturalIsotopes) {
    const auto byElement = RecordsByElement();
    EXPECT_EQ(byElement.size(), 84u);
    const std::set<int> without = {43, 61, 84, 85, 86, 87, 88, 89};
    for (int n = 1; n <= ElementCount; ++n)
        EXPECT_EQ(byElement.contains(n), n <= 92 && !without.contains(n)) << n;

    std::size_t records = 0;
    int single = 0;
    for (const auto& [n, list] : byElement) {
        records += list.size();
        single += list.size() == 1 ? 1 : 0;
        if (n != 50) {
            EXPECT_LT(list.size(), 10u) << n;
        }
    }
    EXPECT_EQ(records, PairCount) << "every pair is some element's record";
    EXPECT_EQ(single, 18);
    EXPECT_EQ(byElement.at(50).size(), 10u) << "tin";
}

TEST(IsotopeList, SumsThatDoNotComeToAHundred) {
    const auto byElement = RecordsByElement();
    EXPECT_NEAR(Sum(byElement.at(48)), 99.41, 1e-9) << "cadmium";
    EXPECT_NEAR(Sum(byElement.at(49)), 101.0, 1e-9) << "indium";
    EXPECT_NEAR(Sum(byElement.at(82)), 102.0, 1e-9) << "lead";
}

// The pairs of an element exactly as the list writes them.
std::vector<std::u16string> PairsOf(std::u16string_view symbol) {
    const TextList& list = IsotopeList();
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        if (SubText(list[i], 1, PosOf(u"-", list[i]) - 1) == symbol) {
            lines.push_back(list[i]);
            lines.push_back(list[i + 1]);
        }
    return lines;
}

TEST(IsotopeList, QuotedPairs) {
    using Lines = std::vector<std::u16string>;
    // Tritium, radioactive and no share of natural hydrogen, is not listed.
    EXPECT_EQ(PairsOf(u"H"), (Lines{u"H-1", u"99.985", u"H-2", u"0.015"}));
    EXPECT_EQ(PairsOf(u"He"), (Lines{u"He-3", u"0.000138", u"He-4", u"99.999862"}));
    EXPECT_EQ(PairsOf(u"Cl"), (Lines{u"Cl-35", u"75.77", u"Cl-37", u"24.23"}));
    EXPECT_EQ(PairsOf(u"F"), (Lines{u"F-19", u"100"}));
    EXPECT_EQ(PairsOf(u"Ho"), (Lines{u"Ho-*163", u"0", u"Ho-165", u"100"}));
    EXPECT_EQ(PairsOf(u"Al"), (Lines{u"Al-*26", u"0", u"Al-27", u"100"}));

    const Lines uranium = PairsOf(u"U");
    ASSERT_EQ(uranium.size(), 6u);
    EXPECT_EQ(uranium[4], u"U-*238");
    for (std::size_t i = 0; i < uranium.size(); i += 2)
        EXPECT_EQ(SubText(uranium[i], 1, 3), u"U-*") << i;
}

// The first wedge starts at (42, -57); where it ends there too, it covers the whole disc.
TEST(IsotopeList, FirstWedgeCoversTheWholeDiscForExactlyElevenElements) {
    const std::set<int> expected = {52, 54, 56, 57, 58, 64,
                                    68, 70, 72, 74, 80}; // Te Xe Ba La Ce Gd Er Yb Hf W Hg
    std::set<int> found;
    for (const auto& [n, records] : RecordsByElement()) {
        const std::vector<Wedge> wedges = IsotopeWedges(records);
        EXPECT_EQ(wedges.front().start, (Point{42, -57})) << n;
        if (wedges.front().start == wedges.front().end)
            found.insert(n);
    }
    EXPECT_EQ(found, expected);
}

// Direction of a wedge's ray from the disc's centre, in degrees counter-clockwise on screen from
// straight up, as the chart measures its angles.
double RayAngle(Point p) {
    const double degrees = std::atan2(43.0 - p.x, 43.0 - p.y) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// Every wedge after the first starts one pixel right of where the previous one ended. Where that
// end lies in the lower half of the disc, one pixel right is ahead of the end, and a record with a
// tiny share is drawn from there all the way round: it paints the earlier wedges over. The list
// places its tiny later records where the running share keeps them to a sliver.
TEST(IsotopeList, NoWedgeAfterTheFirstCoversMoreThanItsShare) {
    for (const auto& [n, records] : RecordsByElement()) {
        const std::vector<Wedge> wedges = IsotopeWedges(records);
        for (std::size_t k = 1; k < wedges.size(); ++k) {
            const Wedge& w = wedges[k];
            const double span =
                w.start == w.end ? 360.0 : std::fmod(RayAngle(w.end) - RayAngle(w.start) + 360.0, 360.0);
            // A pixel at the ray's 100 pixels is about 0.6 degrees; both ends are rounded.
            EXPECT_LE(span, 3.6 * records[k].abundance + 2.0) << "element " << n << ", record " << k + 1;
        }
    }
}

} // namespace
} // namespace ptable
