#include "app/export/ReferenceOutput.h"

#include "app/export/PaletteOption.h"
#include "app/export/PictureArguments.h"
#include "app/export/TextFormats.h"
#include "app/files/Console.h"
#include "app/files/OutputFile.h"

#include "data/CsvText.h"
#include "data/JsonText.h"
#include "platform/JoinedNames.h"
#include "platform/QtConversions.h"

#include <QIODevice>

#include <array>
#include <optional>

namespace ptable::exporttool {

CommandOption ReferenceFormatOption() {
    return {.name = QStringLiteral("format"),
            .value = QStringLiteral("FORMAT"),
            .help = QStringLiteral("What to print on standard output, %1 {default}.")
                        .arg(JoinedNames(TextFormatNames, QStringLiteral(", "))),
            .defaultValue = NameText(TextFormatNames.front().name),
            .usageValue = JoinedNames(TextFormatNames, QStringLiteral("|")),
            .manual = QStringLiteral("Text is TAB-separated lines; CSV follows RFC 4180 and JSON RFC 8259, "
                                     "one row or object an entry.")};
}

CommandOption ReferencePictureOption() {
    return {.name = QStringLiteral("output"),
            .value = QStringLiteral("FILE"),
            .help = QStringLiteral("Write the picture instead, its format by its extension: %1.")
                        .arg(PictureExtensions()),
            .writesPicture = true,
            .usageValue = PictureFileForms(),
            .manual = QStringLiteral("Not with --format.")};
}

int RunReferenceOutput(const QCommandLineParser& parser, const QString& command,
                       const std::vector<std::u16string>& lines, const DataRows& rows, int width, int height,
                       const std::function<void(Canvas&, ColourPalette)>& paint) {
    const QString formatName = ReferenceFormatOption().name;
    const QString outputName = ReferencePictureOption().name;
    if (parser.isSet(outputName)) {
        if (parser.isSet(formatName)) {
            PrintError(
                QStringLiteral("%1 writes either --format to standard output or --output FILE, not both")
                    .arg(command));
            return ExitUsage;
        }
        const QString output = parser.value(outputName);
        const std::optional<PictureOptions> picture = ReadPictureOptions(parser, output);
        if (!picture)
            return ExitUsage;
        const std::optional<ColourPalette> palette = ReadPaletteOption(parser);
        if (!palette)
            return ExitUsage;
        return WritePicture(output, *picture, width, height, [&](Canvas& canvas) { paint(canvas, *palette); })
                   ? ExitOk
                   : ExitFailure;
    }
    const QString format =
        parser.isSet(formatName) ? parser.value(formatName) : NameText(TextFormatNames.front().name);
    const std::optional<TextFormat> chosen = ValueNamed(TextFormatNames, format.toStdString());
    if (!chosen) {
        PrintError(QStringLiteral("unknown format '%1': use %2")
                       .arg(format, JoinedNames(TextFormatNames, QStringLiteral(", "))));
        return ExitUsage;
    }
    if (*chosen == TextFormat::Text) {
        for (const std::u16string& line : lines)
            PrintLine(ToQString(line));
        return FinishOutput();
    }
    const QByteArray content =
        ToQString(*chosen == TextFormat::Csv ? CsvText(rows) : JsonText(rows)).toUtf8();
    const auto write = [&content](QIODevice& file) { return file.write(content) == content.size(); };
    return WriteFileAtomically(StandardOutputName, write, FileContent::Text) ? ExitOk : ExitFailure;
}

} // namespace ptable::exporttool
