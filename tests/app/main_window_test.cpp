#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "app/WindowFit.h"
#include "platform/SpinEdit.h"
#include "platform/TabbedListBox.h"
#include "properties/ColourClasses.h"
#include "properties/PropertyTable.h"
#include "support/MixedWords.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <utility>

namespace ptable {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window.show(); }

    QListWidgetItem* Item(int i) const { return window.FilterList()->item(i); }
    QRect InWindow(const QWidget* w) const { return {w->mapTo(&window, QPoint(0, 0)), w->size()}; }
    void ChooseProperty(int index) { window.PropertyButton(index)->click(); }

    MainWindow window;
};

bool FiltersOn(const DisplayState& s) {
    return s.showLightMetals && s.showMetals && s.showNonmetals && s.showHalogens && s.showNobleGases &&
           s.showMainGroups && s.showSubgroups && s.showLanthanoids && s.showActinoids;
}

TEST(MainWindowStart, ControlsHoldTheirStoredValuesUntilShown) {
    MainWindow window;
    EXPECT_EQ(window.State().cellWidth, 52);
    EXPECT_FALSE(FiltersOn(window.State()));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(window.FilterList()->item(i)->checkState(), Qt::Unchecked) << i;
    EXPECT_TRUE(window.PropertyButton(0)->isChecked());
    EXPECT_EQ(window.YearEdit()->Value(), 1700);
    EXPECT_EQ(window.TemperatureEdit()->Value(), 20);
    EXPECT_EQ(std::pair(window.YearEdit()->Minimum(), window.YearEdit()->Maximum()), std::pair(1500, 2010));
    EXPECT_EQ(std::pair(window.TemperatureEdit()->Minimum(), window.TemperatureEdit()->Maximum()),
              std::pair(-273, 1000));
}

TEST_F(MainWindowTest, ShowingResetsTheDisplay) {
    const DisplayState& s = window.State();
    EXPECT_EQ(s.cellWidth, 40);
    EXPECT_TRUE(FiltersOn(s));
    EXPECT_FALSE(s.historyMode);
    EXPECT_EQ(s.property, Property::Oxide);
    EXPECT_EQ(s.historyYear, 1700);
    EXPECT_EQ(s.temperature, 20);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Item(i)->checkState(), Qt::Checked) << i;
    EXPECT_EQ(Item(9)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(window.TemperatureEdit()->isVisible());
    EXPECT_TRUE(window.Heading()->text().isEmpty());
}

TEST_F(MainWindowTest, WindowIsFixedInSizeCaptionAndColour) {
    EXPECT_EQ(window.size(), QSize(1114, 771));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Периодическая система химических элементов"));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(window.font().pixelSize(), 12);
    EXPECT_EQ(window.font().family(), QStringLiteral("Verdana"));
    EXPECT_FALSE(window.windowIcon().isNull());
    // Only the heading has a font of its own.
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w == window.Heading())
            continue;
        EXPECT_EQ(w->font(), window.font()) << w->metaObject()->className();
    }
}

TEST_F(MainWindowTest, OpensCentredOnTheScreenAtItsFullSize) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(screen.height(), 1080) << "the tests' screen is 1920 x 1080";
    EXPECT_EQ(window.size(), QSize(1114, 771));
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window.frameGeometry().center().y() - screen.center().y()), 1);
}

TEST(WindowFit, ShrinksTheHeightToTheScreenDownToTheShortestThenScrolls) {
    const QSize full(1114, 771);
    const QMargins frame(1, 23, 1, 5);
    struct Case {
        const char* screen;
        QRect available;
        QPoint frameTopLeft;
        QSize client;
        bool scrolls = false;
    };
    const Case cases[] = {
        {"1920 x 1080", {0, 0, 1920, 1080}, {402, 140}, full},
        {"1366 x 768, 30-pixel panel below", {0, 0, 1366, 738}, {125, 0}, {1114, 710}},
        {"1280 x 720", {0, 0, 1280, 720}, {82, 0}, {1114, 692}},
        {"second screen, panel above", {1920, 30, 1280, 690}, {2002, 30}, {1114, 662}},
        {"exactly the full size", {0, 0, 1116, 799}, {0, 0}, full},
        {"exactly the shortest", {0, 0, 1116, 668}, {0, 0}, {1114, 640}},
        // Smaller than the least size: the window fills the free area and its content scrolls.
        {"lower than the shortest", {0, 0, 1280, 667}, {74, 0}, {1114 + 15, 639}, true},
        {"1024 x 600", {0, 0, 1024, 600}, {0, 0}, {1022, 572}, true},
        {"640 x 480", {0, 0, 640, 480}, {0, 0}, {638, 452}, true},
    };
    for (const Case& c : cases) {
        const WindowPlace place = FitWindow(c.available, frame, full, 640, 15);
        EXPECT_EQ(place.frameTopLeft, c.frameTopLeft) << c.screen;
        EXPECT_EQ(place.clientSize, c.client) << c.screen;
        EXPECT_EQ(place.scrolls, c.scrolls) << c.screen;
    }
}

