#include "app/export/PictureArguments.h"

#include "app/files/Console.h"
#include "app/files/OutputFile.h"
#include "platform/JoinedNames.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace ptable::exporttool {

namespace {

CommandOption PageOption() {
    return {.name = QStringLiteral("page"),
            .value = QStringLiteral("PAPER"),
            .help = QStringLiteral("The paper of a PDF file, %1 landscape {default}.").arg(PaperList()),
            .defaultValue = QLatin1String(PaperNames.front().name)};
}

CommandOption ScaleOption() {
    return {.name = QStringLiteral("scale"),
            .value = QStringLiteral("N"),
            .help = QStringLiteral("Device pixels per picture pixel of a PNG file, {range} {default}."),
            .defaultValue = QString::number(PictureOptions{}.scale),
            .range = PictureScales,
            .manual = QStringLiteral("A larger scale draws the picture sharply, as on a high-density screen, "
                                     "rather than enlarging it.")};
}

} // namespace

QString PictureFileForms() {
    return QStringLiteral("FILE.") +
           JoinedNames(
               PictureFormatNames,
               [](const PictureFormatName& format) { return QLatin1String(format.extension); },
               QStringLiteral("|"));
}

std::vector<CommandOption> PictureCommandOptions() {
    return {PageOption(), ScaleOption()};
}

std::vector<CommandOption> WithPictureOptions(std::vector<CommandOption> options, InUsage usage) {
    for (CommandOption& option : PictureCommandOptions()) {
        option.usage = usage;
        options.push_back(std::move(option));
    }
    return options;
}

std::optional<PictureOptions> ReadPictureOptions(const QCommandLineParser& parser, const QString& path) {
    PictureOptions options;
    const std::optional<PictureFormat> format = FormatOfPath(path);
    if (!format) {
        PrintError(QStringLiteral("cannot tell the format of '%1': its name must end in %2")
                       .arg(path, PictureExtensions()));
        return std::nullopt;
    }
    options.format = *format;
    const CommandOption pageOption = PageOption();
    if (parser.isSet(pageOption.name)) {
        const QString text = parser.value(pageOption.name);
        const std::optional<QPageSize::PageSizeId> paper = PaperOfName(text);
        if (!paper) {
            PrintError(QStringLiteral("--page takes %1, not '%2'").arg(PaperList(), text));
            return std::nullopt;
        }
        if (options.format != PictureFormat::Pdf) {
            PrintError(QStringLiteral("--page applies only to a PDF file"));
            return std::nullopt;
        }
        options.paper = *paper;
    }
    const CommandOption scaleOption = ScaleOption();
    if (parser.isSet(scaleOption.name)) {
        std::optional<int> scale;
        if (!ReadNumberOption(parser, scaleOption, scale))
            return std::nullopt;
        if (options.format != PictureFormat::Png) {
            PrintError(QStringLiteral("--scale applies only to a PNG file; SVG and PDF keep their vectors"));
            return std::nullopt;
        }
        options.scale = *scale;
    }
    return options;
}

bool ReadSidePicture(const QCommandLineParser& parser, const QString& option, const QString& shownText,
                     std::optional<PictureOptions>& picture) {
    const QString path = parser.value(option);
    if (parser.isSet(option) && path.isEmpty()) {
        PrintError(QStringLiteral("--%1 needs a file name").arg(option));
        return false;
    }
    // The text goes to standard output; the picture there too would mix the two.
    if (path == StandardOutputName) {
        PrintError(
            QStringLiteral("--%1 cannot be standard output, which shows the %2").arg(option, shownText));
        return false;
    }
    if (!path.isEmpty()) {
        picture = ReadPictureOptions(parser, path);
        return picture.has_value();
    }
    const std::vector<CommandOption> pictureOptions = PictureCommandOptions();
    if (std::any_of(pictureOptions.begin(), pictureOptions.end(),
                    [&parser](const CommandOption& entry) { return parser.isSet(entry.name); })) {
        PrintError(QStringLiteral("--page and --scale apply to the picture of --%1").arg(option));
        return false;
    }
    return true;
}

} // namespace ptable::exporttool
