#include "app/export/CommandLine.h"
#include "app/export/Commands.h"

#include "data/CsvText.h"
#include "data/JsonText.h"
#include "platform/QtConversions.h"
#include "properties/ElementDataTable.h"

#include <QIODevice>
#include <QString>

#include <array>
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

} // namespace

int RunDataCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes every element's data for a spreadsheet, one row or object per element, in UTF-8: CSV "
        "(RFC 4180) or JSON."));
    parser.addOptions({
        {QStringLiteral("format"), QStringLiteral("csv or json."), QStringLiteral("FORMAT")},
        {QStringLiteral("output"), QStringLiteral("The file to write, or - for standard output (default)."),
         QStringLiteral("FILE")},
    });
    int status = ExitOk;
    if (!ParseOrReport(parser, arguments, status))
        return status;
    if (!parser.positionalArguments().isEmpty()) {
        PrintError(QStringLiteral("data takes no argument '%1' (see --help)")
                       .arg(parser.positionalArguments().front()));
        return ExitUsage;
    }
    const QString output =
        parser.isSet(QStringLiteral("output")) ? parser.value(QStringLiteral("output")) : StandardOutputName;
    if (output.isEmpty()) {
        PrintError(QStringLiteral("--output needs a file name, or - for standard output"));
        return ExitUsage;
    }
    const QString format = parser.value(QStringLiteral("format"));
    for (const DataFormat& entry : Formats) {
        if (format != QLatin1String(entry.name))
            continue;
        const QByteArray content = ToQString(entry.text(ElementDataRows(BuiltinElementFacts()))).toUtf8();
        const auto write = [&content](QIODevice& file) { return file.write(content) == content.size(); };
        return WriteFileAtomically(output, write, FileContent::Text) ? ExitOk : ExitFailure;
    }
    PrintError(parser.isSet(QStringLiteral("format"))
                   ? QStringLiteral("unknown format '%1': use csv or json").arg(format)
                   : QStringLiteral("data needs --format csv or --format json"));
    return ExitUsage;
}

} // namespace ptable::exporttool
