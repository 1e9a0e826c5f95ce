#pragma once

#include "properties/Property.h"
#include "text/Language.h"

#include <string>

namespace ptable {

// The caption of a colour class of a property in the language, empty for a class without an entry
// in the legend: line 10 * property + class of the language's caption list.
const std::u16string& LegendCaption(Property property, int colourClass,
                                    Language language = InterfaceLanguage());

} // namespace ptable
