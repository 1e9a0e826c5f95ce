#include "atom/StructurePicture.h"

#include "atom/StructureSheet.h"
#include "data/TextHelpers.h"
#include "view/Canvas.h"
#include "view/ProgramFont.h"

#include <algorithm>
#include <cmath>

namespace ptable {

namespace {

constexpr int Margin = 10;
constexpr int PictureWidth = 460;

// The scheme: the symbol, the nucleus and one arc per level, their electrons under their feet.
constexpr int SymbolPoints = 14;
constexpr int SchemeTop = Margin;
constexpr int NucleusLeft = Margin + 36;
constexpr int NucleusSize = 44;
constexpr int NucleusCentreY = SchemeTop + 40;
constexpr int ArcHalfHeight = 30;
constexpr int ArcBulge = 10;
constexpr int ArcSpacing = 34;
constexpr int ArcSegments = 12;
constexpr int SchemeHeight = 100;
constexpr int SchemePoints = 9;

// The formulas: the full one in lines of up to this many subshells, then the short one.
constexpr std::size_t SubshellsPerLine = 10;
constexpr int FormulaPoints = 10;
constexpr int FormulaLineHeight = 18;

// The boxes: a column for each sublevel, each subshell a step higher than the one below it in
// energy, so that 4s stands below 3d as the energy diagram of a textbook draws them, and higher still
// where the one below it in its column needs the room for its boxes and its name.
constexpr int BoxSize = 22;
constexpr int SublevelGap = 12;
constexpr int EnergyStep = 20;
constexpr int NameBand = 14; // under the boxes, their name
constexpr int ColumnGap = 4;
constexpr int FirstBoxX = Margin + 20;
constexpr int LabelPoints = 8;
constexpr int ArrowInset = 4;
constexpr int ArrowHead = 3;

constexpr Colour Ink = Black;
constexpr Colour Nucleus = RgbColour(0xF0, 0xC8, 0xC8);

int SublevelX(Sublevel sublevel) {
    int x = FirstBoxX;
    for (int k = 0; k < static_cast<int>(sublevel); ++k)
        x += OrbitalCount(static_cast<Sublevel>(k)) * BoxSize + SublevelGap;
    return x;
}

std::vector<int> BoxedLevels(const AtomStructure& atom, BoxLevels levels) {
    if (!atom.known)
        return {};
    int lowest = 1;
    if (levels == BoxLevels::Outer && atom.period > 3) {
        lowest = atom.period;
        for (const Subshell& subshell : atom.valence)
            lowest = std::min(lowest, subshell.level);
    }
    std::vector<int> drawn;
    for (int level = lowest; level <= atom.period; ++level)
        drawn.push_back(level);
    return drawn;
}

int FormulaLineCount(const AtomStructure& atom) {
    const std::size_t full = std::max<std::size_t>(1, atom.subshells.size());
    return static_cast<int>((full + SubshellsPerLine - 1) / SubshellsPerLine) + 1;
}

int BoxesTop(const AtomStructure& atom) {
    return SchemeTop + SchemeHeight + FormulaLineCount(atom) * FormulaLineHeight + Margin;
}

void DrawScheme(Canvas& canvas, const ElementFacts& element, const AtomStructure& atom) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontSize(SymbolPoints);
    canvas.TextOut(Margin, NucleusCentreY - 12, element.table.symbol);

    canvas.SetPenColour(Ink);
    canvas.SetBrushColour(Nucleus);
    canvas.Ellipse(NucleusLeft, NucleusCentreY - NucleusSize / 2, NucleusLeft + NucleusSize,
                   NucleusCentreY + NucleusSize / 2);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontSize(SchemePoints);
    const std::u16string charge = u'+' + IntToText(element.number);
    canvas.TextOut(NucleusLeft + NucleusSize / 2 - 4 * static_cast<int>(charge.size()), NucleusCentreY - 7,
                   charge);

    // Each arc is a bow of a circle bulging outwards, of the same height for every level.
    const double radius = (ArcHalfHeight * ArcHalfHeight + ArcBulge * ArcBulge) / (2.0 * ArcBulge);
    for (std::size_t k = 0; k < atom.electronsPerLevel.size(); ++k) {
        const int foot = NucleusLeft + NucleusSize + 4 + static_cast<int>(k) * ArcSpacing;
        for (int step = 0; step <= ArcSegments; ++step) {
            const double t = -ArcHalfHeight + 2.0 * ArcHalfHeight * step / ArcSegments;
            const int x = foot + static_cast<int>(
                                     std::lround(ArcBulge - (radius - std::sqrt(radius * radius - t * t))));
            const int y = NucleusCentreY + static_cast<int>(std::lround(t));
            if (step == 0)
                canvas.MoveTo(x, y);
            else
                canvas.LineTo(x, y);
        }
        canvas.TextOut(foot, NucleusCentreY + ArcHalfHeight + 4, IntToText(atom.electronsPerLevel[k]));
    }
}

void DrawFormulas(Canvas& canvas, const AtomStructure& atom) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontSize(FormulaPoints);
    int y = SchemeTop + SchemeHeight;
    for (std::size_t first = 0; first == 0 || first < atom.subshells.size(); first += SubshellsPerLine) {
        const auto begin =
            atom.subshells.begin() + static_cast<std::ptrdiff_t>(std::min(first, atom.subshells.size()));
        const auto end =
            atom.subshells.begin() +
            static_cast<std::ptrdiff_t>(std::min(first + SubshellsPerLine, atom.subshells.size()));
        canvas.TextOut(Margin, y, FormulaText({begin, end}));
        y += FormulaLineHeight;
    }
    canvas.TextOut(Margin, y, atom.known ? ShortFormula(atom) : std::u16string(UnknownStructure()));
}

