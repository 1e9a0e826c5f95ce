#include "properties/ColourClasses.h"

#include "properties/PropertyPass.h"

#include <cstddef>

namespace ptable {

ColourClassTable ColourClassesOf(const DisplayState& state, const TextList& dataList) {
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

ColourClassTable ColourClassesOf(const DisplayState& state) {
    return ColourClassesOf(state, DataList());
}

} // namespace ptable
