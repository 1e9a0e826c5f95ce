// Every caption, label and legend text fits where it stands, in every language, measured in the
// font the program draws with (fontconfig's stand-in for the program's font, off-screen).
//
// The pictures are painted on an image canvas that records each text with the box its font gives
// it, and each rectangle and line: a text overflows when it leaves the picture, leaves the element
// cell it starts in, runs into a figure or a line it does not start in, or covers another text. The
// windows' texts are measured against their widgets. A text that the program wraps (a word-wrapped
// label) or elides (the shortened text is what is drawn and measured) is no overflow: the painters
// write single lines, and a wrapped label is left out.

#include "app/MainWindow.h"
#include "app/MolarMassWindow.h"
#include "app/SeriesWindow.h"
#include "app/SolubilityWindow.h"
#include "app/StructureWindow.h"
#include "atom/ElectronStructure.h"
#include "atom/StructurePicture.h"
#include "data/ElementFacts.h"
#include "data/ElementTable.h"
#include "details/DetailSheet.h"
#include "formula/MassTablePainter.h"
#include "formula/MolarMass.h"
#include "platform/CachedFont.h"
#include "platform/ImageCanvas.h"
#include "platform/QtConversions.h"
#include "platform/TabbedListBox.h"
#include "properties/DisplayRules.h"
#include "properties/Property.h"
#include "reference/ReferenceLists.h"
#include "reference/ReferencePainter.h"
#include "text/Language.h"
#include "view/TableLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLine>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ptable {
namespace {

std::string Utf8(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text)).toStdString();
}

std::string Describe(const QRect& box) {
    return "(" + std::to_string(box.left()) + ", " + std::to_string(box.top()) + ") " +
           std::to_string(box.width()) + "×" + std::to_string(box.height());
}

struct DrawnText {
    std::u16string text;
    // From the pen's start to the end of the glyphs' ink, over the band where the ink stands (from
    // a third of the ascent down to the baseline), so that texts on neighbouring lines do not meet.
    QRect band;
};

// An image canvas that records what a painter draws. It offers no kept areas, so that every text
// of every paint is drawn and recorded.
class MeasuringCanvas : public ImageCanvas {
public:
    using ImageCanvas::ImageCanvas;

    ::ptable::KeptAreas* Kept() override { return nullptr; }

    void Rectangle(int x1, int y1, int x2, int y2) override {
        ImageCanvas::Rectangle(x1, y1, x2, y2);
        if (GetPenStyle() == PenStyle::Solid || GetBrushStyle() == BrushStyle::Solid)
            figures.push_back(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized());
    }

    std::vector<DrawnText> texts;
    std::vector<QRect> figures;
    std::vector<QLine> uprightLines;

protected:
    void DrawLine(Point from, Point to) override {
        ImageCanvas::DrawLine(from, to);
        if (GetPenStyle() == PenStyle::Solid && from.x == to.x)
            uprightLines.emplace_back(from.x, std::min(from.y, to.y), to.x, std::max(from.y, to.y));
    }
    int DrawText(int x, int y, std::u16string_view text) override {
        const int advance = ImageCanvas::DrawText(x, y, text);
        const std::shared_ptr<CachedFont> font = SharedFont(GetFontName(), GetFontSize(), probe_);
        const int ascent = font->Ascent();
        // The glyphs' ink, not the advance: the advance may reach a pixel or two past the last glyph.
        const int ink = QFontMetrics(font->PlainFont(), &probe_).boundingRect(ToQString(text)).right() + 1;
        if (text.find_first_not_of(u' ') != std::u16string_view::npos)
            texts.push_back(
                {std::u16string(text), QRect(x, y + ascent / 3, std::max(ink, 1), ascent - ascent / 3)});
        return advance;
    }

private:
    // The fonts' metrics at the canvas's resolution.
    QImage probe_{1, 1, QImage::Format_RGB32};
};

