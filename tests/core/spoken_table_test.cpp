// The table as a screen reader walks it: reading order, grid, hit areas, colour classes, the
// legend's texts and what is said of each element.

#include "data/ElementFacts.h"
#include "data/ElementTable.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayRules.h"
#include "support/RecordingCanvas.h"
#include "view/HitTest.h"
#include "view/Legend.h"
#include "view/SpokenTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace ptable {
namespace {

DisplayState Shown(Property property) {
    return ChooseProperty(DisplayState{}, property);
}

TEST(ReadingOrder, EveryElementOnceRowByRowLeftToRight) {
    const std::set<int> all(ElementsInReadingOrder.begin(), ElementsInReadingOrder.end());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(ElementCount));
    for (std::size_t i = 1; i < ElementsInReadingOrder.size(); ++i) {
        const int a = ElementsInReadingOrder[i - 1];
        const int b = ElementsInReadingOrder[i];
        EXPECT_TRUE(GridRow(a) < GridRow(b) ||
                    (GridRow(a) == GridRow(b) && ElementColumn(a) < ElementColumn(b)))
            << a << " before " << b;
    }
    // Period 6 reads La then Hf: the lanthanoids come in their own row at the end.
    const auto* lanthanum = std::find(ElementsInReadingOrder.begin(), ElementsInReadingOrder.end(), 57);
    EXPECT_EQ(*(lanthanum + 1), 72);
    for (int n = 1; n <= ElementCount; ++n)
        EXPECT_EQ(ElementInGrid(GridRow(n), ElementColumn(n)), n);
}

TEST(HitArea, IsWhereTheHitTestFindsTheElement) {
    for (int cellWidth : {40, 52})
        for (int n = 1; n <= ElementCount; ++n) {
            const PixelRect area = HitArea(cellWidth, n);
            const int right = area.left + area.width - 1;
            const int bottom = area.top + area.height - 1;
            EXPECT_EQ(ElementAt(cellWidth, area.left, area.top), n);
            EXPECT_EQ(ElementAt(cellWidth, right, bottom), n);
            EXPECT_NE(ElementAt(cellWidth, area.left - 1, area.top), n);
            EXPECT_NE(ElementAt(cellWidth, right, bottom + 1), n);
        }
}

TEST(ColourClass, GivesWhatThePropertySays) {
    for (int n = 1; n <= ElementCount; ++n) {
        EXPECT_EQ(ColourClass(Property::Oxide, FactsOf(n), 20), Element(n).oxideClass);
        EXPECT_FALSE(ColourClass(Property::None, FactsOf(n), 20).has_value());
    }
    EXPECT_EQ(ColourClass(Property::Density, FactsOf(26), 20), 5); // iron, 7.874 g/cm³
    EXPECT_EQ(ColourClass(Property::Density, FactsOf(13), 20), 3); // aluminium, 2.7 g/cm³
    // Chlorine is a gas at 20 °C and freezes at -273 °C.
    EXPECT_EQ(ColourClass(Property::PhysicalState, FactsOf(17), 20), 3);
    EXPECT_EQ(ColourClass(Property::PhysicalState, FactsOf(17), -273), 1);
}

TEST(LegendTexts, StandWhereTheLegendDrawsThem) {
    for (int cellWidth : {40, 52}) {
        DisplayState state = Shown(Property::PhysicalState);
        state.cellWidth = cellWidth;
        fixtures::RecordingCanvas canvas;
        DrawLegend(canvas, state);
        std::vector<fixtures::DrawCall> drawn;
        for (const fixtures::DrawCall& call : canvas.calls)
            if (call.kind == fixtures::DrawCall::Kind::Text && !call.text.empty())
                drawn.push_back(call);
        const std::vector<LegendText> texts = LegendTexts(state);
        ASSERT_EQ(texts.size(), drawn.size());
        EXPECT_EQ(texts[0].text, LegendTitle(state));
        EXPECT_EQ(texts[0].colourClass, -1);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, drawn[i].text);
            EXPECT_EQ((std::vector<int>{texts[i].x, texts[i].y}), drawn[i].args) << i;
            if (i > 0) {
                EXPECT_EQ(texts[i].text, LegendCaption(state.property, texts[i].colourClass));
            }
        }
    }
}

// A screen reader names every element's class the same way in either palette: the digits of the
// contrast palette are a cue for the eye alone.
TEST(SpokenElement, DescriptionsAreTheSameInBothPalettes) {
    for (int p = 0; p < PropertyCount; ++p) {
        const DisplayState plain = Shown(static_cast<Property>(p));
        const DisplayState contrast = ChoosePalette(plain, ColourPalette::Contrast);
        for (int n = 1; n <= ElementCount; ++n) {
            const std::optional<int> colourClass = ColourClass(plain.property, FactsOf(n), plain.temperature);
            EXPECT_EQ(SpokenElementDescription(contrast, n, colourClass),
                      SpokenElementDescription(plain, n, colourClass))
                << p << " " << n;
        }
        EXPECT_EQ(LegendTexts(contrast).size(), LegendTexts(plain).size()) << p;
    }
}