TEST_F(MainWindowTest, ALowerWindowKeepsTableAndControlsAndScrollsTheSheet) {
    window.SelectElement(26);
    window.setFixedSize(1114, 680);
    QApplication::processEvents();
    EXPECT_EQ(InWindow(window.Table()), QRect(0, 0, 889, 410));
    EXPECT_EQ(InWindow(window.Sheet()), QRect(121, 445, 768, 680 - 445));
    EXPECT_EQ(InWindow(window.PropertySelector()), QRect(895, 206, 211, 371));
    ChooseProperty(17);
    const std::array<const QWidget*, 4> controls = {window.TemperatureEdit(), window.FilterList(),
                                                    window.YearEdit(), window.CommandButton()};
    for (const QWidget* control : controls)
        EXPECT_TRUE(window.rect().contains(InWindow(control))) << control->metaObject()->className();
    EXPECT_TRUE(window.Sheet()->verticalScrollBar()->isVisible());
    EXPECT_EQ(window.Chart()->parentWidget()->height(), 680 - 445);
}

TEST_F(MainWindowTest, MainControlsStandWhereTheLayoutPutsThem) {
    struct Placement {
        const char* name;
        const QWidget* widget;
        QRect geometry; // in the window's client area
    };
    const Placement placements[] = {
        {"table", window.Table(), {0, 0, 889, 410}},
        {"heading", window.Heading(), {0, 410, 889, 35}},
        {"chart", window.Chart(), {16, 448, 97, 94}},
        {"sheet", window.Sheet(), {121, 445, 768, 326}},
        {"filter list", window.FilterList(), {895, 30, 211, 144}},
        {"year edit", window.YearEdit(), {975, 178, 73, 23}},
        {"property selector", window.PropertySelector(), {895, 206, 211, 371}},
        {"temperature edit", window.TemperatureEdit(), {943, 603, 73, 23}},
    };
    for (const Placement& p : placements)
        EXPECT_EQ(InWindow(p.widget), p.geometry) << p.name;
    EXPECT_EQ(window.TemperatureCaption()->pos(), QPoint(46, 585));
    EXPECT_EQ(window.DegreeSign()->pos(), QPoint(128, 605));
}

TEST_F(MainWindowTest, CaptionsStandWhereTheLayoutPutsThem) {
    const QColor navy(0x00, 0x00, 0x80);
    struct Placement {
        const char16_t* text;
        QPoint at; // top-left in the window's client area
        QColor colour;
    };
    const Placement placements[] = {
        {u"Представление", {895, 0}, Qt::black}, {u"Год", {935, 182}, navy},
        {u"Природные", {16, 548}, Qt::black},    {u" изотопы", {24, 564}, Qt::black},
        {u"температура", {941, 585}, navy},      {u"°C", {1023, 605}, Qt::black},
    };
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    const auto find = [&](const QString& text) {
        const auto found =
            std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
        return found == labels.end() ? nullptr : *found;
    };
    for (const Placement& p : placements) {
        const QString text = QString::fromUtf16(p.text);
        const QLabel* label = find(text);
        ASSERT_NE(label, nullptr) << text.toStdString();
        EXPECT_EQ(InWindow(label).topLeft(), p.at) << text.toStdString();
        EXPECT_EQ(label->palette().color(QPalette::WindowText), p.colour) << text.toStdString();
    }
    const QLabel* title = find(QStringLiteral("Представление"));
    EXPECT_EQ(title->size(), QSize(211, 30));
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
}