// What overflows in a recorded picture; `cells` are boxes whose texts must stay inside them.
std::vector<std::string> Overflows(const MeasuringCanvas& canvas, const std::vector<QRect>& cells = {}) {
    std::vector<std::string> found;
    const QRect picture(0, 0, canvas.Width(), canvas.Height());
    for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
        const DrawnText& drawn = canvas.texts[i];
        const QRect& band = drawn.band;
        const QPoint start(band.left(), band.center().y());
        const std::string name = "“" + Utf8(drawn.text) + "” at " + Describe(band);
        if (!picture.contains(band))
            found.push_back(name + " leaves the picture " + Describe(picture));
        for (const QRect& cell : cells)
            if (cell.contains(start) && band.right() > cell.right())
                found.push_back(name + " leaves its cell " + Describe(cell));
        for (const QRect& figure : canvas.figures)
            if (!figure.contains(start) && figure.intersects(band))
                found.push_back(name + " runs into the figure at " + Describe(figure));
        for (const QLine& line : canvas.uprightLines)
            if (line.x1() > band.left() && line.x1() < band.right() && line.y1() <= band.center().y() &&
                band.center().y() <= line.y2())
                found.push_back(name + " crosses the line at x = " + std::to_string(line.x1()));
        for (std::size_t j = i + 1; j < canvas.texts.size(); ++j)
            if (band.adjusted(1, 0, -1, 0).intersects(canvas.texts[j].band))
                found.push_back(name + " covers “" + Utf8(canvas.texts[j].text) + "”");
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return all;
}

// Each test runs in one language and leaves the program in its default.
class TextFit : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { SetInterfaceLanguage(GetParam()); }
    void TearDown() override { SetInterfaceLanguage(DefaultLanguage); }
};

QRect ToQRect(const PixelRect& area) {
    return {area.left, area.top, area.width, area.height};
}

// Every property in both palettes, the long form in both cell widths and the short form; the
// physical state at its longest temperature too, and history mode.
std::vector<DisplayState> TableStates() {
    std::vector<DisplayState> states;
    for (const ColourPalette palette : {ColourPalette::Default, ColourPalette::Contrast})
        for (int p = 0; p < PropertyCount; ++p)
            for (const int temperature : {20, -273}) {
                DisplayState state =
                    StateOfWindow(palette, static_cast<Property>(p), {}, std::nullopt, temperature);
                states.push_back(state);
            }
    states.push_back(StateOfWindow(ColourPalette::Default, Property::Oxide, {}, 1500, 20));
    return states;
}

TEST_P(TextFit, TablesTextsStayInTheirCellsAndTheLegendsColumns) {
    for (const TableLayout layout : {TableLayout::Long, TableLayout::Short})
        for (DisplayState state : TableStates()) {
            // The long form as the window shows it and the export tool writes it; the wide cells
            // it has before the window is shown run past the picture's edge, texts and all.
            const int cellWidth = layout == TableLayout::Long ? NarrowCellWidth : state.cellWidth;
            state.cellWidth = cellWidth;
            const PictureSize size = TablePictureSize(layout);
            MeasuringCanvas canvas(size.width, size.height);
            PaintTable(canvas, state, layout);
            std::vector<QRect> cells;
            for (int n = 1; n <= ElementCount; ++n)
                cells.push_back(ToQRect(CellArea(layout, cellWidth, n)));
            const std::vector<std::string> found = Overflows(canvas, cells);
            EXPECT_TRUE(found.empty())
                << (layout == TableLayout::Long ? "long form" : "short form") << ", property "
                << static_cast<int>(state.property) << ", palette " << static_cast<int>(state.palette)
                << ", cells " << cellWidth << ", " << state.temperature << " °C:" << Joined(found);
        }
}

