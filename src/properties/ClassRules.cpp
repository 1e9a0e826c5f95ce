#include "properties/ClassRules.h"

#include "properties/Conversions.h"

#include <array>
#include <cstddef>
#include <limits>

namespace ptable {

namespace {

struct ClassRange {
    std::int32_t low;
    std::int32_t high; // inclusive
    int colourClass;
};

constexpr int MaxRanges = 10;

struct ClassRule {
    std::array<ClassRange, MaxRanges> ranges{};
    std::size_t rangeCount = 0;
    int otherClass = 0; // the class of a value that lies in no range

    constexpr int ClassOf(std::int32_t value) const {
        for (std::size_t i = 0; i < rangeCount; ++i)
            if (value >= ranges[i].low && value <= ranges[i].high)
                return ranges[i].colourClass;
        return otherClass;
    }
};

template <std::size_t N> constexpr ClassRule Rule(const ClassRange (&ranges)[N], int otherClass) {
    static_assert(N <= MaxRanges);
    ClassRule rule;
    for (std::size_t i = 0; i < N; ++i)
        rule.ranges[i] = ranges[i];
    rule.rangeCount = N;
    rule.otherClass = otherClass;
    return rule;
}

constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// The ranges follow the legend's captions only loosely (boiling point 201..1000 is captioned
// "200 - 1400 °C", and so on); the ranges decide, as the program has always coloured.
constexpr ClassRange ElectronegativityRanges[] = {
    {0, 0, 0}, {7, 9, 1}, {10, 14, 2}, {15, 19, 3}, {20, 24, 4}, {25, 32, 5},
};
constexpr ClassRange DiscoveryRanges[] = {
    {1, 1699, 1},    {1700, 1749, 2}, {1750, 1799, 3}, {1800, 1849, 4},
    {1850, 1899, 5}, {1900, 1949, 6}, {1950, 2019, 7},
};
constexpr ClassRange DensityRanges[] = {
    {-1, -1, 0}, {0, 0, 2}, {1, 2, 3}, {3, 4, 4}, {5, 7, 5}, {8, 9, 6}, {10, 14, 7}, {15, 30, 8},
};
constexpr ClassRange MeltingPointRanges[] = {
    {-300, -100, 0}, {-99, 0, 1},     {1, 100, 2},     {101, 400, 3},   {401, 800, 4},
    {801, 1200, 5},  {1201, 2000, 6}, {2001, 3000, 7}, {3001, 6000, 8},
};
constexpr ClassRange BoilingPointRanges[] = {
    {-300, -100, 0}, {-99, 200, 1},   {201, 1000, 2},  {1001, 1800, 3}, {1801, 2400, 4},
    {2401, 3000, 5}, {3001, 4000, 6}, {4001, 5000, 7}, {5001, 6000, 8},
};
constexpr ClassRange RadiusRanges[] = {
    {-10000, 0, 0}, {1, 20, 1},    {21, 40, 2},   {41, 60, 3},   {61, 80, 4},
    {81, 100, 5},   {101, 150, 6}, {151, 200, 7}, {201, 250, 8},
};
constexpr ClassRange Ionization1Ranges[] = {
    {-10000, 0, 0}, {1, 500, 1},     {501, 600, 2},   {601, 700, 3},   {701, 800, 4},
    {801, 1000, 5}, {1001, 1200, 6}, {1201, 1500, 7}, {1501, 2000, 8},
};
// No range leads to class 8.
constexpr ClassRange CrustAbundanceRanges[] = {
    {0, 1, 0},     {2, 10, 1},     {11, 50, 2},     {51, 100, 3},
    {101, 500, 4}, {501, 1000, 5}, {1001, 2000, 6}, {2001, 25000, 7},
};
constexpr ClassRange EnthalpyRanges[] = {
    {0, 100, 0},   {101, 200, 1}, {201, 300, 2}, {301, 400, 3},   {401, 500, 4},
    {501, 600, 5}, {601, 700, 6}, {701, 800, 7}, {801, 25000, 8},
};
// The first oxidation state plus 3, so that -3..+5 take classes 0..8 and +6 and above class 9;
// a state below -3, which the list does not hold, takes class 0 with -3.
constexpr ClassRange ValenceRanges[] = {
    {-3, -3, 0}, {-2, -2, 1}, {-1, -1, 2}, {0, 0, 3}, {1, 1, 4},
    {2, 2, 5},   {3, 3, 6},   {4, 4, 7},   {5, 5, 8}, {6, Highest, 9},
};
constexpr ClassRange Ionization2Ranges[] = {
    {0, 0, 0},       {1, 800, 1},     {801, 1000, 2},  {1001, 1200, 3}, {1201, 1500, 4},
    {1501, 2000, 5}, {2001, 2500, 6}, {2501, 3000, 7}, {3001, 3500, 8},
};
constexpr ClassRange Ionization3Ranges[] = {
    {0, 0, 0},       {1, 800, 1},     {801, 1200, 2},  {1201, 1600, 3},  {1601, 2000, 4},
    {2001, 2500, 5}, {2501, 3000, 6}, {3001, 4000, 7}, {4001, 10000, 8},
};
// The structure code is its own class; a code outside 0..9, which the list does not hold, takes
// the class of "no structure given" rather than a colour beyond the legend.
constexpr ClassRange CrystalStructureRanges[] = {
    {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},
    {5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9},
};
constexpr ClassRange SpecificHeatRanges[] = {
    {1, 200, 1},    {201, 400, 2},   {401, 600, 3},    {601, 800, 4},
    {801, 1000, 5}, {1001, 2000, 6}, {2001, 30000, 7},
};

// Indexed by property; the properties without a rule of their own have an empty one.
constexpr std::array<ClassRule, PropertyCount> Rules = {
    ClassRule{},
    ClassRule{},
    ClassRule{},
    Rule(ElectronegativityRanges, 6),
    Rule(DiscoveryRanges, 0),
    Rule(DensityRanges, 1),
    Rule(MeltingPointRanges, 9),
    Rule(BoilingPointRanges, 9),
    Rule(RadiusRanges, 9),
    Rule(Ionization1Ranges, 9),
    Rule(CrustAbundanceRanges, 9),
    Rule(RadiusRanges, 9),
    Rule(EnthalpyRanges, 9),
    Rule(ValenceRanges, 0),
    Rule(Ionization2Ranges, 9),
    Rule(Ionization3Ranges, 9),
    Rule(CrystalStructureRanges, 0),
    ClassRule{},
    Rule(SpecificHeatRanges, 0),
    ClassRule{},
};

constexpr bool IsWellFormed(const ClassRule& rule) {
    if (rule.otherClass < 0 || rule.otherClass > 9)
        return false;
    for (std::size_t i = 0; i < rule.rangeCount; ++i) {
        const ClassRange& a = rule.ranges[i];
        if (a.low > a.high || a.colourClass < 0 || a.colourClass > 9)
            return false;
        for (std::size_t j = i + 1; j < rule.rangeCount; ++j) {
            const ClassRange& b = rule.ranges[j];
            if (a.low <= b.high && b.low <= a.high)
                return false;
        }
    }
    return true;
}

constexpr bool AllRulesWellFormed() {
    for (const ClassRule& rule : Rules)
        if (!IsWellFormed(rule))
            return false;
    return true;
}

static_assert(AllRulesWellFormed(), "ranges of a rule must not overlap and classes must lie in 0..9");
static_assert(Rules[PropertyIndex(TPropertyKind::pkBoilingPoint)].ClassOf(1001) == 3);
static_assert(Rules[PropertyIndex(TPropertyKind::pkDensity)].ClassOf(UnreadableDensityValue) == 1);

} // namespace

int DataListClass(TPropertyKind property, std::int32_t value) {
    return Rules[static_cast<std::size_t>(PropertyIndex(property))].ClassOf(value);
}

} // namespace ptable
