#pragma once

#include "properties/PropertyKind.h"

#include <cstdint>

namespace ptable {

// Colour class 0..9 of a property value under one of the properties read from the data list by
// number (3..16 and 18): the class of the closed range that holds the value, or the property's
// class for any other value.
int DataListClass(TPropertyKind property, std::int32_t value);

} // namespace ptable