TEST_F(MainWindowTest, HeadingCheckListAndSheetKeepTheirStoredLook) {
    const QLabel* heading = window.Heading();
    EXPECT_EQ(heading->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(heading->font().pixelSize(), 19);
    EXPECT_TRUE(heading->font().bold());
    EXPECT_TRUE(heading->font().italic());
    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(heading->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    QListWidget* list = window.FilterList();
    EXPECT_EQ(list->frameWidth(), 0);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
    for (int i : {0, 9})
        EXPECT_EQ(list->visualItemRect(Item(i)), QRect(0, 14 * i, list->viewport()->width(), 14)) << i;

    const TabbedListBox* sheet = window.Sheet();
    EXPECT_EQ(sheet->frameWidth(), 0);
    EXPECT_EQ(sheet->TabWidth(), 140);
    EXPECT_EQ(sheet->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(MainWindowTest, ChartPanelPaintsItsOwnWhite) {
    // The heading above it shows the window's grey; the panel beside the sheet stays white.
    const QImage panel =
        window.Chart()->parentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(panel.size(), QSize(121, 326));
    for (QPoint p : {QPoint(0, 0), QPoint(8, 50), QPoint(60, 98), QPoint(5, 200), QPoint(120, 325)})
        EXPECT_EQ(panel.pixelColor(p), QColor(Qt::white)) << p.x() << ", " << p.y();
}

TEST_F(MainWindowTest, ItemsAreTheProgramsOwnTexts) {
    const std::array<const char16_t*, 10> checkItems = {
        u"Лёгкие металлы",   u"Металлы",           u"Неметаллы",          u"Галогены",
        u"Благородные газы", u"Главные подгруппы", u"Побочные подгруппы", u"Лантаноиды",
        u"Актиноиды",        u"История",
    };
    ASSERT_EQ(window.FilterList()->count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Item(i)->text(), QString::fromUtf16(checkItems[i])) << i;
    EXPECT_EQ(window.PropertySelector()->title(), QString::fromUtf16(u"Свойства"));
    const std::array<const char16_t*, PropertyCount> properties = {
        u"Свойство оксида",
        u"Большие и малые группы",
        u"Металлы и неметаллы",
        u"Электроотрицательность",
        u"Время открытия",
        u"Плотность",
        u"Температура плавления",
        u"Температура кипения",
        u"Ионный радиус",
        u"Первая энергия ионизации",
        u"Содержание в земной коре",
        u"Атомный радиус",
        u"Энтальпия атомизации",
        u"Степень окисления",
        u"Вторая энергия ионизации",
        u"Третья энергия ионизации",
        u"Кристаллическая структура",
        u"Агрегатное состояние",
        u"Удельная теплоёмкость",
        u"-",
    };
    for (int i = 0; i < PropertyCount; ++i)
        EXPECT_EQ(window.PropertyButton(i)->text(), QString::fromUtf16(properties[i])) << i;
    EXPECT_EQ(window.PropertyButton(PropertyCount), nullptr);
}

TEST_F(MainWindowTest, TemperatureControlsShowOnlyForThePhysicalState) {
    for (int p : {17, 0, 17, 5, 19, 16, 18}) {
        ChooseProperty(p);
        const bool shown = p == 17;
        EXPECT_EQ(window.State().property, static_cast<Property>(p));
        EXPECT_EQ(window.TemperatureEdit()->isVisible(), shown) << p;
        EXPECT_EQ(window.DegreeSign()->isVisible(), shown) << p;
        EXPECT_EQ(window.TemperatureCaption()->isVisible(), shown) << p;
    }
}

TEST_F(MainWindowTest, ClickingTheCheckListCopiesAllTenTicks) {
    const std::array<bool, 10> ticks = {true, false, true, false, false, true, true, false, true, true};
    {
        const QSignalBlocker quiet(window.FilterList());
        for (int i = 0; i < 10; ++i)
            Item(i)->setCheckState(ticks[i] ? Qt::Checked : Qt::Unchecked);
    }
    EXPECT_TRUE(FiltersOn(window.State())) << "a tick reaches its flag only through ApplyCheckList";
    window.ApplyCheckList();
    const DisplayState& s = window.State();
    const std::array<bool, 10> flags = {
        s.showLightMetals, s.showMetals,    s.showNonmetals,   s.showHalogens,  s.showNobleGases,
        s.showMainGroups,  s.showSubgroups, s.showLanthanoids, s.showActinoids, s.historyMode};
    EXPECT_EQ(flags, ticks);
}

TEST_F(MainWindowTest, TickingAnItemTakesEffectAtOnce) {
    Item(9)->setCheckState(Qt::Checked);
    EXPECT_TRUE(window.State().historyMode);
    Item(2)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(window.State().showNonmetals);
}

TEST_F(MainWindowTest, ChoosingAPropertyResetsFiltersAndHistory) {
    for (int i : {0, 3, 5, 8})
        Item(i)->setCheckState(Qt::Unchecked);
    Item(9)->setCheckState(Qt::Checked);
    ASSERT_TRUE(window.State().historyMode);
    ASSERT_FALSE(window.State().showMainGroups);

    ChooseProperty(5);
    EXPECT_EQ(window.State().property, Property::Density);
    EXPECT_TRUE(FiltersOn(window.State()));
    EXPECT_FALSE(window.State().historyMode);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Item(i)->checkState(), Qt::Checked) << i;
    // The history tick goes with the mode, so a later click elsewhere does not bring the mode back.
    EXPECT_EQ(Item(9)->checkState(), Qt::Unchecked);
    Item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(window.State().historyMode);
}

TEST_F(MainWindowTest, ChoosingTheSamePropertyAgainChangesNothing) {
    Item(4)->setCheckState(Qt::Unchecked);
    ChooseProperty(0);
    EXPECT_FALSE(window.State().showNobleGases);
    EXPECT_EQ(Item(4)->checkState(), Qt::Unchecked);
}

TEST_F(MainWindowTest, ScreenShowsTheRenderedTable) {
    ChooseProperty(2);
    Item(6)->setCheckState(Qt::Unchecked);
    const QImage rendered = window.Table()->RenderTable().convertToFormat(QImage::Format_RGB32);
    const QImage shown = window.Table()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rendered.size(), QSize(889, 410));
    EXPECT_EQ(shown, rendered);
}

// The view paints a state of its own, handed over by every handler that changes the window's.
TEST_F(MainWindowTest, TheViewHoldsTheWindowsStateAfterEveryHandler) {
    const std::function<void()> steps[] = {
        [&] { ChooseProperty(17); },
        [&] { Item(2)->setCheckState(Qt::Unchecked); },
        [&] { Item(9)->setCheckState(Qt::Checked); },
        [&] { window.YearEdit()->SetText(QStringLiteral("1800")); },
        [&] { window.TemperatureEdit()->SetText(QStringLiteral("-40")); },
        [&] { ChooseProperty(4); },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i]();
        EXPECT_EQ(window.Table()->State(), window.State()) << "step " << i;
    }
    EXPECT_EQ(window.Table()->State().property, Property::Discovery);
}

// Mouse events as the platform delivers them to the table, at a point of its client area.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, modifiers);
    QApplication::sendEvent(w, &event);
}

