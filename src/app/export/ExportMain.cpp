// periodic-table-export: writes what the program shows (the coloured table, an element's sheet and
// isotope chart, the handout, the built-in lists) to files or standard output, through the window's
// own code.

#include "app/export/ExportTool.h"

#include <QGuiApplication>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// A standard stream the tool was started without keeps its number taken by a descriptor that
// refuses writes ("Bad file descriptor"): otherwise the next file the process opens (one of Qt's)
// would get that number, and the output meant for the stream would go into it.
void HoldClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(stream, F_GETFD) == -1 && errno == EBADF)
            // The lowest free number is the stream's: the ones below it are open.
            ::open("/", O_RDONLY | O_DIRECTORY);
}

} // namespace

int main(int argc, char** argv) {
    using namespace ptable::exporttool;
    HoldClosedStandardStreams();
    // A write beyond a file-size limit fails with EFBIG and is reported, instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    // The tool draws off-screen and needs no display, whatever platform the environment names.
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
