#include "app/files/Console.h"

#include <cerrno>
#include <cstring>

namespace ptable {

namespace {

std::FILE* outputStream = stdout;
std::FILE* errorStream = stderr;

bool IsControlCharacter(char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit == 0x2028 || unit == 0x2029;
}

QString ErrorOfOutput() {
    return QStringLiteral("cannot write to standard output: %1")
        .arg(QString::fromLocal8Bit(std::strerror(errno)));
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

bool WriteToOutput(const QByteArray& bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, outputStream) == size && std::fflush(outputStream) == 0)
        return true;
    PrintError(ErrorOfOutput());
    return false;
}

int FinishOutput() {
    if (std::fflush(outputStream) == 0 && std::ferror(outputStream) == 0)
        return ExitOk;
    PrintError(ErrorOfOutput());
    return ExitFailure;
}

} // namespace ptable
