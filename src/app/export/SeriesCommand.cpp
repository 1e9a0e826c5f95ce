#include "app/export/Commands.h"
#include "app/export/LanguageOption.h"
#include "app/export/PictureArguments.h"
#include "app/export/ReferenceOutput.h"
#include "app/files/Console.h"

#include "platform/JoinedNames.h"
#include "platform/QtConversions.h"
#include "reference/ReferencePainter.h"
#include "reference/ReferenceText.h"

namespace ptable::exporttool {

namespace {

QString SeriesNames(QLatin1String separator) {
    return JoinedNames(
        SeriesList, [](const SeriesFacts& facts) { return ToQString(facts.list); }, separator);
}

CommandOption SeriesArgument() {
    return {.name = QStringLiteral("series"),
            .value = QStringLiteral("series"),
            .help = SeriesNames(QLatin1String(" or ")),
            .positional = true,
            .usageValue = SeriesNames(QLatin1String("|"))};
}

int RunSeries(const QCommandLineParser& parser) {
    const std::optional<QString> name = OnlyArgument(
        parser, QStringLiteral("series takes exactly one name: %1").arg(SeriesNames(QLatin1String(" or "))));
    if (!name)
        return ExitUsage;
    for (const SeriesFacts& facts : SeriesList) {
        if (*name != ToQString(facts.list))
            continue;
        const Series series = facts.series;
        return RunReferenceOutput(parser, QStringLiteral("series"), SeriesLines(series), SeriesRows(series),
                                  SeriesWidth(series), SeriesHeight(),
                                  [series](Canvas& canvas, ColourPalette) { PaintSeries(canvas, series); });
    }
    PrintError(QStringLiteral("unknown series '%1': use %2").arg(*name, SeriesNames(QLatin1String(" or "))));
    return ExitUsage;
}

} // namespace

Command SeriesCommand() {
    return {.name = QStringLiteral("series"),
            .description = QStringLiteral(
                "Prints a series in its order: activity, the metals from Li to Au with hydrogen in its "
                "place by their standard electrode potentials E° in volts; electronegativity, the "
                "nonmetals by Pauling's electronegativities, falling. Text: one line a member, symbol TAB "
                "value. With --output, writes the series' picture."),
            .options = WithPictureOptions(
                {SeriesArgument(), ReferenceFormatOption(), ReferencePictureOption(), LanguageOption()},
                InUsage::WithPicture),
            .run = &RunSeries,
            .drawing = Drawing::WithPictureOption};
}

} // namespace ptable::exporttool
