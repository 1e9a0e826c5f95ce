// Speed of one whole paint of the table into an off-screen picture, beside the floor every paint
// pays: filling a picture of the table's size and copying it once.

#include "platform/ImageCanvas.h"
#include "properties/DisplayState.h"
#include "view/TablePainter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace ptable;

constexpr int TableWidth = 889;
constexpr int TableHeight = 410;

// The state the window has once shown: narrow cells, every filter on.
DisplayState ShownState(Property property) {
    DisplayState s;
    s.property = property;
    s.cellWidth = 40;
    s.showLightMetals = s.showMetals = s.showNonmetals = s.showHalogens = s.showNobleGases = true;
    s.showMainGroups = s.showSubgroups = s.showLanthanoids = s.showActinoids = true;
    return s;
}

void BM_FillAndCopyBaseline(benchmark::State& bench) {
    QImage screen(TableWidth, TableHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        QImage picture(TableWidth, TableHeight, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&screen);
        painter.drawImage(0, 0, picture);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_FillAndCopyBaseline)->Unit(benchmark::kMicrosecond);

void BM_PaintTable(benchmark::State& bench) {
    const DisplayState state = ShownState(static_cast<Property>(bench.range(0)));
    QImage screen(TableWidth, TableHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        ImageCanvas canvas(TableWidth, TableHeight);
        PaintTable(canvas, state);
        QPainter painter(&screen);
        painter.drawImage(0, 0, canvas.Image());
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PaintTable)
    ->ArgName("property")
    ->Arg(static_cast<int>(Property::Oxide))
    ->Arg(static_cast<int>(Property::Density))
    ->Arg(static_cast<int>(Property::PhysicalState))
    ->Arg(static_cast<int>(Property::None))
    ->Unit(benchmark::kMicrosecond);

} // namespace
