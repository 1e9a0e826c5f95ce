// The window's commands in its documents, from the command rows (app/CommandTable.h):
//
//     command_shortcuts manual PAGE.in PAGE   writes the manual page: every line ".\" COMMAND <name>"
//                                             of the source becomes that command's tagged heading,
//                                             its caption and shortcut
//     command_shortcuts readme README.md      checks that README's table of commands names every
//                                             command with its shortcut, in the menu's order
//
// Either fails with the reason when a document leaves out a command, names one the window does not
// have, or gives another caption or shortcut.

#include "app/CommandTable.h"
#include "platform/QtConversions.h"

#include <QFile>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace {

using namespace ptable;

const QString CommandMarker = QStringLiteral(".\\\" COMMAND ");

QString ShortcutText(const CommandRow& row) {
    return row.shortcut == NoShortcut ? QString()
                                      : QKeySequence(row.shortcut).toString(QKeySequence::PortableText);
}

// The caption as the menu shows it, with the submenu it stands in.
QStringList MenuPath(const CommandRow& row) {
    QStringList path;
    if (row.submenu != Submenu::None)
        path.append(ToQString(SubmenuCaption(row.submenu)));
    path.append(ToQString(CommandCaption(row)));
    return path;
}

// ".TP" and the heading: the menu's path in bold, the shortcut after it in brackets.
QString ManualHeading(const CommandRow& row) {
    const QString caption = QStringLiteral("\"%1\"").arg(MenuPath(row).join(QStringLiteral(" \\(-> ")));
    const QString shortcut = ShortcutText(row);
    if (shortcut.isEmpty())
        return QStringLiteral(".TP\n.B %1").arg(caption);
    return QStringLiteral(".TP\n.BR %1 \" (%2)\"").arg(caption, shortcut);
}

// README's row begins with the menu's path, each caption in quotation marks, and the shortcut.
QString ReadmeCells(const CommandRow& row) {
    const QString shortcut = ShortcutText(row);
    return QStringLiteral("| \"%1\" | %2|")
        .arg(MenuPath(row).join(QStringLiteral("\" → \"")), shortcut.isEmpty() ? shortcut : shortcut + u' ');
}

std::optional<QString> ReadText(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

int Fail(const QString& message) {
    std::fprintf(stderr, "command_shortcuts: %s\n", message.toLocal8Bit().constData());
    return 1;
}

int WriteManual(const char* source, const char* target) {
    const std::optional<QString> text = ReadText(source);
    if (!text)
        return Fail(QStringLiteral("cannot read %1").arg(QString::fromLocal8Bit(source)));
    std::array<bool, CommandRows.size()> described{};
    QStringList lines = text->split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (!line.startsWith(CommandMarker))
            continue;
        const QString name = line.mid(CommandMarker.size()).trimmed();
        const auto* row = std::find_if(CommandRows.begin(), CommandRows.end(), [&name](const CommandRow& r) {
            return QLatin1String(r.manualName.data(), static_cast<qsizetype>(r.manualName.size())) == name;
        });
        if (row == CommandRows.end())
            return Fail(
                QStringLiteral("the manual page names a command the window does not have: %1").arg(name));
        const auto k = static_cast<std::size_t>(row - CommandRows.begin());
        if (described[k])
            return Fail(QStringLiteral("the manual page describes %1 twice").arg(name));
        described[k] = true;
        line = ManualHeading(*row);
    }
    for (std::size_t k = 0; k < CommandRows.size(); ++k)
        if (!described[k])
            return Fail(QStringLiteral("the manual page has no line '.\\\" COMMAND %1'")
                            .arg(QLatin1String(CommandRows[k].manualName.data(),
                                               static_cast<qsizetype>(CommandRows[k].manualName.size()))));
    QFile out(QString::fromLocal8Bit(target));
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join(QLatin1Char('\n')).toUtf8()) < 0 ||
        !out.flush())
        return Fail(QStringLiteral("cannot write %1").arg(QString::fromLocal8Bit(target)));
    return 0;
}

int CheckReadme(const char* path) {
    const std::optional<QString> text = ReadText(path);
    if (!text)
        return Fail(QStringLiteral("cannot read %1").arg(QString::fromLocal8Bit(path)));
    const QStringList lines = text->split(QLatin1Char('\n'));
    const qsizetype header = lines.indexOf(QStringLiteral("| Command | Shortcut | What it does |"));
    if (header < 0)
        return Fail(QStringLiteral("README holds no table '| Command | Shortcut | What it does |'"));
    QStringList expected;
    QStringList found;
    for (const CommandRow& row : CommandRows)
        expected.append(ReadmeCells(row));
    // The rows after the header and its rule, up to the first line that is no row.
    for (qsizetype k = header + 2; k < lines.size() && lines[k].startsWith(QLatin1Char('|')); ++k) {
        // The command's and the shortcut's cells, without the description after them.
        const qsizetype second = lines[k].indexOf(QLatin1Char('|'), 1);
        const qsizetype third = second < 0 ? -1 : lines[k].indexOf(QLatin1Char('|'), second + 1);
        found.append(third < 0 ? lines[k] : lines[k].left(third + 1));
    }
    for (qsizetype k = 0; k < std::max(found.size(), expected.size()); ++k) {
        const QString has = k < found.size() ? found[k] : QStringLiteral("nothing");
        const QString wants = k < expected.size() ? expected[k] : QStringLiteral("nothing");
        if (has != wants)
            return Fail(QStringLiteral(
                            "README's table of commands, row %1: it has %2 where the window's rows give %3")
                            .arg(k + 1)
                            .arg(has, wants));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("manual"))
        return WriteManual(argv[2], argv[3]);
    if (argc == 3 && QLatin1String(argv[1]) == QLatin1String("readme"))
        return CheckReadme(argv[2]);
    return Fail(
        QStringLiteral("usage: command_shortcuts manual PAGE.in PAGE | command_shortcuts readme README.md"));
}
