// Shared main of the benchmark programs: they draw with Qt, and widgets need an application.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

// A benchmark program may run itself as a child for what needs a fresh process; this does the
// child's work and gives true when the arguments ask for it. Weak: a program with no child leaves it out.
__attribute__((weak)) bool RunAsChild(int argc, char** argv);

int main(int argc, char** argv) {
    // Off-screen unless the caller asks for a real display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (RunAsChild && RunAsChild(argc, argv))
        return 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
