#include "data/BuiltinLists.h"
#include "data/ElementFacts.h"
#include "data/Palette.h"
#include "properties/ClassLook.h"
#include "properties/ClassRule.h"
#include "properties/ColourClasses.h"
#include "properties/LegendCaption.h"
#include "properties/PropertyTable.h"
#include "support/ColourScience.h"
#include "support/MixedWords.h"
#include "support/RecordingCanvas.h"
#include "view/Legend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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
    EXPECT_EQ(captions[30], u"неизвестно"); // the list's 0 for an unknown electronegativity
    EXPECT_EQ(captions[35], u"2.5 – 3.2");  // from 2.5: 2.4 is the class before
    EXPECT_EQ(captions[36], u"более 3.2");
    EXPECT_EQ(captions[51], u"неизвестно");
    EXPECT_EQ(captions[120], u"0 – 100 кДж/моль"); // class 0 holds 0 to 100
    EXPECT_EQ(captions[149], u"более 35 эВ");
    EXPECT_EQ(captions[99], u"более 20 эВ");
    EXPECT_EQ(captions[163], u"кубическая ОЦК");
    EXPECT_EQ(captions[170], u"неизвестно (искусственные)");
    EXPECT_EQ(captions[187], u"более 2 Дж/(г·К)");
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
    EXPECT_EQ(calls[1].text, u"Агрегатное состояние при -273 °C");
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

// No range leads to the crust abundance's class 8: it has no caption and no swatch.
TEST(Legend, CrustAbundanceClassWithoutElementsHasNoSwatch) {
    const std::vector<DrawCall> swatches = Swatches(LegendOf(Property::CrustAbundance));
    ASSERT_EQ(swatches.size(), 9u);
    EXPECT_EQ(swatches[8].brushColour, Palette[9]);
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

// How many of a rule's units make one unit of its captions: tenths of electronegativity and of
// mg/kg, picometres for radii in Å, hundredths of an eV, J/(kg·K) for J/(g·K).
struct CaptionScale {
    Property property;
    int unitsPerCaptionUnit;
};
constexpr CaptionScale CaptionScales[] = {
    {Property::Electronegativity, 10}, {Property::Discovery, 1},       {Property::Density, 1},
    {Property::MeltingPoint, 1},       {Property::BoilingPoint, 1},    {Property::IonicRadius, 100},
    {Property::Ionization1, 100},      {Property::CrustAbundance, 10}, {Property::AtomicRadius, 100},
    {Property::Enthalpy, 1},           {Property::Valence, 1},         {Property::Ionization2, 100},
    {Property::Ionization3, 100},      {Property::SpecificHeat, 1000},
};

// The numbers of a caption in the rule's units, "−" read as the minus sign, units ignored.
std::vector<std::int32_t> CaptionNumbers(std::u16string_view caption, int scale) {
    std::vector<std::int32_t> numbers;
    std::string text;
    for (std::size_t i = 0; i <= caption.size(); ++i) {
        const char16_t c = i < caption.size() ? caption[i] : u' ';
        const bool startsNumber = text.empty() && (c == u'−' || c == u'+') && i + 1 < caption.size() &&
                                  caption[i + 1] >= u'0' && caption[i + 1] <= u'9';
        if ((c >= u'0' && c <= u'9') || (c == u'.' && !text.empty()) || startsNumber) {
            text += c == u'−' ? '-' : static_cast<char>(c);
        } else if (!text.empty()) {
            numbers.push_back(static_cast<std::int32_t>(std::lround(std::stod(text) * scale)));
            text.clear();
        }
    }
    return numbers;
}

// Every caption of a property classed by a number names only values its class holds: its numbers,
// put through the class rule, land in its class and the values just beyond them do not. A value
// at a boundary itself may fall on either side, as the rule truncates ("1 – 3 г/см³" holds 1.0
// to 2.99, "101 – 200" would say the same as "100 – 200"). A class that holds the elements whose
// list line cannot be read says "неизвестно".
TEST(Legend, EveryCaptionNamesOnlyValuesItsClassHolds) {
    for (const CaptionScale& scale : CaptionScales) {
        const Property property = scale.property;
        const int s = scale.unitsPerCaptionUnit;
        const auto classOf = [&](std::int32_t v) { return ValueClass(property, v); };
        const int unknownClass = classOf(PropertyInfo(property).value(ElementFacts{}));
        for (int k = 0; k < ColourClassCount; ++k) {
            const std::u16string& caption = LegendCaption(property, k);
            SCOPED_TRACE(testing::Message() << "property " << PropertyIndex(property) << ", class " << k);
            const bool saysUnknown = caption.find(u"неизвестно") != std::u16string::npos;
            EXPECT_EQ(saysUnknown, k == unknownClass && property != Property::Discovery &&
                                       property != Property::CrustAbundance);
            const std::vector<std::int32_t> n = CaptionNumbers(caption, s);
            const auto starts = [&](std::u16string_view word) { return caption.starts_with(word); };
            if (starts(u"менее ") || starts(u"ниже ") || starts(u"до ")) {
                ASSERT_EQ(n.size(), 1u);
                EXPECT_EQ(classOf(n[0] - 1), k);
                EXPECT_NE(classOf(n[0] + 1), k);
            } else if (starts(u"более ") || starts(u"выше ") || starts(u"с ")) {
                ASSERT_EQ(n.size(), 1u);
                EXPECT_EQ(classOf(n[0] + 1), k);
                EXPECT_NE(classOf(n[0] - 1), k);
            } else if (caption.find(u" – ") != std::u16string::npos) {
                ASSERT_EQ(n.size(), 2u);
                for (std::int32_t v = n[0] + 1; v < n[1]; ++v)
                    ASSERT_EQ(classOf(v), k) << v;
                EXPECT_NE(classOf(n[0] - 1), k);
                EXPECT_NE(classOf(n[1] + 1), k);
            } else if (!n.empty()) { // oxidation states, one by one, and those of the elements in it
                for (const std::int32_t v : n)
                    EXPECT_EQ(classOf(v), k) << v;
                for (const ElementFacts& element : BuiltinElementFacts()) {
                    if (classOf(PropertyInfo(property).value(element)) == k && element.valence.value) {
                        EXPECT_NE(std::find(n.begin(), n.end(), *element.valence.value), n.end())
                            << element.number;
                    }
                }
            } else if (caption == u"газ") {
                EXPECT_EQ(classOf(GasDensityValue), k);
            } else if (caption == u"древность") {
                EXPECT_EQ(classOf(0), k); // year 0
            } else {
                EXPECT_TRUE(caption.empty() || caption == u"неизвестно") << fixtures::Utf8(caption);
            }
        }
    }
}

// A class an element takes has a caption; "-", which read as unknown beside "неизвестно", is none.
TEST(Legend, EveryClassOfAnElementHasACaptionAndNoneIsADash) {
    for (int p = 0; p + 1 < PropertyCount; ++p) {
        const auto property = static_cast<Property>(p);
        for (const int k : ClassesOfElements(property))
            EXPECT_FALSE(LegendCaption(property, k).empty()) << "property " << p << ", class " << k;
        for (int k = 0; k < ColourClassCount; ++k)
            EXPECT_NE(LegendCaption(property, k), u"-") << "property " << p << ", class " << k;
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
