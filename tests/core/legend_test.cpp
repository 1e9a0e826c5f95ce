#include "data/BuiltinLists.h"
#include "data/ElementFacts.h"
#include "data/Palette.h"
#include "properties/ClassLook.h"
#include "properties/ClassRule.h"
#include "properties/ColourClasses.h"
#include "properties/LegendCaption.h"
#include "support/ColourScience.h"
#include "support/RecordingCanvas.h"
#include "view/Legend.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ptable {
namespace {

using fixtures::DrawCall;
using fixtures::RecordingCanvas;
using Kind = DrawCall::Kind;

std::vector<DrawCall> LegendOf(Property property, int cellWidth = 40, int temperature = 20) {
    DisplayState state;
    state.property = property;
    state.cellWidth = cellWidth;
    state.temperature = temperature;
    RecordingCanvas canvas;
    canvas.SetFontName(u"Verdana");
    canvas.SetFontSize(10);
    DrawLegend(canvas, state);
    EXPECT_EQ(canvas.GetPenStyle(), PenStyle::Solid);
    EXPECT_EQ(canvas.GetPenColour(), Black);
    EXPECT_EQ(canvas.GetFontSize(), 10);
    return canvas.calls;
}

std::vector<DrawCall> Swatches(const std::vector<DrawCall>& calls) {
    std::vector<DrawCall> out;
    for (std::size_t i = 1; i < calls.size(); ++i) // the first rectangle is the box
        if (calls[i].kind == Kind::Rectangle)
            out.push_back(calls[i]);
    return out;
}

TEST(CaptionList, Holds207LinesTenPerProperty) {
    const TextList& captions = CaptionList();
    ASSERT_EQ(captions.size(), 207u);
    EXPECT_EQ(captions[0], u"Водород");
    EXPECT_EQ(captions[24], u"неметаллы");
    EXPECT_EQ(captions[30], u"неизвестно");  // the list's 0 for an unknown electronegativity
    EXPECT_EQ(captions[35], u"2.5 ... 3.2"); // from 2.5: 2.4 is the class before
    EXPECT_EQ(captions[36], u"более 3.2");
    EXPECT_EQ(captions[51], u"неизвестно");
    EXPECT_EQ(captions[149], u"более 40 В");
    EXPECT_EQ(captions[99], u"более 20 В");
    EXPECT_EQ(captions[163], u"кубическая ОЦК");
    EXPECT_EQ(captions[170], u"неизвестно (искусственные)");
    EXPECT_EQ(captions[187], u"> 2 Дж/(г·К)");
    for (std::size_t i = 174; i < 180; ++i) // the physical state has four classes
        EXPECT_TRUE(captions[i].empty()) << i;
    for (std::size_t i = 188; i < 207; ++i)
        EXPECT_TRUE(captions[i].empty()) << i;
}

TEST(Legend, BoxTitleAndSwatchesOfTheOxideProperty) {
    const std::vector<DrawCall> calls = LegendOf(Property::Oxide);
    ASSERT_FALSE(calls.empty());
    // The white box has no outline.
    EXPECT_EQ(calls[0].kind, Kind::Rectangle);
    EXPECT_EQ(calls[0].args, (std::vector<int>{190, 32, 420, 110}));
    EXPECT_EQ(calls[0].penStyle, PenStyle::Clear);
    EXPECT_EQ(calls[0].brushColour, White);
    // Title in size 8, transparent.
    EXPECT_EQ(calls[1].text, u"Свойство оксида");
    EXPECT_EQ(calls[1].args, (std::vector<int>{194, 36}));
    EXPECT_EQ(calls[1].fontSize, 8);
    EXPECT_EQ(calls[1].brushStyle, BrushStyle::Clear);

    const std::vector<DrawCall> swatches = Swatches(calls);
    ASSERT_EQ(swatches.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const int x = k < 5 ? 194 : 364;
        const int row = k % 5;
        EXPECT_EQ(swatches[k].args, (std::vector<int>{x, 52 + 10 * row, x + 20, 61 + 10 * row}));
        EXPECT_EQ(swatches[k].brushColour, Palette[k]);
        EXPECT_EQ(swatches[k].penColour, Black);
    }
}

TEST(Legend, EveryCaptionIsDrawnAtItsPlaceEvenWhenEmpty) {
    const std::vector<DrawCall> calls = LegendOf(Property::None);
    std::vector<DrawCall> texts;
    for (const DrawCall& c : calls)
        if (c.kind == Kind::Text)
            texts.push_back(c);
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0].text, u"-");
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(texts[1 + k].text.empty());
        EXPECT_EQ(texts[1 + k].args, (std::vector<int>{k < 5 ? 220 : 390, 49 + 10 * (k % 5)}));
    }
    EXPECT_TRUE(Swatches(calls).empty());
}

