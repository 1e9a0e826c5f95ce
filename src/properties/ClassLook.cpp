#include "properties/ClassLook.h"

#include "data/ContrastPalette.h"
#include "data/ElementFacts.h"
#include "data/Palette.h"
#include "data/ReadableText.h"
#include "properties/ClassRule.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayState.h"
#include "properties/LegendCaption.h"

#include <algorithm>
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

// Whether some element takes the class under the property with the built-in data. Only the
// physical state depends on the temperature, and all its classes have captions.
bool DataGives(Property property, int colourClass) {
    const ElementFactTable& elements = BuiltinElementFacts();
    return std::any_of(elements.begin(), elements.end(), [&](const ElementFacts& element) {
        return ColourClass(property, element, DisplayState{}.temperature) == colourClass;
    });
}

// A property's classes in the contrast palette: which the legend shows, and how each looks.
struct ContrastClasses {
    std::array<bool, ColourClassCount> inLegend{};
    PropertyLooks looks{};
};

ContrastClasses ContrastClassesOf(Property property) {
    const PropertyScale& scale = ScaleOf(property);
    ContrastClasses classes;
    // The classes of the legend in class order, apart from the class without data.
    std::array<int, ColourClassCount> listed{};
    int count = 0;
    for (int k = 0; k < ColourClassCount; ++k) {
        const bool inLegend = !LegendCaption(property, k).empty() || DataGives(property, k);
        classes.inLegend[static_cast<std::size_t>(k)] = inLegend;
        if (inLegend && scale.noDataClass != k)
            listed[static_cast<std::size_t>(count++)] = k;
    }

    // A class outside the legend, which nothing chooses, looks like the class without data.
    for (int k = 0; k < ColourClassCount; ++k)
        classes.looks[static_cast<std::size_t>(k)] = ContrastLook(NoDataColour, k);
    for (int place = 0; place < count; ++place) {
        const int k = listed[static_cast<std::size_t>(place)];
        const Colour fill = scale.scale == ClassScale::Ordered
                                ? SequentialColours[RampStep(place, count)]
                                : CategoryColours[static_cast<std::size_t>(place) % CategoryColours.size()];
        classes.looks[static_cast<std::size_t>(k)] = ContrastLook(fill, k);
    }
    return classes;
}

// Worked out once, from the caption list and the data list, for every paint after.
const ContrastClasses& ContrastClassesOfProperty(Property property) {
    static const std::array<ContrastClasses, PropertyCount> all = [] {
        std::array<ContrastClasses, PropertyCount> classes{};
        for (int p = 0; p < PropertyCount; ++p)
            classes[static_cast<std::size_t>(p)] = ContrastClassesOf(static_cast<Property>(p));
        return classes;
    }();
    return all[static_cast<std::size_t>(PropertyIndex(property))];
}

} // namespace

bool ShowsInLegend(ColourPalette palette, Property property, int colourClass) {
    if (palette == ColourPalette::Default)
        return !LegendCaption(property, colourClass).empty();
    return ContrastClassesOfProperty(property).inLegend[static_cast<std::size_t>(colourClass)];
}

ClassLook LookOfClass(ColourPalette palette, Property property, int colourClass) {
    const auto k = static_cast<std::size_t>(colourClass);
    if (palette == ColourPalette::Default)
        return {Palette[k], Black, std::nullopt};
    return ContrastClassesOfProperty(property).looks[k];
}

} // namespace ptable