TEST(SpokenElement, NameAndDescriptionUnderTwoPropertiesAndWhenHidden) {
    EXPECT_EQ(SpokenElementName(17), u"17 Хлор");
    EXPECT_EQ(SpokenElementName(118), u"118 Оганесон");

    const DisplayState density = Shown(Property::Density);
    EXPECT_EQ(SpokenElementDescription(density, 13, 3),
              u"Плотность, от 1 до 3 грамма на кубический сантиметр");
    EXPECT_EQ(SpokenElementDescription(density, 13, 1), u"Плотность, неизвестно");
    EXPECT_EQ(SpokenElementDescription(Shown(Property::Discovery), 17, 3),
              u"Время открытия, от 1750 до 1799");
    EXPECT_EQ(SpokenElementDescription(Shown(Property::None), 17, std::nullopt), u"");

    FilterTicks ticks = TicksOf(density);
    ticks[FilterItemIndex(FilterItem::Halogens)] = false;
    EXPECT_EQ(SpokenElementDescription(ApplyFilterTicks(density, ticks), 17, 5), u"Скрыт фильтрами");

    ticks = TicksOf(density);
    ticks[FilterItemIndex(FilterItem::History)] = true;
    const DisplayState history = TakeSpinValues(ApplyFilterTicks(density, ticks), 1700, 20);
    EXPECT_EQ(SpokenElementDescription(history, 17, 0), u"Скрыт, открыт позже 1700 года"); // found 1774
    EXPECT_EQ(SpokenElementDescription(history, 26, 5),
              u"Плотность, от 5 до 8 грамм на кубический сантиметр"); // known of old
}

TEST(SpokenHiddenCount, AgreesWithTheNumber) {
    struct Case {
        int hidden;
        std::u16string_view spoken;
    };
    for (const Case& c :
         {Case{0, u"скрыто 0 элементов из 118"}, Case{1, u"скрыт 1 элемент из 118"},
          Case{2, u"скрыто 2 элемента из 118"}, Case{4, u"скрыто 4 элемента из 118"},
          Case{5, u"скрыто 5 элементов из 118"}, Case{11, u"скрыто 11 элементов из 118"},
          Case{14, u"скрыто 14 элементов из 118"}, Case{21, u"скрыт 21 элемент из 118"},
          Case{22, u"скрыто 22 элемента из 118"}, Case{101, u"скрыт 101 элемент из 118"},
          Case{111, u"скрыто 111 элементов из 118"}, Case{112, u"скрыто 112 элементов из 118"},
          Case{118, u"скрыто 118 элементов из 118"}})
        EXPECT_EQ(SpokenHiddenCount(c.hidden), c.spoken) << c.hidden;
}

// The count is of the cells the table leaves blank: history and filters alike.
TEST(SpokenHistorySummary, SaysWhatTheTableShows) {
    const DisplayState shown = Shown(Property::Oxide);
    FilterTicks ticks = TicksOf(shown);
    ticks[FilterItemIndex(FilterItem::History)] = true;
    const DisplayState history = ApplyFilterTicks(shown, ticks);
    EXPECT_EQ(SpokenHistorySummary(history),
              u"История, показаны элементы, открытые не позже 1700 года, скрыто 105 элементов из 118");
    EXPECT_EQ(SpokenHistorySummary(TakeSpinValues(history, 2008, 20)),
              u"История, показаны элементы, открытые не позже 2008 года, скрыт 1 элемент из 118");
    EXPECT_EQ(SpokenHistorySummary(TakeSpinValues(history, 1500, 20)),
              u"История, показаны элементы, открытые не позже 1500 года, скрыто 106 элементов из 118");
    EXPECT_EQ(SpokenHistorySummary(shown), u"История выключена, скрыто 0 элементов из 118");

    ticks[FilterItemIndex(FilterItem::History)] = false;
    ticks[FilterItemIndex(FilterItem::Halogens)] = false;
    EXPECT_EQ(SpokenHistorySummary(ApplyFilterTicks(shown, ticks)),
              u"История выключена, скрыто 5 элементов из 118");
    ticks[FilterItemIndex(FilterItem::History)] = true;
    // The five halogens, all found after 1700, are counted once.
    EXPECT_EQ(SpokenHistorySummary(ApplyFilterTicks(shown, ticks)),
              u"История, показаны элементы, открытые не позже 1700 года, скрыто 105 элементов из 118");
}

TEST(SpokenLegendClasses, AreTheCaptionsInClassOrderInWords) {
    EXPECT_EQ(
        SpokenLegendClasses(Property::Density),
        u"газ, неизвестно, от 0 до 1 грамм на кубический сантиметр, от 1 до 3 грамма на кубический "
        u"сантиметр, от 3 до 5 грамм на кубический сантиметр, от 5 до 8 грамм на кубический сантиметр, "
        u"от 8 до 10 грамм на кубический сантиметр, от 10 до 15 грамм на кубический сантиметр, более 15 "
        u"грамм на кубический сантиметр");
    EXPECT_EQ(SpokenLegendClasses(Property::None), u"");
}

} // namespace
} // namespace ptable
