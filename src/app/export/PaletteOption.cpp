#include "app/export/PaletteOption.h"

#include "app/files/Console.h"
#include "platform/JoinedNames.h"

#include <QCommandLineParser>

namespace ptable::exporttool {

namespace {

const QString OptionName = QStringLiteral("palette");

QString PaletteList() {
    return JoinedNames(
        PaletteNames, [](const PaletteName& palette) { return QLatin1String(palette.name); },
        QStringLiteral("|"));
}

} // namespace

CommandOption PaletteOption() {
    return {
        .name = OptionName,
        .value = QStringLiteral("PALETTE"),
        .help = QStringLiteral("The colours of the classes, %1 {default}: 'contrast' reads for colour-blind "
                               "readers and in greyscale, and marks every class with its digit.")
                    .arg(PaletteList()),
        .defaultValue = QLatin1String(PaletteNames.front().name),
        .usageValue = PaletteList(),
        .manual =
            QStringLiteral("In the contrast palette ordered classes lie on a ramp from dark blue to yellow "
                           "that grows lighter with the class, categories take Okabe and Ito's colours, "
                           "a class without data is light grey, texts are black or white, and the "
                           "legend shows each class's digit beside its swatch.")};
}

std::optional<ColourPalette> ReadPaletteOption(const QCommandLineParser& parser) {
    if (!parser.isSet(OptionName))
        return PaletteNames.front().palette;
    const QString text = parser.value(OptionName);
    for (const PaletteName& palette : PaletteNames)
        if (text.compare(QLatin1String(palette.name), Qt::CaseInsensitive) == 0)
            return palette.palette;
    PrintError(QStringLiteral("--palette takes %1, not '%2'").arg(PaletteList(), text));
    return std::nullopt;
}

} // namespace ptable::exporttool
