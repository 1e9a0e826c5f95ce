// The table with the keyboard alone: keys move the focus among the elements, typing finds one,
// Enter and Space select it, and the view marks the focused and the selected element.

#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/TableView.h"
#include "view/HitTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ptable {
namespace {

struct KeyPress {
    KeyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QString text = {})
        : key(key)
        , modifiers(modifiers)
        , text(std::move(text)) {}

    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
using Keys = std::vector<KeyPress>;

// The key presses that type `text`, one character each.
Keys Typed(const QString& text) {
    Keys keys;
    for (QChar c : text)
        keys.push_back(
            {c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, Qt::NoModifier, QString(c)});
    return keys;
}

Keys operator+(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Keys Repeated(int key, int times) {
    return Keys(static_cast<std::size_t>(times), KeyPress{key});
}

const Keys Enter = {{Qt::Key_Return}};
const Keys Space = {{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}};
const Keys Escape = {{Qt::Key_Escape}};

// A shown, active window: its table has the keyboard focus from the start.
std::unique_ptr<MainWindow> ActiveWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    QApplication::setActiveWindow(window.get());
    return window;
}

void Press(const Keys& keys) {
    for (const KeyPress& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
}

void UntickKindsAndPlaces(MainWindow& window) {
    for (int i = 0; i < 9; ++i)
        window.FilterList()->item(i)->setCheckState(Qt::Unchecked);
}

void TickHistory(MainWindow& window) {
    window.FilterList()->item(9)->setCheckState(Qt::Checked);
}

TEST(TableKeys, KeysMoveTheFocusAndSelect) {
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> before;
        Keys keys;
        int focused;
        int selected;
    };
    const auto nothing = [](MainWindow&) {};
    const Case cases[] = {
        {"arrows to iron, Enter", nothing, Repeated(Qt::Key_Down, 3) + Repeated(Qt::Key_Right, 7) + Enter, 26,
         26},
        {"Ctrl+End, Home", nothing, {{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home}}, 87, 0},
        {"End, Ctrl+Home", nothing, {{Qt::Key_End}, {Qt::Key_Home, Qt::ControlModifier}}, 1, 0},
        {"number, Enter", nothing, Typed("26") + Enter, 26, 26},
        {"Russian name, Space", nothing, Typed("жел") + Space, 26, 26},
        {"English name", nothing, Typed("iron"), 26, 0},
        {"symbol in any case", nothing, Typed("fE"), 26, 0},
        {"text that finds nothing leaves the focus", nothing, Typed("feq"), 26, 0},
        {"Escape starts a new search", nothing, Typed("fe") + Escape + Typed("c"), 6, 0},
        {"an arrow ends the search", nothing, Typed("fe") + Repeated(Qt::Key_Right, 1) + Typed("c"), 6, 0},
        {"Ctrl with a letter is no search",
         nothing,
         {{Qt::Key_C, Qt::ControlModifier, QStringLiteral("c")}},
         1,
         0},
        {"a second selection moves the mark", nothing, Typed("26") + Enter + Repeated(Qt::Key_Up, 1) + Space,
         13, 13},
        {"hidden by the filters: focused and selected alike", UntickKindsAndPlaces, Typed("26") + Enter, 26,
         26},
        {"hidden in history mode: likewise", TickHistory, Typed("118") + Repeated(Qt::Key_Left, 1) + Enter,
         117, 117},
    };
    for (const Case& c : cases) {
        std::unique_ptr<MainWindow> window = ActiveWindow();
        c.before(*window);
        window->Table()->setFocus();
        Press(c.keys);
        EXPECT_EQ(window->Table()->FocusedElement(), c.focused) << c.what;
        EXPECT_EQ(window->Table()->SelectedElement(), c.selected) << c.what;
        if (c.selected != 0)
            EXPECT_TRUE(window->Heading()->text().startsWith(QStringLiteral("  %1  ").arg(c.selected)))
                << c.what;
        else
            EXPECT_TRUE(window->Heading()->text().isEmpty()) << c.what;
    }
}

TEST(TableKeys, TypedTextShowsWhileTheSearchGoesOn) {
    std::unique_ptr<MainWindow> window = ActiveWindow();
    TableView* table = window->Table();
    auto* shown = table->findChild<QLabel*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isVisible());
    Press(Typed("жел"));
    EXPECT_EQ(table->SearchText(), QStringLiteral("жел"));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->text().contains(QStringLiteral("жел")));
    Press(Escape);
    EXPECT_TRUE(table->SearchText().isEmpty());
    EXPECT_FALSE(shown->isVisible());
    // Escape with no search is left to the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(table, &escape);
    EXPECT_FALSE(escape.isAccepted());
}

// The pixels where the view shows something other than the bare picture of the table.
QRect ChangedArea(TableView* table) {
    const QImage bare = table->RenderTable().convertToFormat(QImage::Format_RGB32);
    const QImage shown = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect changed;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            if (bare.pixel(x, y) != shown.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

QRect Cell(const TableView* table, int n) {
    const PixelRect cell = CellArea(table->State().cellWidth, n);
    return {cell.left, cell.top, cell.width, cell.height};
}

TEST(TableKeys, MarksShowTheSelectedAndTheFocusedElementOnly) {
    MainWindow window;
    window.show();
    TableView* table = window.Table();
    ASSERT_FALSE(table->hasFocus());
    EXPECT_TRUE(ChangedArea(table).isNull()) << "no selection, no focus: the bare picture";

    window.SelectElement(26);
    EXPECT_EQ(ChangedArea(table), Cell(table, 26)) << "the selection's frame runs along the cell's edges";
    const QImage shown = table->grab().toImage();
    const QRect iron = Cell(table, 26);
    EXPECT_EQ(shown.pixelColor(iron.topLeft()), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(iron.topLeft() + QPoint(2, 2)), QColor(Qt::white));

    window.SelectElement(13);
    EXPECT_EQ(ChangedArea(table), Cell(table, 13)) << "the mark moves with the selection";

    QApplication::setActiveWindow(&window);
    table->setFocus();
    table->SetFocusedElement(1);
    ASSERT_TRUE(table->hasFocus());
    EXPECT_EQ(ChangedArea(table), Cell(table, 13) | Cell(table, 1).adjusted(3, 3, -3, -3))
        << "the focus mark lies inside the focused cell, clear of its edges";
    window.Chart()->setFocus();
    EXPECT_EQ(ChangedArea(table), Cell(table, 13));
}

} // namespace
} // namespace ptable
