// The display: a state made from the input (any property, any ticks, any year and temperature,
// either cell width) painted on the image canvas in both forms of the table, then a hit test of an
// arbitrary point in each.
// Input: byte 0 the property (modulo their count), bytes 1 and 2 the ten ticks, byte 3 bit 0 the cell
// width and bit 1 the contrast palette, bytes 4 to 7 the year, 8 to 11 the temperature, 12 to 15 and 16 to 19
// the point (each a little-endian 32-bit integer); missing bytes are zero. The state is built both ways the
// program builds one: through the rules, as the window and the export tool do, and field by field.
#include "FuzzCheck.h"

#include "data/ElementTable.h"
#include "platform/ImageCanvas.h"
#include "properties/DisplayRules.h"
#include "view/HitTest.h"
#include "view/ShortTableGeometry.h"
#include "view/ShortTablePainter.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace ptable;
using fuzz::Require;

struct InputReader {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t Byte(std::size_t at) const { return at < size ? data[at] : 0; }
    std::int32_t Int(std::size_t at) const {
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k)
            value |= static_cast<std::uint32_t>(Byte(at + k)) << (8 * k);
        return static_cast<std::int32_t>(value);
    }
};

// The state from the input's fields; `throughRules` builds it as the window does, else field by field.
DisplayState StateOf(const InputReader& input, bool throughRules) {
    const auto property = static_cast<Property>(input.Byte(0) % PropertyCount);
    const unsigned tickBits = input.Byte(1) | (input.Byte(2) << 8u);
    FilterTicks ticks{};
    for (std::size_t k = 0; k < ticks.size(); ++k)
        ticks[k] = ((tickBits >> k) & 1u) != 0;
    const int year = input.Int(4);
    const int temperature = input.Int(8);
    const ColourPalette palette =
        (input.Byte(3) & 2u) != 0 ? ColourPalette::Contrast : ColourPalette::Default;
    if (throughRules) {
        DisplayState state = ChooseProperty(ChoosePalette(DisplayState{}, palette), property);
        state = ApplyFilterTicks(state, ticks);
        if ((input.Byte(3) & 1u) != 0)
            state.cellWidth = WideCellWidth;
        return TakeSpinValues(state, year, temperature);
    }
    DisplayState state;
    state.property = property;
    state.cellWidth = (input.Byte(3) & 1u) != 0 ? WideCellWidth : NarrowCellWidth;
    for (std::size_t k = 0; k < ticks.size(); ++k)
        state.*FilterItems[k].tick = ticks[k];
    state.historyYear = year;
    state.temperature = temperature;
    state.palette = palette;
    return state;
}

// A full cell has its gray bevel one pixel inside its right edge, down to two pixels above its
// bottom; a blank cell leaves that pixel white (its outline is one pixel further right).
bool LooksDrawn(const QImage& picture, const DisplayState& state, int n) {
    const int x = TableLeft + (ElementColumn(n) + 1) * state.cellWidth - 2;
    const int y = ElementRowY(n) + HalfCellHeight - 4;
    if (!picture.rect().contains(x, y))
        return IsElementShown(state, n); // wide cells of the last columns lie beyond the picture
    const QRgb pixel = picture.pixel(x, y) & 0xFFFFFFu;
    Require(pixel == Gray || pixel == White, "a cell's bevel pixel is gray or white");
    return pixel == Gray;
}

void CheckHitTest(const DisplayState& state, int x, int y) {
    const int n = ElementAt(state.cellWidth, x, y);
    Require(n >= 0 && n <= ElementCount, "the hit test gives an element or none");
    if (n == 0)
        return;
    // The hit area is the cell's box moved one pixel right.
    const long long dx = static_cast<long long>(x) - HitAreaLeft;
    const long long left = static_cast<long long>(ElementColumn(n)) * state.cellWidth;
    Require(left <= dx && dx < left + state.cellWidth, "the point lies within the hit cell's columns");
    Require(ElementRowY(n) - HalfCellHeight <= y && y < ElementRowY(n) + HalfCellHeight,
            "the point lies within the hit cell's rows");
}

// The short form: its picture has its size, and a point is in the cell of the element it hits.
void CheckShortForm(const DisplayState& state, int x, int y) {
    ImageCanvas canvas(ShortTableWidth, ShortTableHeight);
    PaintShortTable(canvas, state);
    Require(canvas.Image().width() == ShortTableWidth && canvas.Image().height() == ShortTableHeight,
            "the short form's picture has its size");
    const int n = ShortElementAt(x, y);
    Require(n >= 0 && n <= ElementCount, "the short form's hit test gives an element or none");
    Require(n == 0 || ShortCellArea(n).Contains(x, y), "the point lies within the hit cell");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The canvas draws text, which needs a GUI application; off-screen, whatever the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static QGuiApplication application(qtArgc, *argv);
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputReader input{data, size};
    for (const bool throughRules : {true, false}) {
        const DisplayState state = StateOf(input, throughRules);
        ImageCanvas canvas(TableWidth, TableHeight);
        PaintTable(canvas, state);
        const QImage picture = canvas.Image();
        Require(picture.width() == TableWidth && picture.height() == TableHeight,
                "the picture has the table's size");
        for (int n = 1; n <= ElementCount; ++n)
            Require(LooksDrawn(picture, state, n) == IsElementShown(state, n),
                    "every element is drawn exactly when the rules show it");
        CheckHitTest(state, input.Int(12), input.Int(16));
        CheckShortForm(state, input.Int(12), input.Int(16));
    }
    return 0;
}