void DrawArrow(Canvas& canvas, int x, int top, int bottom, bool up) {
    canvas.MoveTo(x, top);
    canvas.LineTo(x, bottom);
    const int tip = up ? top : bottom - 1;
    const int back = up ? ArrowHead : -ArrowHead;
    canvas.MoveTo(x - ArrowHead, tip + back);
    canvas.LineTo(x, tip);
    canvas.LineTo(x + ArrowHead + 1, tip + back + (up ? 1 : -1));
}

void DrawSubshellBoxes(Canvas& canvas, const Subshell& subshell, int bottom) {
    const int left = SublevelX(subshell.sublevel);
    const int top = bottom - BoxSize;
    const std::vector<BoxFilling> boxes = Boxes(subshell);
    canvas.SetBrushColour(White);
    // The boxes of one subshell share their walls: one frame, divided.
    canvas.Rectangle(left, top, left + static_cast<int>(boxes.size()) * BoxSize + 1, bottom + 1);
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const int x = left + static_cast<int>(k) * BoxSize;
        if (k > 0) {
            canvas.MoveTo(x, top);
            canvas.LineTo(x, bottom);
        }
        if (boxes[k] != BoxFilling::Empty)
            DrawArrow(canvas, x + BoxSize / 3, top + ArrowInset, bottom - ArrowInset + 1, true);
        if (boxes[k] == BoxFilling::UpAndDown)
            DrawArrow(canvas, x + 2 * BoxSize / 3, top + ArrowInset, bottom - ArrowInset + 1, false);
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontSize(LabelPoints);
    canvas.TextOut(left + static_cast<int>(boxes.size()) * BoxSize / 2 - 6, bottom + 1,
                   SubshellName(subshell));
}

// The subshells of the boxes from the lowest in energy up, each with the height of its boxes' bottom
// above the lowest one's.
struct PlacedSubshell {
    Subshell subshell;
    int raised = 0;
};
std::vector<PlacedSubshell> PlacedBoxes(const AtomStructure& atom, BoxLevels levels) {
    std::vector<PlacedSubshell> placed;
    for (const Subshell& subshell : BoxedSubshells(atom, levels))
        placed.push_back({subshell});
    std::sort(placed.begin(), placed.end(), [](const PlacedSubshell& a, const PlacedSubshell& b) {
        return EnergyRank(a.subshell) < EnergyRank(b.subshell);
    });
    std::array<int, SublevelCount> columnTop{}; // how high each column's boxes and names reach
    columnTop.fill(-ColumnGap);
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const auto column = static_cast<std::size_t>(placed[k].subshell.sublevel);
        const int step = k == 0 ? 0 : placed[k - 1].raised + EnergyStep;
        placed[k].raised = std::max(step, columnTop[column] + ColumnGap + NameBand);
        columnTop[column] = placed[k].raised + BoxSize;
    }
    return placed;
}

// The boxes' area: from the top of the highest boxes to below the lowest ones' name.
int BoxesHeight(const std::vector<PlacedSubshell>& placed) {
    return placed.empty() ? 0 : placed.back().raised + BoxSize + NameBand;
}

void DrawBoxes(Canvas& canvas, const AtomStructure& atom, BoxLevels levels) {
    const std::vector<PlacedSubshell> placed = PlacedBoxes(atom, levels);
    if (placed.empty())
        return;
    const int top = BoxesTop(atom);
    const int bottom = top + BoxesHeight(placed);
    // The energy axis, rising beside the boxes.
    canvas.SetPenColour(Ink);
    canvas.MoveTo(Margin, bottom - NameBand);
    canvas.LineTo(Margin, top);
    canvas.MoveTo(Margin - ArrowHead, top + ArrowHead);
    canvas.LineTo(Margin, top);
    canvas.LineTo(Margin + ArrowHead + 1, top + ArrowHead + 1);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontSize(LabelPoints);
    canvas.TextOut(Margin + 4, top - 4, u"E");
    for (const PlacedSubshell& box : placed)
        DrawSubshellBoxes(canvas, box.subshell, bottom - NameBand - box.raised);
}

} // namespace

std::vector<Subshell> BoxedSubshells(const AtomStructure& atom, BoxLevels levels) {
    std::vector<Subshell> boxed;
    for (const int level : BoxedLevels(atom, levels)) {
        int highest = level == atom.period && level > 1 ? static_cast<int>(Sublevel::P) : 0;
        for (const Subshell& subshell : atom.subshells)
            if (subshell.level == level)
                highest = std::max(highest, static_cast<int>(subshell.sublevel));
        for (int k = 0; k <= highest; ++k) {
            Subshell subshell{level, static_cast<Sublevel>(k), 0};
            for (const Subshell& occupied : atom.subshells)
                if (occupied.level == level && occupied.sublevel == subshell.sublevel)
                    subshell.electrons = occupied.electrons;
            boxed.push_back(subshell);
        }
    }
    return boxed;
}

PictureSize StructurePictureSize(const AtomStructure& atom, BoxLevels levels) {
    return {PictureWidth, BoxesTop(atom) + BoxesHeight(PlacedBoxes(atom, levels)) + Margin};
}

void DrawStructure(Canvas& canvas, const ElementFacts& element, BoxLevels levels) {
    const AtomStructure atom = StructureOf(element);
    const PictureSize size = StructurePictureSize(atom, levels);
    canvas.SetFontName(ProgramFontName);
    canvas.SetFontColour(Ink);
    canvas.SetPenStyle(PenStyle::Clear);
    canvas.SetBrushColour(White);
    canvas.Rectangle(0, 0, size.width + 1, size.height + 1);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColour(Ink);
    DrawScheme(canvas, element, atom);
    DrawFormulas(canvas, atom);
    DrawBoxes(canvas, atom, levels);
}

} // namespace ptable
