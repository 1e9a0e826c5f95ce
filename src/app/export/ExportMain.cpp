// periodic-table-export: writes what the program shows (the coloured table, an element's sheet and
// isotope chart, the built-in lists) to files or standard output, through the window's own code.

#include "app/export/ExportTool.h"

#include <QGuiApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    // The tool draws off-screen and needs no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(&ptable::exporttool::QuietMessages);
    // The arguments are the tool's own: Qt gets the program's name alone, so none of its options
    // (-platform, -display, -style, -reverse) is taken out of them or acted upon.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    QByteArrayList arguments;
    for (int k = 1; k < argc; ++k)
        arguments.append(QByteArray(argv[k]));
    return ptable::exporttool::RunExportTool(arguments);
}
