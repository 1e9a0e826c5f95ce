// The image canvas copies the cells, legends and headings it has drawn before, at one device pixel
// per pixel and at a screen's density: every paint must come out pixel for pixel as a paint that
// draws each of them, whatever was painted before it in the process.

#include "platform/ImageCanvas.h"
#include "platform/ScaledPicture.h"
#include "platform/VectorCanvas.h"
#include "properties/DisplayRules.h"
#include "view/ShortTableGeometry.h"
#include "view/ShortTablePainter.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace ptable {
namespace {

// The same canvas without kept areas: every cell is drawn. (The qualified name reaches past
// ImageCanvas's private base.)
class DrawingCanvas : public ImageCanvas {
public:
    using ImageCanvas::ImageCanvas;
    ptable::KeptAreas* Kept() override { return nullptr; }
};

template <typename CanvasType> QImage Paint(const DisplayState& state) {
    CanvasType canvas(TableWidth, TableHeight);
    PaintTable(canvas, state);
    return canvas.Image();
}

// Every property, shown as the window shows it, and the states whose cells differ most: wide cells
// before the window is shown, hidden kinds and positions (blank neighbours), history mode, the
// physical state at several temperatures, no property at all (cells under a clear brush) and every
// property in the contrast palette (the same fills under other marks and text colours).
std::vector<DisplayState> States() {
    std::vector<DisplayState> states;
    for (int p = 0; p < PropertyCount; ++p)
        states.push_back(ChooseProperty(DisplayState{}, static_cast<Property>(p)));
    states.push_back(DisplayState{});
    DisplayState wide = DisplayState{};
    wide.property = Property::Density;
    wide = ApplyFilterTicks(wide, TicksOf(ChooseProperty(DisplayState{}, Property::Density)));
    states.push_back(wide);
    // Hidden metals and subgroups; hidden nonmetals, or history mode before hydrogen's discovery, so
    // that another element's cell is the first drawn, whose outline stays black.
    struct Hiding {
        std::vector<std::size_t> items;
        int year;
    };
    for (const Property p : {Property::Oxide, Property::None, Property::PhysicalState})
        for (const Hiding& hiding : {Hiding{{1, 6}, 1850}, Hiding{{2}, 2008}, Hiding{{}, 1700}}) {
            FilterTicks ticks = TicksOf(ChooseProperty(DisplayState{}, p));
            for (const std::size_t item : hiding.items)
                ticks[item] = false;
            ticks[static_cast<std::size_t>(FilterItemIndex(FilterItem::History))] = true;
            states.push_back(
                TakeSpinValues(ApplyFilterTicks(ChooseProperty(DisplayState{}, p), ticks), hiding.year, 20));
        }
    for (const int temperature : {-273, 20, 500, 1000, 20})
        states.push_back(
            TakeSpinValues(ChooseProperty(DisplayState{}, Property::PhysicalState), 1700, temperature));
    for (int p = 0; p < PropertyCount; ++p)
        states.push_back(
            ChooseProperty(ChoosePalette(DisplayState{}, ColourPalette::Contrast), static_cast<Property>(p)));
    return states;
}

// The picture PaintScaledPicture makes, drawn through the vector canvas alone: nothing kept.
QImage PaintDrawingEverything(const DisplayState& state, qreal scale) {
    QImage picture(static_cast<int>(std::ceil(TableWidth * scale)),
                   static_cast<int>(std::ceil(TableHeight * scale)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    VectorCanvas canvas(painter, TableWidth, TableHeight);
    PaintTable(canvas, state);
    painter.end();
    return picture;
}

TEST(KeptCellsTest, PaintsFromKeptCellsEqualPaintsThatDrawEveryCell) {
    const std::vector<DisplayState> states = States();
    // Twice round, so that the second paint of each state copies what the first kept, after the
    // others have kept theirs.
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < states.size(); ++i)
            EXPECT_EQ(Paint<ImageCanvas>(states[i]), Paint<DrawingCanvas>(states[i]))
                << "state " << i << " round " << round;
}

// The short form begins with the same legend.
TEST(KeptCellsTest, ShortFormFromKeptLegendsEqualsItsDrawing) {
    for (int round = 0; round < 2; ++round)
        for (const Property p : {Property::Oxide, Property::Density, Property::PhysicalState}) {
            const DisplayState state = ChooseProperty(DisplayState{}, p);
            ImageCanvas kept(ShortTableWidth, ShortTableHeight);
            PaintShortTable(kept, state);
            DrawingCanvas drawn(ShortTableWidth, ShortTableHeight);
            PaintShortTable(drawn, state);
            EXPECT_EQ(kept.Image(), drawn.Image())
                << "property " << static_cast<int>(p) << " round " << round;
        }
}

// At a screen's density the kept areas are whole device pixels; at a fractional scale too a copy
// lands on the pixels the drawing covers.
TEST(KeptCellsTest, ScaledPaintsFromKeptAreasEqualPaintsThatDrawEverything) {
    const std::vector<DisplayState> states = States();
    for (const qreal scale : {1.1, 1.25, 1.5, 1.75, 2.0, 3.0})
        for (int round = 0; round < 2; ++round)
            for (std::size_t i = 0; i < states.size(); ++i) {
                const QImage kept = PaintScaledPicture(
                    TableWidth, TableHeight, scale, [&](Canvas& canvas) { PaintTable(canvas, states[i]); });
                EXPECT_EQ(kept, PaintDrawingEverything(states[i], scale))
                    << "scale " << scale << " state " << i << " round " << round;
            }
}

} // namespace
} // namespace ptable
