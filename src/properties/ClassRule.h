#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ptable {

// Colour classes run from 0 to 9: the legend has ten entries, palette entries 0..9.
inline constexpr int ColourClassCount = 10;

// The values of a closed range that share a colour class.
struct ClassRange {
    std::int32_t low;
    std::int32_t high; // inclusive
    int colourClass;
};

// How a property value becomes a colour class: the class of the range that holds it, or the
// rule's class for any other value.
struct ClassRule {
    static constexpr std::size_t MaxRanges = ColourClassCount;

    std::array<ClassRange, MaxRanges> ranges{};
    std::size_t rangeCount = 0;
    int otherClass = 0;

    constexpr int ClassOf(std::int32_t value) const {
        for (std::size_t i = 0; i < rangeCount; ++i)
            if (value >= ranges[i].low && value <= ranges[i].high)
                return ranges[i].colourClass;
        return otherClass;
    }

    // Ranges that do not overlap, and classes inside the legend.
    constexpr bool IsWellFormed() const {
        if (otherClass < 0 || otherClass >= ColourClassCount)
            return false;
        for (std::size_t i = 0; i < rangeCount; ++i) {
            const ClassRange& a = ranges[i];
            if (a.low > a.high || a.colourClass < 0 || a.colourClass >= ColourClassCount)
                return false;
            for (std::size_t j = i + 1; j < rangeCount; ++j) {
                const ClassRange& b = ranges[j];
                if (a.low <= b.high && b.low <= a.high)
                    return false;
            }
        }
        return true;
    }
};

template <std::size_t N> constexpr ClassRule MakeClassRule(const ClassRange (&ranges)[N], int otherClass) {
    static_assert(N <= ClassRule::MaxRanges);
    ClassRule rule;
    for (std::size_t i = 0; i < N; ++i)
        rule.ranges[i] = ranges[i];
    rule.rangeCount = N;
    rule.otherClass = otherClass;
    return rule;
}

} // namespace ptable
