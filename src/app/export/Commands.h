#pragma once

#include <QStringList>

namespace ptable::exporttool {

// Every command takes its own arguments (the command name first, as QCommandLineParser expects),
// prints its result or one line of error, and returns the process exit status.
int RunTableCommand(const QStringList& arguments);
int RunListCommand(const QStringList& arguments);
int RunElementCommand(const QStringList& arguments);
int RunHandoutCommand(const QStringList& arguments);

} // namespace ptable::exporttool
