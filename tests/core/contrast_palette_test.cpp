#include "data/Palette.h"
#include "properties/ClassLook.h"
#include "properties/ClassRule.h"
#include "support/ColourScience.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ptable {
namespace {

using fixtures::ContrastRatio;
using fixtures::DeltaE2000;
using fixtures::LabAsSeen;
using fixtures::Vision;
using fixtures::Visions;

// Published test pairs of the CIEDE2000 formula (Sharma, Wu and Dalal 2005, pairs 1, 7 and 17),
// so that the yardstick of the targets below is itself right.
TEST(ColourScience, DeltaE2000MatchesThePublishedPairs) {
    EXPECT_NEAR(DeltaE2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(DeltaE2000({50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}), 2.3669, 1e-4);
    EXPECT_NEAR(DeltaE2000({50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}), 27.1492, 1e-4);
}

TEST(ColourScience, DichromatsLoseTheirAxisAndKeepGrey) {
    // Red and green that only protanopes and deuteranopes confuse; grey that nobody sees otherwise.
    const Colour red = RgbColour(0xB0, 0x60, 0x40);
    const Colour olive = RgbColour(0x80, 0x72, 0x30);
    EXPECT_GT(DeltaE2000(red, olive, Vision::Normal), 10.0);
    EXPECT_LT(DeltaE2000(red, olive, Vision::Deuteranopia), DeltaE2000(red, olive, Vision::Normal) / 2);
    for (const auto& [vision, name] : Visions)
        EXPECT_LT(DeltaE2000(Gray, Gray, vision), 1e-9) << name;
    EXPECT_NEAR(ContrastRatio(Black, White), 21.0, 1e-9);
}

// The classes that the legend of a property lists in the contrast palette, in class order.
std::vector<int> LegendClasses(Property property) {
    std::vector<int> classes;
    for (int k = 0; k < ColourClassCount; ++k)
        if (ShowsInLegend(ColourPalette::Contrast, property, k))
            classes.push_back(k);
    return classes;
}

Colour ContrastFill(Property property, int colourClass) {
    return LookOfClass(ColourPalette::Contrast, property, colourClass).fill;
}

std::vector<Property> PropertiesWithClasses() {
    std::vector<Property> properties;
    for (int p = 0; p < PropertyCount; ++p)
        if (ScaleOf(static_cast<Property>(p)).scale != ClassScale::NoClasses)
            properties.push_back(static_cast<Property>(p));
    return properties;
}

constexpr double CategoryDifference = 10.0;
constexpr double NeighbourDifference = 5.0;

// Every property's legend for normal vision and each dichromacy: categories (and the class without
// data against every other) at least 10 apart, ordered classes at least 5 from their neighbours
// and lighter with every step. The least difference of each is kept as a test property.
TEST(ContrastPalette, EveryLegendMeetsItsTargetsInEveryVision) {
    for (const Property property : PropertiesWithClasses()) {
        const PropertyScale& scale = ScaleOf(property);
        std::vector<int> ordered;
        for (const int k : LegendClasses(property))
            if (scale.noDataClass != k)
                ordered.push_back(k);
        ASSERT_GE(ordered.size(), 2u) << PropertyIndex(property);
        for (const auto& [vision, name] : Visions) {
            const std::string where =
                "property " + std::to_string(PropertyIndex(property)) + ", " + std::string(name);
            double least = 100.0;
            const auto check = [&, vision = vision](int a, int b, double target) {
                const double difference =
                    DeltaE2000(ContrastFill(property, a), ContrastFill(property, b), vision);
                least = std::min(least, difference);
                EXPECT_GE(difference, target) << where << ": classes " << a << " and " << b;
            };
            if (scale.scale == ClassScale::Ordered) {
                for (std::size_t i = 1; i < ordered.size(); ++i) {
                    check(ordered[i - 1], ordered[i], NeighbourDifference);
                    EXPECT_LT(LabAsSeen(ContrastFill(property, ordered[i - 1]), vision)[0],
                              LabAsSeen(ContrastFill(property, ordered[i]), vision)[0])
                        << where << ": L* falls at class " << ordered[i];
                }
            } else {
                for (std::size_t i = 0; i < ordered.size(); ++i)
                    for (std::size_t j = i + 1; j < ordered.size(); ++j)
                        check(ordered[i], ordered[j], CategoryDifference);
            }
            if (scale.noDataClass)
                for (const int k : ordered)
                    check(*scale.noDataClass, k, CategoryDifference);
            RecordProperty("least_delta_e_" + std::to_string(PropertyIndex(property)) + "_" +
                               std::string(name),
                           std::to_string(least));
        }
    }
}

// Printed in greyscale only the lightness is left: the class without data stands at least 4 L*
// from every other class of its legend (its old grey, L* 83.5, read as density's 10 – 15 g/cm³ at
// L* 81.9), and an ordered legend's neighbours are as far apart.
TEST(ContrastPalette, GreyscaleTellsTheClassWithoutDataAndTheStepsApart) {
    constexpr double LightnessApart = 4.0;
    const auto lightness = [](Property property, int k) {
        return LabAsSeen(ContrastFill(property, k), Vision::Normal)[0];
    };
    for (const Property property : PropertiesWithClasses()) {
        const PropertyScale& scale = ScaleOf(property);
        const std::vector<int> classes = LegendClasses(property);
        for (std::size_t i = 0; i < classes.size(); ++i)
            for (std::size_t j = i + 1; j < classes.size(); ++j) {
                const bool noData = scale.noDataClass == classes[i] || scale.noDataClass == classes[j];
                if (noData || scale.scale == ClassScale::Ordered) {
                    EXPECT_GE(std::abs(lightness(property, classes[i]) - lightness(property, classes[j])),
                              LightnessApart)
                        << PropertyIndex(property) << ": classes " << classes[i] << " and " << classes[j];
                }
            }
    }
}

// Texts take black or white, whichever reads on the fill; and no class looks like the white of a
// hidden cell to anyone.
TEST(ContrastPalette, CellTextsReadAndHiddenCellsStayApart) {
    constexpr double TextContrast = 4.5;
    for (const Property property : PropertiesWithClasses()) {
        for (const int k : LegendClasses(property)) {
            const ClassLook look = LookOfClass(ColourPalette::Contrast, property, k);
            EXPECT_TRUE(look.text == Black || look.text == White);
            EXPECT_GE(ContrastRatio(look.fill, look.text), TextContrast)
                << PropertyIndex(property) << " class " << k;
            for (const auto& [vision, name] : Visions)
                EXPECT_GE(DeltaE2000(look.fill, White, vision), CategoryDifference)
                    << PropertyIndex(property) << " class " << k << ", " << name;
        }
    }
}

// The contrast palette marks every class with its digit, the default palette with nothing, in its
// own colours and black text.
TEST(ContrastPalette, MarksAreTheClassDigitsAndTheDefaultPaletteIsUnchanged) {
    for (int p = 0; p < PropertyCount; ++p) {
        const auto property = static_cast<Property>(p);
        for (int k = 0; k < ColourClassCount; ++k) {
            EXPECT_EQ(LookOfClass(ColourPalette::Contrast, property, k).mark,
                      static_cast<char16_t>(u'0' + k));
            EXPECT_EQ(LookOfClass(ColourPalette::Default, property, k),
                      (ClassLook{Palette[static_cast<std::size_t>(k)], Black, std::nullopt}));
        }
    }
}

// The same colour stands for the same step of every ordered property of as many classes, and the
// ends of the ramp are always used, so that the darkest and lightest classes look alike everywhere.
TEST(ContrastPalette, OrderedPropertiesSpanTheWholeRamp) {
    const Colour darkest = ContrastFill(Property::Valence, 0);
    const Colour lightest = ContrastFill(Property::Valence, 9);
    EXPECT_EQ(ContrastFill(Property::Density, 0), darkest);  // "газ"
    EXPECT_EQ(ContrastFill(Property::Density, 8), lightest); // "более 15 г/см³"
    EXPECT_EQ(ContrastFill(Property::CrustAbundance, 9), lightest);
    EXPECT_EQ(ContrastFill(Property::SpecificHeat, 1), darkest);
    EXPECT_EQ(ContrastFill(Property::SpecificHeat, 0), ContrastFill(Property::IonicRadius, 0)); // no data
}

} // namespace
} // namespace ptable
