#include "app/ProgramTitle.h"
#include "app/files/OutputFile.h"
#include "app/files/PictureWriters.h"
#include "platform/PaintOnDevice.h"
#include "platform/QtConversions.h"
#include "platform/VectorCanvas.h"

#include <QBuffer>
#include <QIODevice>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace ptable {

namespace {

bool WriteSvg(QIODevice& file, int width, int height, const std::function<void(Canvas&)>& paint) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // One SVG unit for each canvas pixel.
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setTitle(ToQString(ProgramTitle()));
    const bool painted = PaintOnDevice(svg, [&](QPainter& painter) {
        painter.fillRect(QRect(0, 0, width, height), Qt::white);
        VectorCanvas canvas(painter, width, height);
        paint(canvas);
        return true;
    });
    if (!painted)
        return false;
    // The generator gives the size in millimetres, rounded so that a reader makes a pixel more of
    // it; in pixels the picture renders 1 : 1 at its own size.
    QByteArray text = buffer.data();
    static const QRegularExpression size(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    const QRegularExpressionMatch found = size.match(QString::fromLatin1(text.left(200)));
    if (!found.hasMatch())
        return false;
    text.replace(found.capturedStart(), found.capturedLength(),
                 QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(width).arg(height).toLatin1());
    return file.write(text) == text.size();
}

} // namespace

bool WriteSvg(const QString& path, int width, int height, const std::function<void(Canvas&)>& paint) {
    return WriteFileAtomically(path, [&](QIODevice& file) { return WriteSvg(file, width, height, paint); });
}

} // namespace ptable
