// Speed of one whole paint of the table into an off-screen picture, copied once as the view copies
// it, for every property (and the short form for two), beside the floor every paint pays: filling a picture
// of the table's size and copying it once. On screens of 1.25, 1.5 and 2 device pixels per pixel the
// paint and the floor are measured at that density, the picture of the view's size times the scale.
// The first paint of a process, which lays out every text and draws every cell afresh, is measured in a
// child process of its own; reading the element model, which that paint does once, is measured on its own.
//
// Run with --benchmark_enable_random_interleaving=true and repetitions, so that the floor and the
// paints share the machine's load.

#include "support/ChildTimes.h"

#include "data/ElementFacts.h"
#include "platform/ImageCanvas.h"
#include "platform/ScaledPicture.h"
#include "properties/DisplayRules.h"
#include "view/ShortTableGeometry.h"
#include "view/ShortTablePainter.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

using namespace ptable;

// The state the window has once shown, as the user reaches it by choosing the property.
DisplayState ShownState(Property property) {
    return ChooseProperty(DisplayState{}, property);
}

void PaintAndCopy(const DisplayState& state, QImage& screen) {
    ImageCanvas canvas(TableWidth, TableHeight);
    PaintTable(canvas, state);
    QPainter painter(&screen);
    painter.drawImage(0, 0, canvas.Image());
}

// Screens of 100, 125, 150 and 200 % : the scale as the benchmark's argument, in percent.
qreal ScaleOf(std::int64_t percent) {
    return static_cast<qreal>(percent) / 100.0;
}

// A picture of the table's size at the scale, as the view's picture and the window's backing store are.
QImage ScaledImage(qreal scale) {
    QImage image(static_cast<int>(std::ceil(TableWidth * scale)),
                 static_cast<int>(std::ceil(TableHeight * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

// The floor at a scale: a picture of as many device pixels as the scaled table, filled and copied
// once pixel for pixel.
void BM_FillAndCopyFloor(benchmark::State& bench) {
    const qreal scale = ScaleOf(bench.range(0));
    const QSize size = ScaledImage(scale).size();
    QImage screen(size, QImage::Format_RGB32);
    for (auto _ : bench) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&screen);
        painter.drawImage(0, 0, picture);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_FillAndCopyFloor)
    ->ArgName("scale_percent")
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

void BM_PaintTable(benchmark::State& bench) {
    const DisplayState state = ShownState(static_cast<Property>(bench.range(0)));
    QImage screen(TableWidth, TableHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        PaintAndCopy(state, screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PaintTable)
    ->ArgName("property")
    ->DenseRange(0, PropertyCount - 1)
    ->Unit(benchmark::kMicrosecond);

// The view's paint on a scaled screen: the picture at the screen's density (PaintScaledPicture, as
// TableView::RenderTable makes it) copied once as the view copies it (DrawPicture): the first property,
// density, the physical state (whose legend is drawn every time) and none (cells under a clear brush).
void BM_PaintTableScaled(benchmark::State& bench) {
    const qreal scale = ScaleOf(bench.range(0));
    const DisplayState state = ShownState(static_cast<Property>(bench.range(1)));
    QImage screen = ScaledImage(scale);
    for (auto _ : bench) {
        const QImage picture = PaintScaledPicture(TableWidth, TableHeight, scale,
                                                  [&state](Canvas& canvas) { PaintTable(canvas, state); });
        QPainter painter(&screen);
        DrawPicture(painter, picture);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PaintTableScaled)
    ->ArgNames({"scale_percent", "property"})
    ->ArgsProduct({{125, 150, 200},
                   {static_cast<std::int64_t>(Property::Oxide), static_cast<std::int64_t>(Property::Density),
                    static_cast<std::int64_t>(Property::PhysicalState),
                    static_cast<std::int64_t>(Property::None)}})
    ->Unit(benchmark::kMicrosecond);

// The short form's paint, which draws every cell with its four texts afresh, beside the long
// table's of the same property.
void BM_PaintShortTable(benchmark::State& bench) {
    const DisplayState state = ShownState(static_cast<Property>(bench.range(0)));
    QImage screen(ShortTableWidth, ShortTableHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        ImageCanvas canvas(ShortTableWidth, ShortTableHeight);
        PaintShortTable(canvas, state);
        QPainter painter(&screen);
        painter.drawImage(0, 0, canvas.Image());
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PaintShortTable)->ArgName("property")->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

// Reading every element from the built-in lists into the model, which the first paint of a
// process does once.
void BM_ReadElementFacts(benchmark::State& bench) {
    for (auto _ : bench) {
        const auto facts =
            std::make_unique<ElementFactTable>(ReadElementFacts(NameList(), DataList(), IsotopeList()));
        benchmark::DoNotOptimize(facts.get());
    }
}
BENCHMARK(BM_ReadElementFacts)->Unit(benchmark::kMicrosecond);

double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The first paint of a process (property 0, as the window starts): the child paints once and prints
// its wall and CPU time; the iteration's time is the child's wall time.
void BM_FirstPaintInProcess(benchmark::State& bench) {
    double cpuMs = 0;
    for (auto _ : bench) {
        const std::vector<double> times = ChildTimes(bench, QStringLiteral("--first-paint"), 2);
        if (times.empty())
            return;
        bench.SetIterationTime(times[0] / 1e3);
        cpuMs += times[1];
    }
    bench.counters["child_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstPaintInProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

} // namespace

// In the child: one paint, timed, then the process ends.
bool RunAsChild(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--first-paint") != 0)
        return false;
    QImage screen(TableWidth, TableHeight, QImage::Format_RGB32);
    const DisplayState state = ShownState(Property::Oxide);
    const double cpuBefore = ProcessCpuMilliseconds();
    const auto before = std::chrono::steady_clock::now();
    PaintAndCopy(state, screen);
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    std::printf("%f %f\n", wallMs, ProcessCpuMilliseconds() - cpuBefore);
    return true;
}
