#include "view/ShortTablePainter.h"

#include "data/ElementFacts.h"
#include "data/TextHelpers.h"
#include "properties/ClassLook.h"
#include "properties/ColourClasses.h"
#include "properties/DisplayRules.h"
#include "text/Catalogue.h"
#include "view/Canvas.h"
#include "view/Legend.h"
#include "view/ProgramFont.h"
#include "view/ShortTableGeometry.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ptable {

namespace {

// The cells' small texts (number, mass, marks, labels) and the names, which must fit a cell: a
// name too long for it at its size is drawn at the largest smaller size that fits, down to the
// least size that is still read.
constexpr int SmallFontPoints = 7;
constexpr int NameFontPoints = 6;
constexpr int LeastNameFontPoints = 4;

// La and Ac lead to their rows below with these marks, which the rows' captions repeat.
constexpr std::u16string_view LanthanoidMark = u"*";
constexpr std::u16string_view ActinoidMark = u"**";

// Texts inside a cell, from its top-left corner.
constexpr int TextInset = 4;
constexpr int NumberX = 38;
constexpr int ElementMarkX = 24;
constexpr int MassY = 15;
constexpr int NameY = 25;
// A class's mark in the contrast palette stands in the bottom right corner.
constexpr int ClassMarkInset = 9;

// The atomic mass as school tables print it, to three decimals at most: the list's text where it
// is no number or already that short.
std::u16string MassText(const Reading<double>& mass) {
    constexpr long long Thousand = 1000;
    const std::size_t point = mass.text.find(u'.');
    if (!mass.value || point == std::u16string::npos || mass.text.size() - point <= 4)
        return mass.text;
    long long thousandths = std::llround(*mass.value * Thousand);
    int digits = 3;
    while (digits > 0 && thousandths % 10 == 0) {
        thousandths /= 10;
        --digits;
    }
    long long scale = 1;
    for (int k = 0; k < digits; ++k)
        scale *= 10;
    std::u16string fraction = IntToText(thousandths % scale + scale).substr(1);
    return IntToText(thousandths / scale) + (digits > 0 ? u"." + fraction : std::u16string());
}

// Sets the largest name size at which the name reaches no further than the cell's right edge from
// where it starts, `room` pixels before it; the least size when none does.
void SetNameFontSize(Canvas& canvas, std::u16string_view name, int room) {
    int points = NameFontPoints;
    canvas.SetFontSize(points);
    while (points > LeastNameFontPoints && canvas.TextWidth(name) > room)
        canvas.SetFontSize(--points);
}

// La and Ac are the elements of III Б in periods 6 and 7.
std::u16string_view ElementMark(int n) {
    const ShortPosition p = ShortPositionOf(n);
    if (p.group != LanthanumGroup || p.subgroup != TablePosition::Subgroup)
        return {};
    if (p.period == 6)
        return LanthanoidMark;
    return p.period == 7 ? ActinoidMark : std::u16string_view();
}

void DrawHeadings(Canvas& canvas) {
    canvas.SetFontSize(TableFontPoints);
    for (std::size_t g = 0; g < GroupNumerals.size(); ++g) {
        const int left = ShortTableLeft + static_cast<int>(g) * GroupWidth;
        const int width =
            g + 1 == GroupNumerals.size() ? SubgroupShift + TriadSize * ShortCellWidth : GroupWidth;
        canvas.TextOut(left + width / 2 - 8, ShortBodyTop - 26, GroupNumerals[g]);
    }
    canvas.SetFontSize(SmallFontPoints);
    for (std::size_t g = 0; g < GroupNumerals.size(); ++g) {
        const int left = ShortTableLeft + static_cast<int>(g) * GroupWidth;
        canvas.TextOut(left + TextInset, ShortBodyTop - 11, Template(Message::SubgroupA));
        canvas.TextOut(left + SubgroupShift + ShortCellWidth - 12, ShortBodyTop - 11,
                       Template(Message::SubgroupB));
    }
    canvas.TextOut(60, ShortBodyTop - 11, Template(Message::PeriodHeading));
    canvas.TextOut(ShortTableLeft - 24, ShortBodyTop - 22, Template(Message::RowHeading));

    for (int row = 0; row < BodyRowCount; ++row) {
        const int top = ShortBodyTop + row * ShortCellHeight;
        canvas.TextOut(ShortTableLeft - 20, top + 12, IntToText(row + 1));
        const bool firstOfPeriod = row == 0 || BodyRowPeriod(row - 1) != BodyRowPeriod(row);
        if (!firstOfPeriod)
            continue;
        const bool twoRows = row + 1 < BodyRowCount && BodyRowPeriod(row + 1) == BodyRowPeriod(row);
        canvas.TextOut(72, top + (twoRows ? ShortCellHeight : 12), IntToText(BodyRowPeriod(row)));
    }

    canvas.TextOut(TextInset, OxideRowTop + 5, Template(Message::HigherOxides));
    canvas.TextOut(TextInset, HydrideRowTop + 1, Template(Message::VolatileHydridesFirstLine));
    canvas.TextOut(TextInset, HydrideRowTop + 11, Template(Message::VolatileHydridesSecondLine));
    for (std::size_t g = 0; g < GroupNumerals.size(); ++g) {
        const int x = ShortTableLeft + static_cast<int>(g) * GroupWidth + 2 * TextInset;
        canvas.TextOut(x, OxideRowTop + 5, HigherOxides[g]);
        canvas.TextOut(x, HydrideRowTop + 5, HydrogenCompounds[g]);
    }
    canvas.TextOut(TextInset, LanthanoidRowTop + 12, Text(Message::LanthanoidsFootnote, {LanthanoidMark}));
    canvas.TextOut(TextInset, ActinoidRowTop + 12, Text(Message::ActinoidsFootnote, {ActinoidMark}));
}

// A cell's outline is one pixel wider and taller than its area, so neighbours share their edges.
void DrawOutline(Canvas& canvas, const PixelRect& area) {
    canvas.Rectangle(area.left, area.top, area.left + area.width + 1, area.top + area.height + 1);
}

void DrawCell(Canvas& canvas, const DisplayState& state, int n) {
    const PixelRect area = ShortCellArea(n);
    canvas.SetPenColour(Black);
    if (!IsElementShown(state, n)) {
        canvas.SetBrushStyle(BrushStyle::Clear);
        DrawOutline(canvas, area);
        return;
    }
    // An element without a class under the property stays white, with black texts.
    ClassLook look{White, Black, std::nullopt};
    if (const std::optional<int> colourClass = ColourClass(state.property, FactsOf(n), state.temperature))
        look = LookOfClass(state.palette, state.property, *colourClass);
    canvas.SetBrushColour(look.fill);
    DrawOutline(canvas, area);

    const ElementFacts& element = FactsOf(n);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontColour(look.text);
    const int left = area.left + TextInset;
    canvas.SetFontSize(TableFontPoints);
    canvas.TextOut(left, area.top + 2, ElementSymbol(n));
    canvas.SetFontSize(SmallFontPoints);
    canvas.TextOut(area.left + NumberX, area.top + 3, IntToText(n));
    if (const std::u16string_view mark = ElementMark(n); !mark.empty())
        canvas.TextOut(area.left + ElementMarkX, area.top + 2, mark);
    canvas.TextOut(left, area.top + MassY, MassText(element.atomicMass));
    if (look.mark)
        canvas.TextOut(area.left + area.width - ClassMarkInset, area.top + MassY,
                       std::u16string_view(&*look.mark, 1));
    const std::u16string& name = ShownName(element);
    SetNameFontSize(canvas, name, area.left + area.width - left);
    canvas.TextOut(left, area.top + NameY, name);
    canvas.SetFontColour(Black);
}

} // namespace

void PaintShortTable(Canvas& canvas, const DisplayState& state) {
    canvas.SetFontName(ProgramFontName);
    canvas.SetFontSize(TableFontPoints);
    // The legend stands where the long table has it.
    DrawLegend(canvas, state);

    canvas.SetBrushStyle(BrushStyle::Clear);
    DrawHeadings(canvas);
    for (int n = 1; n <= ElementCount; ++n)
        DrawCell(canvas, state, n);
}

} // namespace ptable
