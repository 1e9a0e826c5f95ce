#pragma once

#include "data/ElementFacts.h"
#include "properties/Property.h"

#include <optional>

namespace ptable {

// The colour class 0..9 of an element under a property, the temperature in °C used by the
// physical state; none for a property without colours. Hidden elements have a class too.
std::optional<int> ColourClass(Property property, const ElementFacts& element, int temperature);

} // namespace ptable
