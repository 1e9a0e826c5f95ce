#include "platform/CachedFont.h"

#include "platform/QtConversions.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <utility>
#include <vector>

namespace ptable {

namespace {

// Bounds on what is kept: a paint of the table uses two fonts and a few hundred texts, but any
// number may come in (a temperature in the legend's title, say).
constexpr std::size_t MaxFonts = 16;
constexpr std::size_t MaxTextsPerFont = 2048;

// Control characters and line or paragraph breaks: a laid-out line treats them otherwise than
// QPainter::drawText does with a single line.
bool NeedsPlainDrawing(std::u16string_view text) {
    for (const char16_t c : text)
        if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029)
            return true;
    return false;
}

// QFontMetrics::horizontalAdvance measures a text only up to this separator of a text's variants,
// which a laid-out line does not know.
constexpr char16_t MetricsTextEnd = u'\x9c';

struct FontKey {
    std::u16string family;
    int points = 0;
    int dpiX = 0;
    int dpiY = 0;
};

bool Matches(const FontKey& key, std::u16string_view family, int points, const QPaintDevice& device) {
    return key.points == points && key.family == family && key.dpiX == device.logicalDpiX() &&
           key.dpiY == device.logicalDpiY();
}

using FontList = std::vector<std::pair<FontKey, std::shared_ptr<CachedFont>>>;

// Each thread keeps its own fonts, as it has its own font engines.
FontList& Fonts() {
    thread_local FontList fonts;
    return fonts;
}

// A QFont must not outlive the application's font database.
void ForgetFonts() {
    Fonts().clear();
}

} // namespace

CachedFont::CachedFont(const QString& family, int points, const QPaintDevice& device)
    : plainFont_(PointFont(family, points)) {
    // Grey glyph edges, never coloured fringes: the picture is copied to screens of any layout.
    plainFont_.setStyleStrategy(QFont::NoSubpixelAntialias);
    font_ = QFont(plainFont_, &device);
    const QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    height_ = metrics.ascent() + metrics.descent();
}

const CachedFont::Text& CachedFont::Lay(std::u16string_view text) {
    if (const auto found = texts_.find(text); found != texts_.end())
        return found->second;
    if (texts_.size() >= MaxTextsPerFont)
        texts_.clear();

    Text laid;
    laid.line = ToQString(text);
    laid.hasRuns = !NeedsPlainDrawing(text);
    // The laid-out line's advance is the sum that QFontMetrics rounds, so a text is shaped once;
    // the metrics measure only what the line would not.
    const bool measuredByLine = laid.hasRuns && text.find(MetricsTextEnd) == std::u16string_view::npos;
    if (!measuredByLine)
        laid.advance = QFontMetrics(font_).horizontalAdvance(laid.line);
    if (laid.hasRuns) {
        // One unbroken line whose direction follows its text, as QPainter::drawText writes a text at
        // a point with a painter's default direction.
        QTextLayout layout(laid.line, font_);
        // Kept past endLayout, so that glyphRuns takes the glyphs the line was laid out with
        // instead of shaping the text a second time.
        layout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LayoutDirectionAuto);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        layout.endLayout();
        if (first.isValid()) {
            laid.ascent = first.ascent();
            if (measuredByLine)
                laid.advance = qRound(first.horizontalAdvance());
        }
        laid.runs = layout.glyphRuns();
    }
    return texts_.emplace(std::u16string(text), std::move(laid)).first->second;
}

void CachedFont::Draw(QPainter& painter, int x, int baseline, const Text& text) const {
    if (!text.hasRuns) {
        painter.setFont(font_);
        painter.drawText(QPoint(x, baseline), text.line);
        return;
    }
    const QPointF origin(x, baseline - text.ascent);
    for (const QGlyphRun& run : text.runs)
        painter.drawGlyphRun(origin, run);
}

std::shared_ptr<CachedFont> SharedFont(std::u16string_view family, int points, const QPaintDevice& device) {
    FontList& fonts = Fonts();
    for (const auto& [key, font] : fonts)
        if (Matches(key, family, points, device))
            return font;
    if (fonts.empty())
        qAddPostRoutine(ForgetFonts);
    else if (fonts.size() >= MaxFonts)
        fonts.erase(fonts.begin());
    auto font = std::make_shared<CachedFont>(ToQString(family), points, device);
    fonts.emplace_back(FontKey{std::u16string(family), points, device.logicalDpiX(), device.logicalDpiY()},
                       font);
    return font;
}

} // namespace ptable