TEST_F(MainWindowTest, PointerIsAHandOverElementsOnly) {
    TableView* table = window.Table();
    struct Case {
        QPoint at;
        bool overElement;
    };
    const Case cases[] = {
        {{70, 30}, true},    {{69, 50}, false},   {{109, 69}, true},   {{90, 29}, false},
        {{190, 310}, false}, {{190, 352}, false}, {{190, 353}, false}, {{789, 170}, true},
        {{790, 170}, false}, {{400, 50}, false},
    };
    for (const Case& c : cases) {
        SendMouse(table, QEvent::MouseMove, c.at);
        EXPECT_EQ(table->cursor().shape(), c.overElement ? Qt::PointingHandCursor : Qt::ArrowCursor)
            << c.at.x() << ", " << c.at.y();
    }
}

TEST_F(MainWindowTest, BlankCellsAreHitLikeAnyOther) {
    std::vector<int> selected;
    QObject::connect(window.Table(), &TableView::ElementPressed, [&](int n) { selected.push_back(n); });
    for (int i = 0; i < 9; ++i)
        Item(i)->setCheckState(Qt::Unchecked);
    SendMouse(window.Table(), QEvent::MouseMove, {90, 50});
    EXPECT_EQ(window.Table()->cursor().shape(), Qt::PointingHandCursor);

    // History mode in 1700 leaves hydrogen (1766) blank as well.
    Item(9)->setCheckState(Qt::Checked);
    ASSERT_TRUE(window.State().historyMode);
    SendMouse(window.Table(), QEvent::MouseMove, {400, 50});
    SendMouse(window.Table(), QEvent::MouseMove, {90, 50});
    EXPECT_EQ(window.Table()->cursor().shape(), Qt::PointingHandCursor);
    SendMouse(window.Table(), QEvent::MouseButtonPress, {90, 50}, Qt::LeftButton);
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(MainWindowTest, AnyButtonPressedOverAnElementSelectsIt) {
    std::vector<int> selected;
    QObject::connect(window.Table(), &TableView::ElementPressed, [&](int n) { selected.push_back(n); });
    TableView* table = window.Table();
    SendMouse(table, QEvent::MouseButtonPress, {90, 50}, Qt::LeftButton);
    SendMouse(table, QEvent::MouseButtonPress, {90, 90}, Qt::RightButton, Qt::ShiftModifier);
    SendMouse(table, QEvent::MouseButtonPress, {90, 130}, Qt::MiddleButton, Qt::ControlModifier);
    SendMouse(table, QEvent::MouseButtonPress, {400, 50}, Qt::LeftButton); // no element
    SendMouse(table, QEvent::MouseButtonPress, {69, 50}, Qt::LeftButton);  // left of hydrogen
    SendMouse(table, QEvent::MouseButtonDblClick, {110, 90}, Qt::LeftButton);
    EXPECT_EQ(selected, (std::vector<int>{1, 3, 11, 4}));
}

// Counts a widget's paints as they happen.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(MainWindowTest, HandlersRepaintTheTableAtOnceASelectionMarksItsCellLater) {
    PaintCounter counter;
    QApplication::processEvents();
    window.Table()->installEventFilter(&counter);
    TableView* table = window.Table();
    struct Step {
        const char* what;
        std::function<void()> act;
        int paints; // before the handler returns
        int later;  // once the event loop has run
    };
    const Step steps[] = {
        {"another property", [&] { ChooseProperty(5); }, 1, 1},
        {"a tick", [&] { Item(3)->setCheckState(Qt::Unchecked); }, 1, 1},
        {"the year, history mode off", [&] { window.YearEdit()->SetText(QStringLiteral("1800")); }, 1, 1},
        {"the temperature", [&] { window.TemperatureEdit()->SetText(QStringLiteral("30")); }, 1, 1},
        {"a press on an element",
         [&] {
             SendMouse(table, QEvent::MouseButtonPress, {90, 50}, Qt::LeftButton);
         },
         0, 1},
        {"a move over an element",
         [&] {
             SendMouse(table, QEvent::MouseMove, {130, 90});
         },
         0, 0},
    };
    for (const Step& step : steps) {
        counter.paints = 0;
        step.act();
        EXPECT_EQ(counter.paints, step.paints) << step.what;
        QApplication::processEvents();
        EXPECT_EQ(counter.paints, step.later) << step.what << ", once the event loop has run";
    }
}

class MainWindowFocusTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QApplication::setActiveWindow(&window);
    }

    // The control that holds the keyboard focus, counting a composite control's inner edit as it.
    static QWidget* Focused(const std::vector<QWidget*>& controls) {
        QWidget* f = QApplication::focusWidget();
        for (QWidget* c : controls)
            if (f == c || (f != nullptr && c->isAncestorOf(f)))
                return c;
        return f;
    }

    static void Press(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
};

TEST_F(MainWindowFocusTest, FocusStartsInTheTable) {
    EXPECT_EQ(QApplication::focusWidget(), window.Table());
}

TEST_F(MainWindowFocusTest, TabMovesThroughTheControlsInOrder) {
    // Before the first selection the chart and the sheet hold nothing and Tab passes them by.
    for (bool selected : {false, true})
        for (int property : {0, 17}) {
            ChooseProperty(property);
            if (selected)
                window.SelectElement(26);
            std::vector<QWidget*> order = {window.Table()};
            if (selected)
                order.insert(order.end(), {window.Chart(), window.Sheet()});
            order.insert(order.end(),
                         {window.FilterList(), window.YearEdit(), window.PropertyButton(property)});
            if (property == 17)
                order.push_back(window.TemperatureEdit());
            order.push_back(window.CommandButton());
            order.push_back(window.Table());
            window.Table()->setFocus();
            for (std::size_t i = 1; i < order.size(); ++i) {
                Press(Qt::Key_Tab);
                EXPECT_EQ(Focused(order), order[i]) << "property " << property << ", step " << i;
            }
        }
}

TEST_F(MainWindowFocusTest, ArrowsChooseTheNeighbouringProperty) {
    ChooseProperty(4);
    window.PropertyButton(4)->setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.PropertyButton(5));
    EXPECT_EQ(window.State().property, Property::Density);
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(window.State().property, Property::Electronegativity);
    window.YearEdit()->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.PropertyButton(3));
}

