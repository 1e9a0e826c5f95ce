// periodic-table-export: writes what the program shows (the coloured table, an element's sheet and
// isotope chart, the handout, the built-in lists) to files or standard output, through the window's
// own code.

#include "app/export/ExportTool.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    using namespace ptable::exporttool;
    // The tool draws off-screen and needs no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(&QuietMessages);

    QByteArrayList arguments;
    for (int k = 1; k < argc; ++k)
        arguments.append(QByteArray(argv[k]));
    // The arguments are the tool's own: Qt gets the program's name alone, so none of its options
    // (-platform, -display, -style, -reverse) is taken out of them or acted upon. Only a command that
    // draws a picture starts a GUI application (the font database, the paint engine).
    int qtArgc = 1;
    const std::unique_ptr<QCoreApplication> app = DrawsPicture(arguments)
                                                      ? std::make_unique<QGuiApplication>(qtArgc, argv)
                                                      : std::make_unique<QCoreApplication>(qtArgc, argv);
    return RunExportTool(arguments);
}
