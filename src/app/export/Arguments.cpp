#include "app/export/Arguments.h"

#include "app/export/LanguageOption.h"
#include "app/files/Console.h"

#include <algorithm>

namespace ptable::exporttool {

namespace {

// The option as the user wrote it (e.g. "-platform" or "--x=1"), found by the name the parser gives.
QString OptionAsGiven(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && bare == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return name;
}

// Qt's parser words its errors as sentences ("Missing value after '--output'."); the tool's lines
// start in lower case and end without a full stop.
QString AsToolMessage(QString text) {
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// Qt's help starts "Usage: <program path> [options]"; the tool names itself and the command.
QString HelpText(const QCommandLineParser& parser, const QString& command) {
    QString help = parser.helpText();
    const qsizetype options = help.indexOf(QLatin1String(" [options]"));
    if (options >= 0)
        help.replace(0, options, QStringLiteral("Usage: %1 %2").arg(QLatin1String(ToolName), command));
    return help;
}

// Adds the help options, parses the arguments (the command's name first) and refuses an unknown or
// repeated option. Returns false when the caller should exit with `exitStatus`: after the help, or
// after one line of error.
bool ParseOrReport(QCommandLineParser& parser, const QStringList& arguments, int& exitStatus) {
    // "-platform" is one unknown option, not the letters p, l, a, t, f, o, r, m.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")});
    // Qt's own help offers --help-all for Qt's options; the tool has none, so it is --help again.
    QCommandLineOption helpAll(QStringLiteral("help-all"));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(helpAll);
    exitStatus = ExitUsage;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            PrintError(QStringLiteral("unknown option '%1' (see --help)")
                           .arg(OptionAsGiven(arguments, unknown.front())));
        else
            PrintError(AsToolMessage(parser.errorText()) + QStringLiteral(" (see --help)"));
        return false;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(helpAll)) {
        const QByteArray help = HelpText(parser, arguments.value(0)).toUtf8();
        exitStatus = WriteToOutput(help) ? ExitOk : ExitFailure;
        return false;
    }
    for (const QString& name : parser.optionNames()) {
        if (parser.values(name).size() > 1) {
            PrintError(QStringLiteral("%1 is given more than once (see --help)")
                           .arg(OptionAsGiven(arguments, name)));
            return false;
        }
    }
    exitStatus = ExitOk;
    return true;
}

} // namespace

QString UsageLine(const Command& command, const UsageMarkup& markup) {
    const auto valueOf = [&markup](const CommandOption& option) {
        return markup.value(option.usageValue.isEmpty() ? option.value : option.usageValue);
    };
    const auto spelled = [&](const CommandOption& option) {
        const QString name = markup.literal(QStringLiteral("--") + option.name);
        return option.value.isEmpty() ? name : name + QLatin1Char(' ') + valueOf(option); // a switch has none
    };
    QStringList parts = {markup.literal(command.name)};
    for (const CommandOption& option : command.options)
        if (option.positional)
            parts.append(valueOf(option));
    for (const CommandOption& option : command.options) {
        if (option.positional || option.usage != InUsage::Optional)
            continue;
        QString part = QLatin1Char('[') + spelled(option);
        if (option.writesPicture)
            for (const CommandOption& inner : command.options)
                if (inner.usage == InUsage::WithPicture)
                    part += QStringLiteral(" [%1]").arg(spelled(inner));
        parts.append(part + QLatin1Char(']'));
    }
    for (const CommandOption& option : command.options)
        if (!option.positional && option.usage == InUsage::Required)
            parts.append(spelled(option));
    return parts.join(QLatin1Char(' '));
}

QString RangeText(WholeNumberRange range) {
    return QStringLiteral("%1 to %2").arg(range.lowest).arg(range.highest);
}

QString HelpOf(const CommandOption& option) {
    QString help = option.help;
    if (option.range)
        help.replace(QLatin1String("{range}"), RangeText(*option.range));
    if (!option.defaultValue.isEmpty())
        help.replace(QLatin1String("{default}"), QStringLiteral("(default %1)").arg(option.defaultValue));
    return help;
}

std::optional<int> ParseWholeNumber(const QString& text) {
    const qsizetype start = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == start)
        return std::nullopt;
    for (qsizetype k = start; k < text.size(); ++k) {
        if (text[k] < QLatin1Char('0') || text[k] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool ReadNumberOption(const QCommandLineParser& parser, const CommandOption& option,
                      std::optional<int>& value) {
    if (!parser.isSet(option.name)) {
        if (!option.defaultValue.isEmpty())
            value = ParseWholeNumber(option.defaultValue);
        return true;
    }
    const QString text = parser.value(option.name);
    value = ParseWholeNumber(text);
    if (!value || (option.range && (*value < option.range->lowest || *value > option.range->highest))) {
        const QString numbers = option.range
                                    ? QStringLiteral("a whole number from %1").arg(RangeText(*option.range))
                                    : QStringLiteral("a whole number");
        PrintError(QStringLiteral("--%1 takes %2, not '%3'").arg(option.name, numbers, text));
        return false;
    }
    return true;
}

int RunCommand(const Command& command, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description);
    for (const CommandOption& option : command.options) {
        if (option.positional)
            parser.addPositionalArgument(option.name, HelpOf(option));
        else {
            QCommandLineOption parsed(option.name, HelpOf(option), option.value);
            if (option.usage == InUsage::Omitted)
                parsed.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(parsed);
        }
    }
    int status = ExitOk;
    if (!ParseOrReport(parser, arguments, status))
        return status;
    // Before the command reads anything else, so that every text it writes, its errors too, is in
    // the language asked for.
    const QString language = LanguageOption().name;
    if (std::any_of(command.options.begin(), command.options.end(),
                    [&language](const CommandOption& option) { return option.name == language; }) &&
        !ApplyLanguageOption(parser))
        return ExitUsage;
    return command.run(parser);
}

bool NoArgument(const QCommandLineParser& parser, const QString& command) {
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return true;
    PrintError(QStringLiteral("%1 takes no argument '%2' (see --help)").arg(command, positional.front()));
    return false;
}

std::optional<QString> OnlyArgument(const QCommandLineParser& parser, const QString& error) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        PrintError(error);
        return std::nullopt;
    }
    return positional.front();
}

} // namespace ptable::exporttool
