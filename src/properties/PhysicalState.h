#pragma once

#include "data/ElementFacts.h"

namespace ptable {

// Colour classes of the physical state, the four its legend lists.
enum class PhysicalStateClass : int {
    Unknown = 0,
    Solid = 1,
    Liquid = 2,
    Gas = 3,
};

// The state at a temperature in °C: unknown without a boiling point; an unknown melting point
// counts as 0 °C. Gas is tested first, so an element whose melting point lies above its boiling
// point (arsenic sublimes) is gas from its boiling point up and solid below it.
PhysicalStateClass StateAt(const PhaseTemperatures& points, double temperature);

} // namespace ptable