TEST_F(MainWindowFocusTest, TypedYearIsUsedAtOnceAndLimitedWhenFocusLeaves) {
    SpinEdit* year = window.YearEdit();
    year->setFocus();
    year->SetText(QStringLiteral("3000"));
    EXPECT_EQ(window.State().historyYear, 3000);
    window.FilterList()->setFocus();
    EXPECT_EQ(year->Text(), QStringLiteral("2010"));
    EXPECT_EQ(window.State().historyYear, 2010);
}

TEST_F(MainWindowFocusTest, EmptyYearReadsAsTheMinimumAndStaysEmpty) {
    SpinEdit* year = window.YearEdit();
    year->setFocus();
    year->SetText(QString());
    EXPECT_EQ(window.State().historyYear, 1500);
    window.FilterList()->setFocus();
    EXPECT_TRUE(year->Text().isEmpty());
    EXPECT_EQ(window.State().historyYear, 1500);
}

TEST_F(MainWindowFocusTest, TemperatureReachesTheStateAndKeepsTheFilters) {
    ChooseProperty(17);
    window.FilterList()->item(0)->setCheckState(Qt::Unchecked);
    window.TemperatureEdit()->SetText(QStringLiteral("-40"));
    EXPECT_EQ(window.State().temperature, -40);
    window.TemperatureEdit()->SetText(QStringLiteral("x"));
    EXPECT_EQ(window.State().temperature, -273);
    EXPECT_FALSE(window.State().showLightMetals) << "a spin edit leaves the filters alone";
    EXPECT_EQ(window.State().property, Property::PhysicalState);
}

// Below absolute zero there is no state to show: typing "-300" and leaving the edit, or pasting it,
// leaves the table at a temperature of the range, where helium is still a gas.
TEST_F(MainWindowFocusTest, TemperatureStaysWithinItsRangeWhenTypedOrPasted) {
    ChooseProperty(17);
    SpinEdit* temperature = window.TemperatureEdit();
    QLineEdit* field = temperature->findChild<QLineEdit*>();
    temperature->setFocus();
    field->selectAll();
    for (const QChar c : QStringLiteral("-300")) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        EXPECT_GE(window.State().temperature, TemperatureRange.minimum);
    }
    window.FilterList()->setFocus();
    EXPECT_EQ(temperature->Text(), QStringLiteral("-30"));
    EXPECT_EQ(window.State().temperature, -30);

    temperature->setFocus();
    field->selectAll();
    field->insert(QStringLiteral("-300")); // what a paste or a drop does
    EXPECT_EQ(temperature->Text(), QStringLiteral("-30"));
    EXPECT_EQ(window.State().temperature, -30);
    EXPECT_EQ(ColourClass(Property::PhysicalState, FactsOf(2), window.State().temperature), 3)
        << "helium, gas";
}

// Every text the window shows or gives a screen reader, its commands' included: no word mixes
// Cyrillic and Latin letters (the core's texts are walked by the core tests).
TEST_F(MainWindowTest, NoTextMixesCyrillicAndLatinLetters) {
    window.SelectElement(26);
    ChooseProperty(PropertyIndex(Property::PhysicalState));
    const auto check = [](const QString& text, const QString& where) {
        for (const std::u16string& word : fixtures::MixedWords(text.toStdU16String()))
            ADD_FAILURE() << "\"" << fixtures::Utf8(word) << "\" in " << where.toStdString() << ": \""
                          << text.toStdString() << "\"";
    };
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString where = widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
        check(widget->accessibleName(), where);
        check(widget->accessibleDescription(), where);
        check(widget->toolTip(), where);
        check(widget->windowTitle(), where);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(label->text(), where);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(button->text(), where);
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            check(group->title(), where);
        if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i)
                check(list->item(i)->text(), where + QStringLiteral(" item ") + QString::number(i));
    }
    for (const QAction* action : window.Commands()->Menu()->actions())
        check(action->text(), QStringLiteral("the command menu"));

    // What a screen reader reads: every accessible object's name and description, the table's
    // 118 cells included.
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&window)};
    int visited = 0;
    while (!pending.empty() && visited < 2000) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        ++visited;
        const QString where = QStringLiteral("accessible object ") + node->text(QAccessible::Name);
        check(node->text(QAccessible::Name), where);
        check(node->text(QAccessible::Description), where);
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                pending.push_back(child);
    }
    EXPECT_GT(visited, 118);
}

} // namespace
} // namespace ptable
