#pragma once

#include "properties/Property.h"

#include <string>

namespace ptable {

// The caption of a colour class of a property, empty for a class without an entry in the legend:
// line 10 * property + class of the caption list.
const std::u16string& LegendCaption(Property property, int colourClass);

} // namespace ptable
