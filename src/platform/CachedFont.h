#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class QPaintDevice;
class QPainter;

namespace ptable {

// A font of the canvas with the texts already laid out in it. Shaping a text costs far more than
// drawing its glyphs, and a paint of the table writes the same few hundred short texts every time,
// so each text is shaped once and later drawn from its glyphs alone, to the same pixels.
class CachedFont {
public:
    // A text as this font lays it out.
    struct Text {
        // Whole pixels, as QFontMetrics::horizontalAdvance gives them.
        int advance = 0;
        QString line;
        // The glyphs, placed for a line whose top-left corner is at (0, 0), and where they put the
        // baseline. A text that one line of glyphs would not reproduce has none and is drawn with
        // QPainter::drawText each time.
        bool hasRuns = false;
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };

    // The font of `points` with family `family` (empty for the application's), on `device`.
    CachedFont(const QString& family, int points, const QPaintDevice& device);

    // The text's box: the font's ascent and line height, rounded as QFontMetrics rounds them.
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }
    // The same font bound to no device, for a painter that takes it on a device of its own.
    const QFont& PlainFont() const { return plainFont_; }

    // The text laid out; the reference holds until the next call of Lay.
    const Text& Lay(std::u16string_view text);
    // Draws a text from Lay with its baseline's start at (x, baseline) in the painter's pen.
    void Draw(QPainter& painter, int x, int baseline, const Text& text) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const {
            return std::hash<std::u16string_view>{}(text);
        }
    };

    QFont plainFont_;
    QFont font_;
    int ascent_ = 0;
    int height_ = 0;
    std::unordered_map<std::u16string, Text, TextHash, std::equal_to<>> texts_;
};

// The font of this family and size on this device's resolution, shared by every canvas of the
// calling thread and kept until the application ends.
std::shared_ptr<CachedFont> SharedFont(std::u16string_view family, int points, const QPaintDevice& device);

} // namespace ptable
