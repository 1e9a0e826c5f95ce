#include "properties/ColourClasses.h"

#include "properties/PropertyPass.h"

#include <cstddef>

namespace ptable {

namespace {

struct KeptClasses {
    int temperature = 0;
    ColourClassTable classes;
};

} // namespace

ColourClassTable ReadColourClasses(const DisplayState& state, const TextList& dataList) {
    // Classes depend only on the property, the temperature and each element's own value, so every
    // element's class is taken, shown or not.
    ColourClassTable classes{};
    PropertyPass pass(state, dataList);
    pass.BeginPropertyPass();
    for (int n = 1; n <= ElementCount; ++n) {
        pass.ReadPropertyValue(n);
        classes[static_cast<std::size_t>(n - 1)] = pass.ChooseColourClass(n);
    }
    pass.EndPropertyPass();
    return classes;
}

const ColourClassTable& ColourClassesOf(const DisplayState& state) {
    thread_local std::array<std::optional<KeptClasses>, PropertyCount> kept;
    std::optional<KeptClasses>& slot = kept[static_cast<std::size_t>(PropertyIndex(state.property))];
    if (!slot || slot->temperature != state.temperature)
        slot = KeptClasses{state.temperature, ReadColourClasses(state, DataList())};
    return slot->classes;
}

} // namespace ptable
