#include "app/export/ExportTool.h"

#include "app/AppIdentity.h"
#include "app/export/CommandLine.h"
#include "app/export/Commands.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <cstdio>
#include <string_view>

namespace ptable::exporttool {

namespace {

struct Command {
    std::string_view name;
    int (*run)(const QStringList&);
    const char* summary;
};

constexpr std::array<Command, 5> Commands = {{
    {"table", &RunTableCommand,
     "table [--property N[,N...]|all] [--hide ITEMS] [--history YEAR] [--temperature T] [--page PAPER] "
     "[--scale N] --output FILE.png|svg|pdf|-"},
    {"element", &RunElementCommand, "element N [--chart FILE.png|svg|pdf [--page PAPER] [--scale N]]"},
    {"handout", &RunHandoutCommand, "handout [--page PAPER] [--temperature T] --output FILE.pdf"},
    {"list", &RunListCommand, "list captions|names|data|isotopes"},
    {"data", &RunDataCommand, "data --format csv|json [--output FILE|-]"},
}};

int PrintUsage() {
    PrintLine(QStringLiteral("Usage: %1 COMMAND [OPTIONS]\n\nCommands:").arg(QLatin1String(ToolName)));
    for (const Command& c : Commands)
        PrintLine(QStringLiteral("  ") + QLatin1String(c.summary));
    PrintLine(
        QStringLiteral("\n%1 COMMAND --help describes a command's options.").arg(QLatin1String(ToolName)));
    return FinishOutput();
}

} // namespace

int RunExportTool(const QByteArrayList& arguments) {
    QStringList texts;
    for (const QByteArray& argument : arguments) {
        // A file name or number that does not decode would be used as something else than was typed.
        const QString text = QFile::decodeName(argument);
        if (QFile::encodeName(text) != argument) {
            PrintError(
                QStringLiteral("argument %1 is not valid UTF-8: '%2'").arg(texts.size() + 1).arg(text));
            return ExitUsage;
        }
        texts.append(text);
    }
    if (texts.isEmpty()) {
        PrintError(QStringLiteral("no command given (see --help)"));
        return ExitUsage;
    }
    const QString& name = texts.front();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help"))
        return PrintUsage();
    if (name == QLatin1String("--version")) {
        PrintLine(QStringLiteral("%1 %2").arg(QLatin1String(ToolName), QLatin1String(ProgramVersion)));
        return FinishOutput();
    }
    for (const Command& c : Commands) {
        if (name == QLatin1String(c.name.data(), static_cast<qsizetype>(c.name.size())))
            return c.run(texts);
    }
    PrintError(QStringLiteral("unknown command '%1' (see --help)").arg(name));
    return ExitUsage;
}

bool DrawsPicture(const QByteArrayList& arguments) {
    if (arguments.isEmpty())
        return false;
    const QByteArray& command = arguments.front();
    if (command == "table" || command == "handout")
        return true;
    if (command != "element")
        return false;
    for (const QByteArray& argument : arguments)
        if (argument.contains("chart"))
            return true;
    return false;
}

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace ptable::exporttool
