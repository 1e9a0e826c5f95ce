// Writes the export tool's manual page from its source (packaging/man/periodic-table-export.1.in,
// configured): the line ".\" SYNOPSIS" becomes every command's usage line and every line
// ".\" OPTIONS <command>" that command's arguments and options, as the commands' own tables give
// them, so the page and the tool cannot disagree.
//
//     export_manual_page PAGE.in PAGE

#include "app/export/Commands.h"
#include "app/files/Console.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

using namespace ptable;

using namespace ptable::exporttool;

const QString Marker = QStringLiteral(".\\\" OPTIONS ");
const QString SynopsisMarker = QStringLiteral(".\\\" SYNOPSIS");

// The text as roff prints it: backslashes escaped, a hyphen that is no word's (an option's dashes, a
// minus sign) written as a minus, the degree and times signs named.
QString Roff(const QString& text) {
    QString out;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\e");
        else if (c == QLatin1Char('-') && (k == 0 || !text[k - 1].isLetter()))
            out += QStringLiteral("\\-");
        else if (c == QChar(0x00B0))
            out += QStringLiteral("\\(de");
        else if (c == QChar(0x00D7))
            out += QStringLiteral("\\(mu");
        else
            out += c;
    }
    // A line starting with a dot or an apostrophe would be taken for a request.
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\'')))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

QString Bold(const QString& text) {
    return QStringLiteral("\\fB%1\\fR").arg(Roff(text));
}

QString Italic(const QString& text) {
    return QStringLiteral("\\fI%1\\fR").arg(Roff(text));
}

// The usage line of every command, after the tool's name, one to a line.
QString Synopsis() {
    QStringList lines;
    for (Command (*const make)() : CommandList) {
        // The name's hyphens are minus signs, as a name typed at the prompt is.
        lines.append(QStringLiteral(".B %1").arg(
            QLatin1String(ToolName).toString().replace(QLatin1Char('-'), QStringLiteral("\\-"))));
        lines.append(UsageLine(make(), {&Bold, &Italic}));
        lines.append(QStringLiteral(".br"));
    }
    return lines.join(QLatin1Char('\n'));
}

// One tagged paragraph per argument and option: ".TP", the name, then the help and the manual's word.
QString OptionList(const Command& command) {
    QStringList lines;
    for (const CommandOption& option : command.options) {
        if (option.usage == InUsage::Omitted)
            continue;
        lines.append(QStringLiteral(".TP"));
        if (option.positional)
            lines.append(QStringLiteral(".I %1").arg(Roff(option.value)));
        else if (option.value.isEmpty()) // a switch
            lines.append(QStringLiteral(".B \\-\\-%1").arg(Roff(option.name)));
        else
            lines.append(QStringLiteral(".BI \\-\\-%1 \" %2\"").arg(Roff(option.name), Roff(option.value)));
        QString text = HelpOf(option);
        if (!option.manual.isEmpty())
            text += QLatin1Char(' ') + option.manual;
        lines.append(Roff(text));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: export_manual_page PAGE.in PAGE\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "export_manual_page: cannot read %s\n", argv[1]);
        return 1;
    }
    QStringList page;
    for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'))) {
        if (line == SynopsisMarker) {
            page.append(Synopsis());
            continue;
        }
        if (!line.startsWith(Marker)) {
            page.append(line);
            continue;
        }
        const QString name = line.mid(Marker.size()).trimmed();
        const std::optional<Command> command = CommandNamed(name);
        if (!command) {
            std::fprintf(stderr, "export_manual_page: the page names no command '%s'\n", qPrintable(name));
            return 1;
        }
        page.append(OptionList(*command));
    }
    QFile target(QString::fromLocal8Bit(argv[2]));
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        target.write(page.join(QLatin1Char('\n')).toUtf8()) < 0 || !target.flush()) {
        std::fprintf(stderr, "export_manual_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
