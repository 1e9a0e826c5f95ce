#include "properties/ColourClasses.h"

#include "data/BuiltinLists.h"
#include "properties/PropertyPass.h"

#include <cstddef>

namespace ptable {

namespace {

struct KeptClasses {
    int temperature = 0;
    ColourClassTable classes;
};

} // namespace

const ColourClassTable& ColourClassesOf(const DisplayState& state) {
    thread_local std::array<std::optional<KeptClasses>, PropertyCount> kept;
    std::optional<KeptClasses>& slot = kept[static_cast<std::size_t>(PropertyIndex(state.property))];
    if (slot && slot->temperature == state.temperature)
        return slot->classes;

    // Classes depend only on the property, the temperature and each element's own value, so every
    // element's class is taken, shown or not.
    KeptClasses fresh{state.temperature, {}};
    PropertyPass pass(state, DataList());
    pass.BeginPropertyPass();
    for (int n = 1; n <= ElementCount; ++n) {
        pass.ReadPropertyValue(n);
        fresh.classes[static_cast<std::size_t>(n)] = pass.ChooseColourClass(n);
    }
    pass.EndPropertyPass();
    slot = fresh;
    return slot->classes;
}

} // namespace ptable