TEST(Legend, PhysicalStateTitleCarriesTheTemperature) {
    const std::vector<DrawCall> calls = LegendOf(Property::PhysicalState, 40, -273);
    EXPECT_EQ(calls[1].text, u"Физическое состояние при -273°C");
    const std::vector<DrawCall> swatches = Swatches(calls);
    std::vector<Colour> colours;
    for (const DrawCall& s : swatches)
        colours.push_back(s.brushColour);
    EXPECT_EQ(colours, (std::vector<Colour>{Palette[0], Palette[1], Palette[2], Palette[3]}));
}

// The list's electronegativities are Allred and Rochow's, not the textbooks' Pauling values.
TEST(Legend, ElectronegativityTitleNamesTheScale) {
    EXPECT_EQ(LegendOf(Property::Electronegativity)[1].text, u"Электроотрицательность по Оллреду — Рохову");
    EXPECT_EQ(LegendOf(Property::Density)[1].text, u"Плотность");
}

TEST(Legend, CrustAbundanceDashCaptionGetsASwatch) {
    const std::vector<DrawCall> swatches = Swatches(LegendOf(Property::CrustAbundance));
    ASSERT_EQ(swatches.size(), 10u);
    EXPECT_EQ(swatches[8].brushColour, Palette[8]);
}

TEST(Legend, WideCellsMoveItFiftyPixelsRight) {
    const std::vector<DrawCall> calls = LegendOf(Property::Oxide, 52);
    EXPECT_EQ(calls[0].args, (std::vector<int>{240, 32, 470, 110}));
    EXPECT_EQ(calls[1].args, (std::vector<int>{244, 36}));
    const std::vector<DrawCall> swatches = Swatches(calls);
    EXPECT_EQ(swatches[0].args[0], 244);
    EXPECT_EQ(swatches[5].args[0], 414);
}

std::set<int> CaptionedClasses(Property property) {
    std::set<int> classes;
    for (int k = 0; k < ColourClassCount; ++k)
        if (ShowsInLegend(ColourPalette::Default, property, k))
            classes.insert(k);
    return classes;
}

// The classes the built-in data gives an element (the physical state's at the ends and the start
// of its range).
std::set<int> ClassesOfElements(Property property) {
    std::set<int> classes;
    for (const int temperature :
         {TemperatureRange.minimum, TemperatureRange.initial, TemperatureRange.maximum})
        for (const ElementFacts& element : BuiltinElementFacts())
            if (const std::optional<int> k = ColourClass(property, element, temperature))
                classes.insert(*k);
    return classes;
}

// The classes a legend stands for in the first palette: those it gives a caption and those an
// element takes.
std::set<int> ClassesOfLegend(Property property) {
    std::set<int> classes = CaptionedClasses(property);
    classes.merge(ClassesOfElements(property));
    return classes;
}

// A legend of kinds names each kind the table shows and no other: a swatch whose colour no cell
// takes sends the reader looking for elements that are not there.
TEST(Legend, KindsLegendsCaptionExactlyTheClassesOfTheElements) {
    for (const Property property : {Property::CrystalStructure, Property::PhysicalState}) {
        SCOPED_TRACE(PropertyIndex(property));
        EXPECT_EQ(CaptionedClasses(property), ClassesOfElements(property));
    }
}

// Two classes with one caption cannot be told apart by reading the legend.
TEST(Legend, NoLegendGivesTwoClassesTheSameCaption) {
    for (int p = 0; p < PropertyCount; ++p) {
        const auto property = static_cast<Property>(p);
        std::set<std::u16string> captions;
        for (const int k : ClassesOfLegend(property))
            EXPECT_TRUE(captions.insert(LegendCaption(property, k)).second)
                << "property " << p << ", class " << k;
    }
}

// In the first palette a class is drawn in the palette entry of its number. No two entries of one
// legend may look alike (a CIEDE2000 difference below 5, the least that the contrast palette
// allows between neighbouring classes), and none may look like the white of a hidden cell (below
// 10, its least between categories).
TEST(Legend, NoTwoClassesOfALegendLookAlikeOrLikeAHiddenCell) {
    constexpr double AlikeBelow = 5.0;
    constexpr double HiddenCellAlikeBelow = 10.0;
    const auto fill = [](Property property, int k) {
        return LookOfClass(ColourPalette::Default, property, k).fill;
    };
    for (int p = 0; p < PropertyCount; ++p) {
        const auto property = static_cast<Property>(p);
        const std::set<int> classes = ClassesOfLegend(property);
        for (const int a : classes) {
            EXPECT_GE(fixtures::DeltaE2000(fill(property, a), White, fixtures::Vision::Normal),
                      HiddenCellAlikeBelow)
                << "property " << p << ", class " << a;
            for (const int b : classes) {
                if (a >= b)
                    continue;
                EXPECT_GE(
                    fixtures::DeltaE2000(fill(property, a), fill(property, b), fixtures::Vision::Normal),
                    AlikeBelow)
                    << "property " << p << ", classes " << a << " and " << b;
            }
        }
    }
}

} // namespace
} // namespace ptable
