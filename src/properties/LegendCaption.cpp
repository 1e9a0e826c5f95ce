#include "properties/LegendCaption.h"

#include "data/BuiltinLists.h"
#include "properties/ClassRule.h"

#include <cstddef>

namespace ptable {

const std::u16string& LegendCaption(Property property, int colourClass, Language language) {
    return CaptionList(
        language)[static_cast<std::size_t>(ColourClassCount * PropertyIndex(property) + colourClass)];
}

} // namespace ptable