TEST_P(TextFit, ReferencePicturesTextsStayInTheirCells) {
    const SolubilityTable& table = BuiltinSolubility();
    MeasuringCanvas solubility(SolubilityWidth(table), SolubilityHeight(table));
    PaintSolubility(solubility, table, ColourPalette::Default);
    EXPECT_TRUE(Overflows(solubility).empty()) << "solubility table:" << Joined(Overflows(solubility));
    for (const Series series : {Series::Activity, Series::Electronegativity}) {
        MeasuringCanvas canvas(SeriesWidth(series), SeriesHeight());
        PaintSeries(canvas, series, 0);
        EXPECT_TRUE(Overflows(canvas).empty())
            << "series " << static_cast<int>(series) << ":" << Joined(Overflows(canvas));
    }
}

TEST_P(TextFit, MolarMassAndStructurePicturesKeepTheirTextsApart) {
    // A charge's note, a mass number's note and a long formula's table.
    for (const std::u16string_view formula : {u"SO4^2-", u"TcO4^-", u"CuSO4·5H2O", u"K4[Fe(CN)6]"}) {
        const auto result = CalculateMolarMass(formula, Rounding::Exact);
        ASSERT_TRUE(std::holds_alternative<MolarMass>(result)) << Utf8(formula);
        const MassPictureSize size = MassPictureSizeOf(std::get<MolarMass>(result));
        MeasuringCanvas canvas(size.width, size.height);
        PaintMassTable(std::get<MolarMass>(result), canvas);
        EXPECT_TRUE(Overflows(canvas).empty()) << Utf8(formula) << ":" << Joined(Overflows(canvas));
    }
    for (const int n : {1, 8, 26, 57, 92, 118})
        for (const BoxLevels levels : {BoxLevels::Outer, BoxLevels::All}) {
            const ElementFacts& element = FactsOf(n);
            const PictureSize size = StructurePictureSize(StructureOf(element), levels);
            MeasuringCanvas canvas(size.width, size.height);
            DrawStructure(canvas, element, levels);
            EXPECT_TRUE(Overflows(canvas).empty())
                << "structure of " << n << ":" << Joined(Overflows(canvas));
        }
}

QString WithoutMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

// The width a widget's text needs, beside what its style draws around it; nothing for a widget
// whose text is not measured here.
std::optional<int> NeededWidth(const QWidget& widget) {
    const QStyle& style = *widget.style();
    const QFontMetrics metrics(widget.font());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() || label->text().isEmpty())
            return std::nullopt;
        return label->sizeHint().width();
    }
    const bool radio = qobject_cast<const QRadioButton*>(&widget) != nullptr;
    if (radio || qobject_cast<const QCheckBox*>(&widget) != nullptr) {
        // The text stands right of the indicator, where the style puts the contents.
        const auto& button = static_cast<const QAbstractButton&>(widget);
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        const QRect contents = style.subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
        return contents.left() + metrics.horizontalAdvance(WithoutMnemonic(button.text()));
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // The style's own minimum width of a push button is no need of its text.
        const int frame = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget) +
                          2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
        const int indicator = button->menu() != nullptr
                                  ? style.pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &widget)
                                  : 0;
        return metrics.horizontalAdvance(WithoutMnemonic(button->text())) + frame + indicator;
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        if (box->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return title.right() + 1 + metrics.horizontalAdvance(QStringLiteral(" "));
    }
    return std::nullopt;
}

// The text that NeededWidth measures.
QString NameOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    return {};
}

// What overflows among a list's items: a check box's caption beside its box, a sheet's label
// before its value's tab stop, any other line in the row.
std::vector<std::string> ItemOverflows(const QListWidget& list, const QString& windowName) {
    std::vector<std::string> found;
    const auto* sheet = qobject_cast<const TabbedListBox*>(&list);
    const QFontMetrics metrics(list.font());
    const QStyle& style = *list.style();
    const int indicator = style.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &list) +
                          2 * style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 4;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem& item = *list.item(row);
        const QString text = item.text();
        const QString where = windowName + " list “" + text + "”";
        if (sheet != nullptr && sheet->TabStopPixels() > 0 && text.contains('\t')) {
            // A label must end before the first tab stop, or its value moves on to the next.
            const int label = metrics.horizontalAdvance(text.section('\t', 0, 0));
            if (label >= sheet->TabStopPixels())
                found.push_back((where + ": label %1 px, tab stop at %2 px")
                                    .arg(label)
                                    .arg(sheet->TabStopPixels())
                                    .toStdString());
            continue;
        }
        const int needed =
            metrics.horizontalAdvance(text) + ((item.flags() & Qt::ItemIsUserCheckable) != 0 ? indicator : 4);
        if (needed > list.viewport()->width())
            found.push_back(
                (where + ": %1 px in %2 px").arg(needed).arg(list.viewport()->width()).toStdString());
    }
    return found;
}

