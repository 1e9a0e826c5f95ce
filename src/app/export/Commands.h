#pragma once

#include <QRectF>
#include <QSizeF>
#include <QStringList>

namespace ptable::exporttool {

// Every command takes its own arguments (the command name first, as QCommandLineParser expects),
// prints its result or one line of error, and returns the process exit status.
int RunTableCommand(const QStringList& arguments);
int RunListCommand(const QStringList& arguments);
int RunElementCommand(const QStringList& arguments);
int RunHandoutCommand(const QStringList& arguments);
int RunDataCommand(const QStringList& arguments);

// The area of a handout's page of `page` points in which its table is placed: inside the margins,
// below the title and above the footer.
QRectF HandoutTableArea(QSizeF page);

} // namespace ptable::exporttool
