// Speed of the export tool as a user runs it: one picture of the table as PNG, SVG and PDF, the
// twenty properties' pictures in one run (`--property all`), the twenty-page handout, and a list
// printed as text. Each iteration runs the tool once and waits for it; the time is wall time, and
// the tool's own CPU time is a counter.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunTool(benchmark::State& bench, const QStringList& arguments) {
    const double cpuBefore = ChildrenCpuSeconds();
    for (auto _ : bench) {
        QProcess tool;
        tool.setStandardOutputFile(QProcess::nullDevice());
        tool.start(QStringLiteral(PTABLE_EXPORT_TOOL), arguments);
        if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit ||
            tool.exitCode() != 0) {
            bench.SkipWithError("the export tool failed");
            return;
        }
    }
    bench.counters["tool_cpu_ms"] =
        benchmark::Counter((ChildrenCpuSeconds() - cpuBefore) * 1e3, benchmark::Counter::kAvgIterations);
}

// The command with --output naming a file of that name in a scratch folder.
void RunToolWriting(benchmark::State& bench, QStringList command, const QString& fileName) {
    const QTemporaryDir folder;
    command << QStringLiteral("--output") << folder.filePath(fileName);
    RunTool(bench, command);
}

void BM_ExportOneTable(benchmark::State& bench) {
    RunToolWriting(bench, {QStringLiteral("table")}, QStringLiteral("table.png"));
}
BENCHMARK(BM_ExportOneTable)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportOneTableSvg(benchmark::State& bench) {
    RunToolWriting(bench, {QStringLiteral("table")}, QStringLiteral("table.svg"));
}
BENCHMARK(BM_ExportOneTableSvg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportOneTablePdf(benchmark::State& bench) {
    RunToolWriting(bench, {QStringLiteral("table")}, QStringLiteral("table.pdf"));
}
BENCHMARK(BM_ExportOneTablePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportHandout(benchmark::State& bench) {
    RunToolWriting(bench, {QStringLiteral("handout")}, QStringLiteral("handout.pdf"));
}
BENCHMARK(BM_ExportHandout)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportTwentyTablesInOneRun(benchmark::State& bench) {
    RunToolWriting(bench, {QStringLiteral("table"), QStringLiteral("--property"), QStringLiteral("all")},
                   QStringLiteral("table-%d.png"));
}
BENCHMARK(BM_ExportTwentyTablesInOneRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportList(benchmark::State& bench) {
    RunTool(bench, {QStringLiteral("list"), QStringLiteral("names")});
}
BENCHMARK(BM_ExportList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
