// Speed of what the user waits for in the window: starting it (building every control, showing it
// and painting the table once), selecting an element (the sheet's text and the isotope chart),
// one element directly and every element by a press through the event loop, and choosing a
// property on screens of 1, 1.25, 1.5 and 2 device pixels per pixel (each in a child process, as
// Qt takes the scale when the application starts).

#include "support/ChildTimes.h"

#include "app/MainWindow.h"
#include "app/TableView.h"
#include "data/ElementTable.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "platform/ImageCanvas.h"
#include "properties/Property.h"
#include "view/TableGeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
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
        ImageCanvas chart(ChartWidth, ChartHeight);
        DetailSheet sheet = DescribeElement(n, chart);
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

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// Every element pressed in turn, 1 to 118, each press posted to the table and the event loop run
// until the window has shown the selection. Among them are the presses whose sheet gains or loses
// its scroll bar. Besides the time of all 118, the slowest element's median press in wall and in
// CPU time (the machine's load stretches the wall time alone).
void BM_PressEveryElement(benchmark::State& bench) {
    MainWindow window;
    window.show();
    QApplication::processEvents();
    TableView* table = window.Table();
    const int cellWidth = window.State().cellWidth;
    std::array<std::vector<double>, ElementCount + 1> wallMs;
    std::array<std::vector<double>, ElementCount + 1> cpuMs;
    for (auto _ : bench) {
        for (int n = 1; n <= ElementCount; ++n) {
            const QPointF at(HitAreaLeft + ElementColumn(n) * cellWidth + cellWidth / 2, ElementRowY(n));
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMilliseconds();
            QApplication::postEvent(table,
                                    new QMouseEvent(QEvent::MouseButtonPress, at, table->mapToGlobal(at),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QApplication::processEvents();
            const auto index = static_cast<std::size_t>(n);
            cpuMs[index].push_back(ThreadCpuMilliseconds() - cpuStart);
            wallMs[index].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    const auto slowest = [](std::array<std::vector<double>, ElementCount + 1>& times) {
        std::pair<double, int> worst{0.0, 0};
        for (int n = 1; n <= ElementCount; ++n)
            worst = std::max(worst, std::pair{Median(times[static_cast<std::size_t>(n)]), n});
        return worst;
    };
    const auto [slowestWall, wallElement] = slowest(wallMs);
    const auto [slowestCpu, cpuElement] = slowest(cpuMs);
    bench.counters["slowest_wall_ms"] = slowestWall;
    bench.counters["slowest_wall_element"] = wallElement;
    bench.counters["slowest_cpu_ms"] = slowestCpu;
    bench.counters["slowest_cpu_element"] = cpuElement;
}
BENCHMARK(BM_PressEveryElement)->Unit(benchmark::kMillisecond);

// Every property chosen in turn through its selector item, with the event loop run until the
// window has painted it, three times round, from a window left idle for a second after it showed,
// as a user's first choice comes. The first round is the process's first choice of each property;
// the child prints the median and the slowest CPU time of a choice in the later rounds, then those
// of the first, then the CPU time of the idle second (what the window did while it waited).
void BM_ChoosePropertyScaled(benchmark::State& bench) {
    const QString scale = QString::number(static_cast<double>(bench.range(0)) / 100.0);
    double slowestMs = 0;
    double firstMs = 0;
    double slowestFirstMs = 0;
    double idleMs = 0;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    for (auto _ : bench) {
        const std::vector<double> times =
            ChildTimes(bench, QStringLiteral("--choose-properties"), 5, environment);
        if (times.empty())
            return;
        bench.SetIterationTime(times[0] / 1e3);
        slowestMs = std::max(slowestMs, times[1]);
        firstMs += times[2];
        slowestFirstMs = std::max(slowestFirstMs, times[3]);
        idleMs += times[4];
    }
    bench.counters["slowest_cpu_ms"] = slowestMs;
    bench.counters["first_round_cpu_ms"] = benchmark::Counter(firstMs, benchmark::Counter::kAvgIterations);
    bench.counters["slowest_first_cpu_ms"] = slowestFirstMs;
    bench.counters["idle_cpu_ms"] = benchmark::Counter(idleMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChoosePropertyScaled)
    ->ArgName("scale_percent")
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

// In the child: the property choices, timed in CPU, then the process ends.
bool RunAsChild(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--choose-properties") != 0)
        return false;
    MainWindow window;
    window.show();
    QApplication::processEvents();
    const double idleStart = ThreadCpuMilliseconds();
    QEventLoop idle;
    QTimer::singleShot(std::chrono::seconds(1), &idle, &QEventLoop::quit);
    idle.exec();
    const double idleMs = ThreadCpuMilliseconds() - idleStart;
    constexpr int Rounds = 3;
    std::vector<double> firstMs;
    std::vector<double> laterMs;
    for (int round = 0; round < Rounds; ++round)
        for (int p = 0; p < PropertyCount; ++p) {
            const double cpuStart = ThreadCpuMilliseconds();
            window.PropertyButton(p)->click();
            QApplication::processEvents();
            const double ms = ThreadCpuMilliseconds() - cpuStart;
            (round == 0 ? firstMs : laterMs).push_back(ms);
        }
    const double slowestMs = *std::max_element(laterMs.begin(), laterMs.end());
    const double slowestFirstMs = *std::max_element(firstMs.begin(), firstMs.end());
    std::printf("%f %f %f %f %f\n", Median(laterMs), slowestMs, Median(firstMs), slowestFirstMs, idleMs);
    return true;
}
