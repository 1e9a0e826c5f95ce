#include "app/files/PictureFormats.h"

#include "app/files/OutputFile.h"
#include "app/files/PictureWriters.h"
#include "platform/JoinedNames.h"

#include <QFileInfo>

namespace ptable {

QString PictureExtensions() {
    return JoinedNames(
        PictureFormatNames,
        [](const PictureFormatName& format) { return QLatin1Char('.') + QLatin1String(format.extension); },
        QStringLiteral(", "));
}

std::optional<PictureFormat> FormatOfPath(const QString& path) {
    // The name of the file written decides, whatever lies there: a FIFO named "chart.svg" gets SVG.
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    for (const PictureFormatName& format : PictureFormatNames)
        if (suffix.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return format.format;
    // Standard output and an existing file that is not a regular one (a pipe, a device) with a name
    // that tells no format take PNG, the format the tool always wrote. A folder is left to the
    // writer, which refuses it as a place it cannot write.
    if (path == StandardOutputName || (info.exists() && !info.isFile()))
        return PictureFormat::Png;
    return std::nullopt;
}

bool WritePicture(const QString& path, const PictureOptions& options, int width, int height,
                  const std::function<void(Canvas&)>& paint) {
    switch (options.format) {
    case PictureFormat::Png:
        return WritePng(path, width, height, options.scale, paint);
    case PictureFormat::Svg:
        return WriteSvg(path, width, height, paint);
    case PictureFormat::Pdf:
        return WritePdf(path, options.paper, width, height, paint);
    }
    return false;
}

} // namespace ptable
