#pragma once

// What a benchmark measures in a fresh process: the program runs itself as a child (RunAsChild in
// qt_bench_main.cpp), which prints its times as numbers on one line.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

// The `count` times the child started with `argument` printed, or none when it did not finish or
// printed fewer; then the benchmark is told why and stops.
inline std::vector<double>
ChildTimes(benchmark::State& bench, const QString& argument, std::size_t count,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {argument});
    if (!child.waitForFinished(120000)) {
        bench.SkipWithError("the child did not finish");
        return {};
    }
    std::istringstream printed(child.readAllStandardOutput().toStdString());
    std::vector<double> times(count);
    for (double& time : times)
        if (!(printed >> time)) {
            bench.SkipWithError("the child printed no times");
            return {};
        }
    return times;
}
