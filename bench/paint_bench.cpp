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
DisplayState ShownState(TPropertyKind property) {
    DisplayState s;
    s.SelectedProperty = property;
    s.CellWidth = 40;
    s.ShowLightMetals = s.ShowMetals = s.ShowNonmetals = s.ShowHalogens = s.ShowNobleGases = true;
    s.ShowMainGroups = s.ShowSubgroups = s.ShowLanthanoids = s.ShowActinoids = true;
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
    const DisplayState state = ShownState(static_cast<TPropertyKind>(bench.range(0)));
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
    ->Arg(static_cast<int>(TPropertyKind::pkOxide))
    ->Arg(static_cast<int>(TPropertyKind::pkDensity))
    ->Arg(static_cast<int>(TPropertyKind::pkPhysicalState))
    ->Arg(static_cast<int>(TPropertyKind::pkNone))
    ->Unit(benchmark::kMicrosecond);

} // namespace
