#include "properties/ClassLook.h"

#include "data/ContrastPalette.h"
#include "data/Palette.h"
#include "data/ReadableText.h"
#include "properties/ClassRule.h"
#include "properties/LegendCaption.h"

#include <cstddef>

namespace ptable {

namespace {

using PropertyLooks = std::array<ClassLook, ColourClassCount>;

constexpr char16_t MarkOf(int colourClass) {
    return static_cast<char16_t>(u'0' + colourClass);
}

ClassLook ContrastLook(Colour fill, int colourClass) {
    return {fill, ReadableTextColour(fill), MarkOf(colourClass)};
}

// The step of the ramp for the place-th of `count` ordered classes: the first and last classes
// take the ends of the ramp, the others the nearest even steps between.
constexpr std::size_t RampStep(int place, int count) {
    constexpr int lastStep = static_cast<int>(SequentialColours.size()) - 1;
    if (count < 2)
        return 0;
    return static_cast<std::size_t>((place * lastStep + (count - 1) / 2) / (count - 1));
}
static_assert(RampStep(0, 7) == 0 && RampStep(6, 7) == 9 && RampStep(1, 7) == 2);

PropertyLooks ContrastLooksOf(Property property) {
    const PropertyScale& scale = ScaleOf(property);
    // The classes that the legend lists, in class order, apart from the class without data.
    std::array<int, ColourClassCount> listed{};
    int count = 0;
    for (int k = 0; k < ColourClassCount; ++k)
        if (!LegendCaption(property, k).empty() && scale.noDataClass != k)
            listed[static_cast<std::size_t>(count++)] = k;

    // A class without a caption, which the rules do not choose, looks like the class without data.
    PropertyLooks looks{};
    for (int k = 0; k < ColourClassCount; ++k)
        looks[static_cast<std::size_t>(k)] = ContrastLook(NoDataColour, k);
    for (int place = 0; place < count; ++place) {
        const int k = listed[static_cast<std::size_t>(place)];
        const Colour fill = scale.scale == ClassScale::Ordered
                                ? SequentialColours[RampStep(place, count)]
                                : CategoryColours[static_cast<std::size_t>(place) % CategoryColours.size()];
        looks[static_cast<std::size_t>(k)] = ContrastLook(fill, k);
    }
    return looks;
}

std::array<PropertyLooks, PropertyCount> AllContrastLooks() {
    std::array<PropertyLooks, PropertyCount> looks{};
    for (int p = 0; p < PropertyCount; ++p)
        looks[static_cast<std::size_t>(p)] = ContrastLooksOf(static_cast<Property>(p));
    return looks;
}

} // namespace

ClassLook LookOfClass(ColourPalette palette, Property property, int colourClass) {
    const auto k = static_cast<std::size_t>(colourClass);
    if (palette == ColourPalette::Default)
        return {Palette[k], Black, std::nullopt};
    // Worked out once, from the caption list, for every paint after.
    static const std::array<PropertyLooks, PropertyCount> contrastLooks = AllContrastLooks();
    return contrastLooks[static_cast<std::size_t>(PropertyIndex(property))][k];
}

} // namespace ptable
