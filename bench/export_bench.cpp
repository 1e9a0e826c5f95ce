// The export tool's whole commands as a user runs them, each a new process: the twenty-page handout
// beside one PNG of the table, and one SVG and one PDF of it. Real time counts: the work is in the
// child process, which the parent's CPU time does not see; its CPU time is reported as a counter.

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// The CPU time, user and system, of every finished child of this process so far, in seconds.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunTool(benchmark::State& bench, const QStringList& command, const QString& fileName) {
    QTemporaryDir dir;
    const QStringList arguments = command + QStringList{QStringLiteral("--output"), dir.filePath(fileName)};
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : bench) {
        QProcess process;
        process.start(QStringLiteral(PTABLE_EXPORT_TOOL), arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            bench.SkipWithError("the export tool failed");
            return;
        }
    }
    bench.counters["child_cpu_s"] =
        benchmark::Counter(ChildrenCpuSeconds() - cpuBefore, benchmark::Counter::kAvgIterations);
}

void BM_HandoutPdf(benchmark::State& bench) {
    RunTool(bench, {QStringLiteral("handout")}, QStringLiteral("handout.pdf"));
}
void BM_TablePng(benchmark::State& bench) {
    RunTool(bench, {QStringLiteral("table")}, QStringLiteral("table.png"));
}
void BM_TableSvg(benchmark::State& bench) {
    RunTool(bench, {QStringLiteral("table")}, QStringLiteral("table.svg"));
}
void BM_TablePdf(benchmark::State& bench) {
    RunTool(bench, {QStringLiteral("table")}, QStringLiteral("table.pdf"));
}

BENCHMARK(BM_HandoutPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TablePng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TableSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TablePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
