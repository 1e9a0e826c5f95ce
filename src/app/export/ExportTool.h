#pragma once

#include <QByteArrayList>
#include <QtGlobal>

namespace ptable::exporttool {

// The export tool's whole run over its arguments as the process got them (the command first, the
// program's name left out): checks that they are text, picks the command and gives the exit status.
// Needs the application DrawsPicture asks for; the arguments are the tool's own and are never shown to Qt.
int RunExportTool(const QByteArrayList& arguments);

// Whether the run draws a picture and so needs a QGuiApplication: the table and the handout do, and
// an element's sheet when --chart is given, in whatever spelling; a run that prints text needs a
// QCoreApplication alone.
bool DrawsPicture(const QByteArrayList& arguments);

// Hides Qt's debug output and warnings (font fallbacks), which are no concern of the tool's user and
// would mix with its one-line errors; critical messages still show, a fatal one is one line of the
// tool's and status 1.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace ptable::exporttool
