#include "app/export/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

namespace ptable::exporttool {

void PrintError(const QString& message) {
    std::fprintf(stderr, "periodic-table-export: %s\n", message.toLocal8Bit().constData());
}

void PrintLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
    std::fputc('\n', stdout);
}

std::optional<int> ParseWholeNumber(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool ParseOrReport(QCommandLineParser& parser, const QStringList& arguments, int& exitStatus) {
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        PrintError(parser.errorText() + QStringLiteral(" (see --help)"));
        exitStatus = ExitUsage;
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        exitStatus = ExitOk;
        return false;
    }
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

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) {
        PrintError(QStringLiteral("the folder of %1 does not exist").arg(path));
        return false;
    }
    if (target.isDir()) {
        PrintError(QStringLiteral("%1 is a folder").arg(path));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        PrintError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (!write(file)) {
        file.cancelWriting();
        PrintError(QStringLiteral("cannot encode the picture for %1").arg(path));
        return false;
    }
    if (!file.commit()) {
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
