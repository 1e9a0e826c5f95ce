// periodic-table-export: writes what the program shows (the coloured table, an element's sheet and
// isotope chart, the handout, the built-in lists) to files or standard output, through the window's
// own code.

#include "app/export/ExportTool.h"
#include "app/files/Console.h"

#include <QGuiApplication>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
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

// The variables by which Qt would scale what is drawn or the size of its type: the tool's pictures
// are the same whatever the environment says.
constexpr std::array<const char*, 6> ScalingVariables = {
    "QT_SCALE_FACTOR",           "QT_FONT_DPI",         "QT_SCREEN_SCALE_FACTORS",
    "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY",
};

// An environment variable as it was, to be put back.
class SavedVariable {
public:
    explicit SavedVariable(const char* name)
        : name_(name) {
        if (const char* value = std::getenv(name))
            value_ = value;
    }
    ~SavedVariable() {
        if (value_)
            ::setenv(name_, value_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

    const std::optional<std::string>& Value() const { return value_; }

private:
    const char* name_;
    std::optional<std::string> value_;
};

// While Qt starts: its word that no runtime folder could be made is dropped, as the tool needs none.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("QStandardPaths:")))
        ptable::exporttool::QuietMessages(type, context, message);
}

// Starts the GUI application without a runtime folder. Qt looks for one as it starts (for a file
// that marks a sandbox) and, when XDG_RUNTIME_DIR names none of the user's, makes one in the
// temporary folder, or prints that it could not. The tool needs none and writes nothing but its
// output, so while Qt starts, a missing XDG_RUNTIME_DIR is dropped and the temporary folder named is
// one in which nothing can be made: the tool's own program file.
std::unique_ptr<QCoreApplication> StartGuiApplication(int& argc, char** argv) {
    const SavedVariable runtime("XDG_RUNTIME_DIR");
    const SavedVariable temporary("TMPDIR");
    struct stat folder {};
    const bool usable = runtime.Value() && ::stat(runtime.Value()->c_str(), &folder) == 0 &&
                        S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid() &&
                        (folder.st_mode & 07777) == 0700;
    if (!usable) {
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("TMPDIR", "/proc/self/exe", 1);
    }
    const QtMessageHandler previous = qInstallMessageHandler(&StartupMessages);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}

} // namespace

int main(int argc, char** argv) {
    using namespace ptable;
    using namespace ptable::exporttool;
    HoldClosedStandardStreams();
    // A write beyond a file-size limit fails with EFBIG, and one to a pipe whose reader has gone
    // with EPIPE; both are reported, instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // The tool draws off-screen and needs no display, whatever platform the environment names.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char* variable : ScalingVariables)
        unsetenv(variable);
    qInstallMessageHandler(&QuietMessages);

    QByteArrayList arguments;
    for (int k = 1; k < argc; ++k)
        arguments.append(QByteArray(argv[k]));
    // The arguments are the tool's own: Qt gets the program's name alone, so none of its options
    // (-platform, -display, -style, -reverse) is taken out of them or acted upon. Only a command that
    // draws a picture starts a GUI application (the font database, the paint engine).
    int qtArgc = 1;
    std::unique_ptr<QCoreApplication> app;
    try {
        app = DrawsPicture(arguments) ? StartGuiApplication(qtArgc, argv)
                                      : std::make_unique<QCoreApplication>(qtArgc, argv);
    } catch (const std::bad_alloc&) {
        PrintError(QStringLiteral("out of memory"));
        return ExitFailure;
    }
    return RunExportTool(arguments);
}