// What overflows among a window's widgets and its lists' items.
std::vector<std::string> WidgetOverflows(const QWidget& window) {
    std::vector<std::string> found;
    const QString windowName = window.metaObject()->className();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        const QString where = windowName + " " + widget->metaObject()->className() + " “%1” (%2 px) in %3 px";
        if (const std::optional<int> needed = NeededWidth(*widget); needed && *needed > widget->width()) {
            found.push_back(where.arg(NameOf(*widget)).arg(*needed).arg(widget->width()).toStdString());
        } else if (needed && widget->parentWidget() != nullptr) {
            // A widget as wide as its text may still reach into the control beside it.
            const QRect text(widget->geometry().topLeft(), QSize(*needed, widget->height()));
            for (const QObject* child : widget->parentWidget()->children()) {
                const auto* sibling = qobject_cast<const QWidget*>(child);
                if (sibling != nullptr && sibling != widget && sibling->isVisibleTo(&window) &&
                    !sibling->geometry().contains(widget->geometry()) && sibling->geometry().intersects(text))
                    found.push_back(
                        where.arg(NameOf(*widget)).arg(*needed).arg(widget->width()).toStdString() +
                        " runs into " + sibling->metaObject()->className());
            }
        }
        if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (std::string& overflow : ItemOverflows(*list, windowName))
                found.push_back(std::move(overflow));
    }
    return found;
}

// What overflows in a list that shows each element in turn.
std::vector<std::string> ListOverflowsOfEveryElement(const std::function<void(int)>& show,
                                                     const QListWidget& list, const QString& windowName) {
    std::vector<std::string> found;
    for (int n = 1; n <= ElementCount; ++n) {
        show(n);
        for (std::string& overflow : ItemOverflows(list, windowName))
            found.push_back("element " + std::to_string(n) + ": " + overflow);
    }
    return found;
}

TEST_P(TextFit, MainWindowsCaptionsFitTheirControls) {
    MainWindow window;
    window.show();
    EXPECT_TRUE(WidgetOverflows(window).empty()) << Joined(WidgetOverflows(window));
    // The sheet's labels, for every element.
    const std::vector<std::string> found = ListOverflowsOfEveryElement(
        [&](int n) { window.SelectElement(n); }, *window.Sheet(), QStringLiteral("MainWindow"));
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST_P(TextFit, ToolWindowsCaptionsFitTheirControls) {
    MainWindow window;
    window.show();
    MolarMassWindow molarMass(&window);
    SolubilityWindow solubility(&window);
    SeriesWindow activity(&window, Series::Activity);
    SeriesWindow electronegativity(&window, Series::Electronegativity);
    StructureWindow structure(&window);
    for (QWidget* tool : std::initializer_list<QWidget*>{&molarMass, &solubility, &activity,
                                                         &electronegativity, &structure}) {
        tool->show();
        EXPECT_TRUE(WidgetOverflows(*tool).empty()) << Joined(WidgetOverflows(*tool));
    }
    // The structure's lines, for every element.
    const std::vector<std::string> found = ListOverflowsOfEveryElement(
        [&](int n) { structure.ShowElement(n); }, *structure.Lines(), QStringLiteral("StructureWindow"));
    EXPECT_TRUE(found.empty()) << Joined(found);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(LanguageCode(info.param));
                         });

} // namespace
} // namespace ptable
