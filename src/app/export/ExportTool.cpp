#include "app/export/ExportTool.h"

#include "app/AppIdentity.h"
#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/files/Console.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

namespace ptable::exporttool {

namespace {

QString AsTyped(const QString& text) {
    return text;
}

int PrintUsage() {
    PrintLine(QStringLiteral("Usage: %1 COMMAND [OPTIONS]\n\nCommands:").arg(QLatin1String(ToolName)));
    for (Command (*const make)() : CommandList)
        PrintLine(QStringLiteral("  ") + UsageLine(make(), {&AsTyped, &AsTyped}));
    PrintLine(
        QStringLiteral("\n%1 COMMAND --help describes a command's options.").arg(QLatin1String(ToolName)));
    return FinishOutput();
}

} // namespace

std::optional<Command> CommandNamed(const QString& name) {
    for (Command (*const make)() : CommandList) {
        Command command = make();
        if (command.name == name)
            return command;
    }
    return std::nullopt;
}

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
    PreferLanguageOf(texts);
    if (const std::optional<Command> command = CommandNamed(name)) {
        // Qt's writers throw when memory runs out; the files being written are dropped on the way
        // out, so an existing file stays as it was.
        try {
            return RunCommand(*command, texts);
        } catch (const std::bad_alloc&) {
            PrintError(QStringLiteral("out of memory"));
            return ExitFailure;
        }
    }
    PrintError(QStringLiteral("unknown command '%1' (see --help)").arg(name));
    return ExitUsage;
}

bool DrawsPicture(const QByteArrayList& arguments) {
    if (arguments.isEmpty())
        return false;
    const std::optional<Command> command = CommandNamed(QFile::decodeName(arguments.front()));
    if (!command || command->drawing == Drawing::Never)
        return false;
    if (command->drawing == Drawing::Always)
        return true;
    // The option in whatever spelling: "--chart", "-chart", "--chart=FILE".
    for (const CommandOption& option : command->options)
        if (option.writesPicture &&
            std::any_of(arguments.begin(), arguments.end(),
                        [&option](const QByteArray& a) { return a.contains(option.name.toUtf8()); }))
            return true;
    return false;
}

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt gives up when it cannot start (no platform plugin could be loaded, as when hardly any file
    // can be opened): one line of ours, status 1, instead of Qt's paragraph and an abort.
    if (type == QtFatalMsg) {
        PrintError(QStringLiteral("cannot start drawing: %1").arg(message.section(QLatin1Char('\n'), 0, 0)));
        std::_Exit(ExitFailure);
    }
    if (type == QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace ptable::exporttool
