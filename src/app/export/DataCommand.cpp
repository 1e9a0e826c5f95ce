#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/files/Console.h"
#include "app/files/OutputFile.h"

#include "data/CsvText.h"
#include "data/JsonText.h"
#include "platform/JoinedNames.h"
#include "platform/QtConversions.h"
#include "properties/ElementDataTable.h"

#include <QIODevice>
#include <QString>

#include <array>
#include <cstddef>
#include <string>

namespace ptable::exporttool {

namespace {

struct DataFormat {
    const char* name;
    std::u16string (*text)(const DataRows&);
};

constexpr std::array<DataFormat, 2> Formats = {{
    {"csv", &CsvText},
    {"json", &JsonText},
}};

// The formats' names joined by `separator`: "csv|json", "csv or json".
QString FormatNames(QLatin1String separator) {
    return JoinedNames(
        Formats, [](const auto& format) { return QLatin1String(format.name); }, separator);
}

CommandOption FormatOption() {
    return {.name = QStringLiteral("format"),
            .value = QStringLiteral("FORMAT"),
            .help = FormatNames(QLatin1String(" or ")) + QLatin1Char('.'),
            .usage = InUsage::Required,
            .usageValue = FormatNames(QLatin1String("|")),
            .manual = QStringLiteral("Required. CSV follows RFC 4180: a header row of the keys, fields "
                                     "separated by commas, a field holding a comma, a quote or a line "
                                     "break quoted, records ended by CR LF. JSON follows RFC 8259: an "
                                     "array of objects whose members are the same keys in the same "
                                     "order.")};
}

CommandOption OutputOption() {
    return {
        .name = QStringLiteral("output"),
        .value = QStringLiteral("FILE"),
        .help =
            QStringLiteral("The file to write, or %1 for standard output {default}.").arg(StandardOutputName),
        .defaultValue = StandardOutputName,
        .usageValue = QStringLiteral("FILE|%1").arg(StandardOutputName)};
}

int RunData(const QCommandLineParser& parser) {
    if (!NoArgument(parser, QStringLiteral("data")))
        return ExitUsage;
    const QString outputName = OutputOption().name;
    const QString output = parser.isSet(outputName) ? parser.value(outputName) : StandardOutputName;
    if (output.isEmpty()) {
        PrintError(
            QStringLiteral("--output needs a file name, or %1 for standard output").arg(StandardOutputName));
        return ExitUsage;
    }
    const QString formatName = FormatOption().name;
    const QString format = parser.value(formatName);
    for (const DataFormat& entry : Formats) {
        if (format != QLatin1String(entry.name))
            continue;
        const QByteArray content = ToQString(entry.text(ElementDataRows(BuiltinElementFacts()))).toUtf8();
        const auto write = [&content](QIODevice& file) { return file.write(content) == content.size(); };
        return WriteFileAtomically(output, write, FileContent::Text) ? ExitOk : ExitFailure;
    }
    PrintError(
        parser.isSet(formatName)
            ? QStringLiteral("unknown format '%1': use %2").arg(format, FormatNames(QLatin1String(" or ")))
            : QStringLiteral("data needs --format %1").arg(FormatNames(QLatin1String(" or --format "))));
    return ExitUsage;
}

} // namespace

Command DataCommand() {
    return {.name = QStringLiteral("data"),
            .description = QStringLiteral(
                "Writes every element's data for a spreadsheet, one row or object per element, in UTF-8: CSV "
                "(RFC 4180) or JSON."),
            .options = {FormatOption(), OutputOption(), LanguageOption()},
            .run = &RunData};
}

} // namespace ptable::exporttool
