#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/export/PictureArguments.h"
#include "app/export/TextFormats.h"
#include "app/files/Console.h"

#include "data/CsvText.h"
#include "data/JsonText.h"
#include "formula/MassReport.h"
#include "formula/MassTablePainter.h"
#include "platform/JoinedNames.h"
#include "platform/QtConversions.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace ptable::exporttool {

namespace {

QString RoundingNameList(QLatin1String separator) {
    return JoinedNames(
        RoundingNames, [](const RoundingName& r) { return ToQString(r.name); }, separator);
}

CommandOption FormulaArgument() {
    return {.name = QStringLiteral("FORMULA"),
            .value = QStringLiteral("FORMULA"),
            .help = QStringLiteral("The formula, as a student writes it: H2SO4, K4[Fe(CN)6], CuSO4*5H2O, "
                                   "SO4^2-; quote it for the shell."),
            .positional = true};
}

CommandOption RoundingOption() {
    return {.name = QStringLiteral("rounding"),
            .value = QStringLiteral("ROUNDING"),
            .help = QStringLiteral("exact: the sheet's atomic weights, the sum to the decimals of the least "
                                   "precise one; school: whole numbers, chlorine 35.5 {default}."),
            .defaultValue = ToQString(RoundingNames.front().name),
            .usageValue = RoundingNameList(QLatin1String("|"))};
}

CommandOption FormatOption() {
    return {.name = QStringLiteral("format"),
            .value = QStringLiteral("FORMAT"),
            .help = QStringLiteral("text: the molar mass, then one line per element; csv or json: one row "
                                   "or object per element with the formula's fields {default}."),
            .defaultValue = NameText(TextFormatNames.front().name),
            .usageValue = JoinedNames(TextFormatNames, QStringLiteral("|"))};
}

CommandOption PictureOption() {
    return {.name = QStringLiteral("picture"),
            .value = QStringLiteral("FILE"),
            .help =
                QStringLiteral("Also writes the result's table to the file, its format by its extension: %1.")
                    .arg(PictureExtensions()),
            .writesPicture = true,
            .usageValue = PictureFileForms()};
}

// The value of a named choice, or nothing after one line of error.
template <typename Choices, typename NameOf>
auto ReadChoice(const QCommandLineParser& parser, const CommandOption& option, const Choices& choices,
                NameOf nameOf) -> std::optional<typename Choices::value_type> {
    const QString value = parser.isSet(option.name) ? parser.value(option.name) : option.defaultValue;
    for (const auto& choice : choices)
        if (value == nameOf(choice))
            return choice;
    PrintError(QStringLiteral("unknown --%1 '%2': use %3")
                   .arg(option.name, value, JoinedNames(choices, nameOf, QLatin1String(" or "))));
    return std::nullopt;
}

int RunMass(const QCommandLineParser& parser) {
    const std::optional<QString> formula =
        OnlyArgument(parser, QStringLiteral("mass takes exactly one formula, e.g. H2SO4 (see --help)"));
    if (!formula)
        return ExitUsage;
    const auto rounding = ReadChoice(parser, RoundingOption(), RoundingNames,
                                     [](const RoundingName& r) { return ToQString(r.name); });
    const auto format = ReadChoice(parser, FormatOption(), TextFormatNames,
                                   [](const NamedValue<TextFormat>& f) { return NameText(f.name); });
    if (!rounding || !format)
        return ExitUsage;
    const QString picturePath = parser.value(PictureOption().name);
    std::optional<PictureOptions> picture;
    if (!ReadSidePicture(parser, PictureOption().name, QStringLiteral("result"), picture))
        return ExitUsage;

    const auto calculated = CalculateMolarMass(formula->toStdU16String(), rounding->rounding);
    if (const auto* error = std::get_if<FormulaError>(&calculated)) {
        PrintError(ToQString(error->message));
        return ExitUsage;
    }
    const MolarMass& result = std::get<MolarMass>(calculated);
    if (picture) {
        const MassPictureSize size = MassPictureSizeOf(result);
        if (!WritePicture(picturePath, *picture, size.width, size.height,
                          [&result](Canvas& canvas) { PaintMassTable(result, canvas); }))
            return ExitFailure;
    }
    switch (format->value) {
    case TextFormat::Text:
        for (const std::u16string& line : MassReportLines(result))
            PrintLine(ToQString(line));
        return FinishOutput();
    case TextFormat::Csv:
        return WriteToOutput(ToQString(CsvText(MassDataRows(result))).toUtf8()) ? ExitOk : ExitFailure;
    case TextFormat::Json:
        return WriteToOutput(ToQString(JsonText(MassDataRows(result))).toUtf8()) ? ExitOk : ExitFailure;
    }
    return ExitFailure;
}

} // namespace

Command MassCommand() {
    return {
        .name = QStringLiteral("mass"),
        .description = QStringLiteral(
            "Prints the molar mass of a formula in g/mol and each element's count, atomic weight, mass and "
            "mass fraction, in UTF-8; optionally writes the result's table to a PNG, SVG or PDF file."),
        .options = WithPictureOptions(
            {FormulaArgument(), RoundingOption(), FormatOption(), PictureOption(), LanguageOption()},
            InUsage::WithPicture),
        .run = &RunMass,
        .drawing = Drawing::WithPictureOption};
}

} // namespace ptable::exporttool
