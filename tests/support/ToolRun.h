#pragma once

// Runs a program to its end, as the tests of the export tool do: no input, standard output and
// standard error captured as UTF-8.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ptable::fixtures {

struct ToolRun {
    int status = -1; // -1 when the program did not start, crashed or ran past a minute
    QString out;
    QString err;
};

inline ToolRun RunProgram(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

#ifdef PTABLE_EXPORT_TOOL
// The export tool of this build.
inline ToolRun Export(const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return RunProgram(QStringLiteral(PTABLE_EXPORT_TOOL), arguments, environment);
}
#endif

} // namespace ptable::fixtures
