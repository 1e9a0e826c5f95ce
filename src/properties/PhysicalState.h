#pragma once

#include <string_view>

namespace ptable {

// What the physical-state property reads from element n's line of "[Agg2]": the melting point and
// the boiling point in °C, "-259/-253" for hydrogen.
struct StateReading {
    double meltingPoint = 0.0;
    double boilingPoint = 0.0;
    // '-' when the boiling point cannot be read, else '#'; an unreadable melting point goes unnoticed.
    char16_t stateMarker = u'-';
};

// Colour classes of the physical state; the legend lists these four (and class 5, never chosen).
enum class PhysicalStateClass : int {
    Unknown = 0,
    Solid = 1,
    Liquid = 2,
    Gas = 3,
};

// Splits the line at its first "/"; a line without one is read as a boiling point alone, with the
// melting point 0.
StateReading ReadStateLine(std::u16string_view line);

// The state at a temperature in °C. Gas is tested first, so an element whose melting point lies
// above its boiling point (arsenic sublimes) is gas from its boiling point up and solid below it.
PhysicalStateClass StateAt(const StateReading& reading, double temperature);

} // namespace ptable
