// periodic-table-export: writes what the program shows (the coloured table, an element's sheet and
// isotope chart, the built-in lists) to files or standard output, through the window's own code.

#include "app/export/CommandLine.h"
#include "app/export/Commands.h"

#include "app/AppIdentity.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

using namespace ptable::exporttool;

struct Command {
    std::string_view name;
    int (*run)(const QStringList&);
    const char* summary;
};

constexpr std::array<Command, 4> Commands = {{
    {"table", &RunTableCommand,
     "table [--property N[,N...]|all] [--hide ITEMS] [--history YEAR] [--temperature T] [--page PAPER] "
     "[--scale N] --output FILE.png|svg|pdf"},
    {"element", &RunElementCommand, "element N [--chart FILE.png|svg|pdf [--page PAPER] [--scale N]]"},
    {"handout", &RunHandoutCommand, "handout [--page PAPER] [--temperature T] --output FILE.pdf"},
    {"list", &RunListCommand, "list captions|names|data|isotopes"},
}};

// Qt's own debug output and warnings (a missing runtime folder, font fallbacks) are no concern of
// the tool's user and would mix with its one-line errors; critical and fatal messages still show.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void PrintUsage() {
    std::fputs("Usage: periodic-table-export COMMAND [OPTIONS]\n\nCommands:\n", stdout);
    for (const Command& c : Commands)
        std::printf("  %s\n", c.summary);
    std::fputs("\nperiodic-table-export COMMAND --help describes a command's options.\n", stdout);
}

// Only a command that draws a picture starts a GUI application (the font database, the paint
// engine); one that prints text needs the core alone. An element's sheet comes with a picture
// only when --chart is given, in whatever spelling.
bool DrawsPicture(int argc, char** argv) {
    if (argc < 2)
        return false;
    const std::string_view command = argv[1];
    if (command == "table" || command == "handout")
        return true;
    if (command != "element")
        return false;
    for (int i = 2; i < argc; ++i)
        if (std::string_view(argv[i]).find("chart") != std::string_view::npos)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // The tool draws off-screen and needs no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(&QuietMessages);
    const std::unique_ptr<QCoreApplication> app = DrawsPicture(argc, argv)
                                                      ? std::make_unique<QGuiApplication>(argc, argv)
                                                      : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ptable::ProgramVersion));

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        PrintError(QStringLiteral("no command given (see --help)"));
        return ExitUsage;
    }
    const QString& name = arguments.at(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        PrintUsage();
        return ExitOk;
    }
    if (name == QLatin1String("--version")) {
        QCommandLineParser parser;
        parser.addVersionOption();
        parser.showVersion(); // prints "periodic-table-export VERSION" and exits with status 0
    }
    for (const Command& c : Commands) {
        if (name == QLatin1String(c.name.data(), static_cast<qsizetype>(c.name.size())))
            return c.run(arguments.mid(1));
    }
    PrintError(QStringLiteral("unknown command '%1' (see --help)").arg(name));
    return ExitUsage;
}
