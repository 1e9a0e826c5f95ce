// Speed of what the user waits for in the window: starting it (building every control, showing it
// and painting the table once) and selecting an element (the sheet's text and the isotope chart).

#include "app/MainWindow.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "platform/ImageCanvas.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <vector>

namespace {

using namespace ptable;

// Elements with every kind of isotope step: mixed with three records (H), pure (F), none (Tc),
// the most records (Sn), and one with a negative density and no isotopes (Rn).
const std::vector<std::int64_t> Samples = {1, 9, 43, 50, 86};

void BM_StartWindow(benchmark::State& bench) {
    for (auto _ : bench) {
        MainWindow window;
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&window);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    bench.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartWindow)->Unit(benchmark::kMillisecond);

// The core's share of a selection: the sheet lines and the chart on an off-screen picture.
void BM_BuildDetails(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        DetailSheet sheet = BuildDetailSheet(n);
        ImageCanvas chart(ChartWidth, ChartHeight);
        DrawIsotopeChart(n, chart, sheet.lines, u'.');
        benchmark::DoNotOptimize(chart.Image().constBits());
    }
}
BENCHMARK(BM_BuildDetails)->ArgName("element")->ArgsProduct({Samples})->Unit(benchmark::kMicrosecond);

// A whole selection in the window, with the heading, the sheet and the chart's view updated.
void BM_SelectElement(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    MainWindow window;
    window.show();
    QApplication::processEvents();
    for (auto _ : bench) {
        window.SelectElement(n);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SelectElement)->ArgName("element")->ArgsProduct({Samples})->Unit(benchmark::kMicrosecond);

} // namespace
