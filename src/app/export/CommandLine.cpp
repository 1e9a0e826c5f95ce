#include "app/export/CommandLine.h"

#include "platform/UsableFont.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ptable::exporttool {

namespace {

std::FILE* outputStream = stdout;
std::FILE* errorStream = stderr;

bool IsControlCharacter(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit == 0x2028 || unit == 0x2029;
}

// Writes the bytes to standard output and flushes it; false when any of it could not be written.
bool WriteToOutput(const QByteArray& bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, outputStream) == size && std::fflush(outputStream) == 0;
}

QString ErrorOfOutput() {
    return QStringLiteral("cannot write to standard output: %1")
        .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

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

// Writes the whole content unbuffered. Qt takes a short write (a file-size limit, a full disk) for
// success, so the rest is written until it is all out or a write fails and says why.
bool WriteAll(QFileDevice& file, const QByteArray& content) {
    for (qint64 written = 0; written < content.size();) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Writes the encoded content to an existing special file (a device, a FIFO) in place: renaming over
// it would replace the node with a regular file.
bool WriteThrough(const QString& path, const QByteArray& content) {
    QFile file(path);
    // ExistingOnly: should the node vanish meanwhile, no regular file is created in its place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered) ||
        !WriteAll(file, content)) {
        PrintError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// The links the kernel follows in one path before it gives up with ELOOP.
constexpr int MaxLinksFollowed = 40;

// The file that writing `path` replaces: the path itself when it is no symbolic link, otherwise the
// end of its chain of links, which is written through so that the link stays. Follows each link as
// the kernel would with fs.protected_symlinks on, since the tool resolves the links itself and the
// kernel's guard never sees them: a link in a sticky folder that anyone may write to, owned by neither
// the user nor the folder's owner, is refused, as planted by another user. A dangling link, which
// would create a file where it points, and a loop are refused too. Prints the error.
std::optional<QString> FileToReplace(const QString& path) {
    std::string current = QFile::encodeName(path).toStdString();
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0) {
            if (followed == 0)
                return path; // a new file
            PrintError(QStringLiteral("cannot write %1: it is a symbolic link to %2, which does not exist")
                           .arg(path, QFile::decodeName(current.c_str())));
            return std::nullopt;
        }
        if (!S_ISLNK(link.st_mode))
            return QFile::decodeName(current.c_str());
        if (followed == MaxLinksFollowed) {
            PrintError(QStringLiteral("cannot write %1: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(ELOOP))));
            return std::nullopt;
        }
        const std::string::size_type slash = current.rfind('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : current.substr(0, slash);
        struct stat holder {};
        if (::stat(folder.c_str(), &holder) != 0) {
            PrintError(QStringLiteral("cannot write %1: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
            return std::nullopt;
        }
        const bool shared = (holder.st_mode & S_ISVTX) != 0 && (holder.st_mode & S_IWOTH) != 0;
        if (shared && link.st_uid != ::geteuid() && link.st_uid != holder.st_uid) {
            PrintError(QStringLiteral("cannot write %1: it is a symbolic link in a shared folder, owned by "
                                      "neither you nor the folder's owner")
                           .arg(path));
            return std::nullopt;
        }
        std::string target(static_cast<std::size_t>(link.st_size) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            PrintError(QStringLiteral("cannot write %1: the link changed while it was read").arg(path));
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : folder + "/" + target;
    }
}

} // namespace

void UseStreams(std::FILE* output, std::FILE* error) {
    outputStream = output;
    errorStream = error;
}

QString EscapeControlCharacters(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (!IsControlCharacter(unit)) {
            escaped.append(c);
            continue;
        }
        switch (unit) {
        case u'\n':
            escaped.append(QLatin1String("\\n"));
            break;
        case u'\r':
            escaped.append(QLatin1String("\\r"));
            break;
        case u'\t':
            escaped.append(QLatin1String("\\t"));
            break;
        default:
            escaped.append(unit < 0x100 ? QStringLiteral("\\x%1").arg(unit, 2, 16, QLatin1Char('0'))
                                        : QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0')));
        }
    }
    return escaped;
}

void PrintError(const QString& message) {
    const QByteArray line = EscapeControlCharacters(message).toUtf8();
    std::fprintf(errorStream, "%s: %s\n", ToolName, line.constData());
    std::fflush(errorStream);
}

void PrintLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), outputStream);
    std::fputc('\n', outputStream);
}

int FinishOutput() {
    if (std::fflush(outputStream) == 0 && std::ferror(outputStream) == 0)
        return ExitOk;
    PrintError(ErrorOfOutput());
    return ExitFailure;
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

bool ReadWholeNumberOption(const QCommandLineParser& parser, const QString& name, std::optional<int>& value) {
    if (!parser.isSet(name))
        return true;
    const QString text = parser.value(name);
    value = ParseWholeNumber(text);
    if (!value) {
        PrintError(QStringLiteral("--%1 takes a whole number, not '%2'").arg(name, text));
        return false;
    }
    return true;
}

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
        exitStatus = WriteToOutput(help) ? ExitOk : (PrintError(ErrorOfOutput()), ExitFailure);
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

std::optional<QString> OnlyArgument(const QCommandLineParser& parser, const QString& error) {
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        PrintError(error);
        return std::nullopt;
    }
    return positional.front();
}

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         FileContent content) {
    const bool toOutput = path == StandardOutputName;
    const std::optional<QString> replaced = toOutput ? path : FileToReplace(path);
    if (!replaced)
        return false;
    const QFileInfo target(*replaced);
    if (!toOutput) {
        if (target.isDir()) {
            PrintError(QStringLiteral("%1 is a folder").arg(path));
            return false;
        }
        if (!target.absoluteDir().exists()) {
            PrintError(QStringLiteral("the folder of %1 does not exist").arg(path));
            return false;
        }
    }
    // Every text of a picture drawn without a usable font is a row of boxes.
    if (content == FileContent::Picture && !HasUsableFont()) {
        PrintError(
            QStringLiteral("cannot draw %1: no usable font (every character would be a box)").arg(path));
        return false;
    }
    // Encoded in memory first: a failed encoding writes nothing, and a failed write is reported by
    // the file, not by the encoder (libpng would print its own line).
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        PrintError(
            QStringLiteral("cannot encode the %1 for %2")
                .arg(content == FileContent::Picture ? QStringLiteral("picture") : QStringLiteral("text"),
                     path));
        return false;
    }
    const QByteArray& bytes = buffer.data();
    if (toOutput) {
        if (!WriteToOutput(bytes)) {
            PrintError(ErrorOfOutput());
            return false;
        }
        return true;
    }
    if (target.exists() && !target.isFile())
        return WriteThrough(*replaced, bytes);
    QSaveFile file(*replaced);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteAll(file, bytes) ||
        !file.commit()) {
        PrintError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool SavePngAtomically(const QImage& picture, const QString& path) {
    // Quality 60 is zlib level 3: a third less time than Qt's default level 6 for some 8 % more bytes.
    return WriteFileAtomically(path, [&picture](QIODevice& file) { return picture.save(&file, "PNG", 60); });
}

} // namespace ptable::exporttool
