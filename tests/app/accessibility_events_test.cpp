// What assistive technology is told while the window is used by keyboard, caught through Qt's
// accessibility update hook: the focused element, a selection, a tick, a changed year; and the
// names the controls are read by. Qt sends these only while accessibility is on, so CTest runs
// this program in the session of scripts/accessibility_session.sh.

#include "app/MainWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "platform/SpinEdit.h"
#include "platform/TabbedListBox.h"
#include "platform/accessibility/TableAccessible.h"
#include "properties/FilterItems.h"
#include "properties/Property.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ptable {
namespace {

struct Told {
    QAccessible::Event type;
    QObject* object;
    int child;
    QString name;
    QAccessible::Role role;
    QAccessible::State changed; // of a state change
};

std::vector<Told> told;

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* target = event->accessibleInterface();
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    told.push_back({event->type(), event->object(), event->child(),
                    target != nullptr ? target->text(QAccessible::Name) : QString(),
                    target != nullptr ? target->role() : QAccessible::NoRole, changed});
}

class AccessibilityEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = QAccessible::installUpdateHandler(Record);
        // Qt turns accessibility on once the AT-SPI bus has answered.
        QDeadlineTimer deadline(10'000);
        while (!QAccessible::isActive() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(QAccessible::isActive()) << "no accessibility: run in scripts/accessibility_session.sh";
        window.show();
        QApplication::setActiveWindow(&window);
        window.Table()->setFocus();
        QApplication::processEvents();
        told.clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(previous); }

    static void Press(int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    static std::vector<Told> Of(QAccessible::Event type) {
        std::vector<Told> found;
        for (const Told& t : told)
            if (t.type == type)
                found.push_back(t);
        return found;
    }

    QAccessible::UpdateHandler previous = nullptr;
    MainWindow window;
};

TEST_F(AccessibilityEventsTest, MovingTheFocusTellsTheFocusedElement) {
    Press(Qt::Key_Right);
    Press(Qt::Key_0 + 2, QStringLiteral("2")); // helium has the focus already: nothing to tell
    Press(Qt::Key_0 + 6, QStringLiteral("6"));
    std::vector<Told> focus = Of(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].name, QStringLiteral("2 Гелий"));
    EXPECT_EQ(focus[1].name, QStringLiteral("26 Железо, феррум"));
    EXPECT_EQ(focus[1].object, window.Table());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Table());
    QAccessibleInterface* iron = table->child(TableAccessible::ChildIndexOf(26));
    EXPECT_TRUE(iron->state().focused);
    EXPECT_TRUE(iron->state().focusable);
    EXPECT_EQ(table->focusChild(), iron);

    // Leaving the table and coming back tells the focused element again, after the table itself.
    window.Sheet()->setFocus();
    EXPECT_FALSE(iron->state().focused);
    EXPECT_EQ(table->focusChild(), nullptr);
    told.clear();
    window.Table()->setFocus();
    QApplication::processEvents();
    focus = Of(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().name, QStringLiteral("26 Железо, феррум"));
}

// Accessibility may come on after the window took the focus: the focused element is told then.
TEST_F(AccessibilityEventsTest, TheFocusIsToldAgainWhenAccessibilityComesOn) {
    QAccessible::setActive(false);
    told.clear();
    QAccessible::setActive(true);
    QApplication::processEvents();
    const std::vector<Told> focus = Of(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back().object, window.Table());
    EXPECT_EQ(focus.back().name, QStringLiteral("1 Водород, аш"));
}

TEST_F(AccessibilityEventsTest, EnterTellsTheSelection) {
    Press(Qt::Key_0 + 2, QStringLiteral("2"));
    Press(Qt::Key_0 + 6, QStringLiteral("6"));
    told.clear();
    Press(Qt::Key_Return);
    const std::vector<Told> selection = Of(QAccessible::Selection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].name, QStringLiteral("26 Железо, феррум"));
    // A screen reader speaks a notification as it appears: the heading and the first lines.
    const std::vector<Told> shown = Of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shown[0].object)->role(), QAccessible::Notification);
    EXPECT_EQ(
        shown[0].name,
        QStringLiteral("Выбран, 26 Железо, феррум. Латинское название, Ferrum. восьмая группа, побочная "
                       "подгруппа, Металл"));
}

// The view tells which element lost the selection and which took it; the short form's view, whose
// window is hidden, tells nothing.
TEST_F(AccessibilityEventsTest, ANewSelectionTellsTheElementThatLostIt) {
    Press(Qt::Key_Return);
    Press(Qt::Key_Right);
    told.clear();
    Press(Qt::Key_Return);
    std::set<int> changed;
    for (const Told& t : Of(QAccessible::StateChanged)) {
        EXPECT_EQ(t.object, window.Table());
        EXPECT_TRUE(t.changed.selected);
        changed.insert(t.child);
    }
    EXPECT_EQ(changed, (std::set<int>{TableAccessible::ChildIndexOf(1), TableAccessible::ChildIndexOf(2)}));
    const std::vector<Told> selection = Of(QAccessible::Selection);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].object, window.Table());
    EXPECT_EQ(selection[0].child, TableAccessible::ChildIndexOf(2));
}

TEST_F(AccessibilityEventsTest, CellsOfferTheClickAScreenReaderLooksFor) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.Table());
    QAccessibleActionInterface* action = table->child(TableAccessible::ChildIndexOf(17))->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actionNames().contains(QStringLiteral("click")));
    action->doAction(QStringLiteral("click"));
    EXPECT_EQ(window.Table()->SelectedElement(), 17);
}

TEST_F(AccessibilityEventsTest, TickingAnItemTellsItsCheckedState) {
    const int history = FilterItemIndex(FilterItem::History);
    window.FilterList()->item(history)->setCheckState(Qt::Checked);
    std::vector<Told> changes = Of(QAccessible::StateChanged);
    const auto tick = std::find_if(changes.begin(), changes.end(),
                                   [&](const Told& t) { return t.object == window.FilterList(); });
    ASSERT_NE(tick, changes.end());
    EXPECT_EQ(tick->child, history);
    EXPECT_TRUE(tick->changed.checked);
    EXPECT_EQ(tick->name, QStringLiteral("История"));
}

// Each item of the check list is a check box that says whether it is ticked, "not checked" too, and
// ticks or unticks itself on its toggle action as a click does.
TEST_F(AccessibilityEventsTest, CheckListItemsAreCheckBoxesWithTheirTicks) {
    QListWidget* list = window.FilterList();
    list->item(FilterItemIndex(FilterItem::Halogens))->setCheckState(Qt::Unchecked);
    QAccessibleInterface* listAccessible = QAccessible::queryAccessibleInterface(list);
    ASSERT_EQ(listAccessible->childCount(), FilterItemCount);
    for (int i = 0; i < FilterItemCount; ++i) {
        QAccessibleInterface* item = listAccessible->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::CheckBox) << i;
        EXPECT_TRUE(item->state().checkable) << i;
        EXPECT_EQ(item->state().checked, list->item(i)->checkState() == Qt::Checked) << i;
        EXPECT_EQ(listAccessible->indexOfChild(item), i);
        EXPECT_EQ(listAccessible->child(i), item) << "one interface per item";
        EXPECT_EQ(item->parent(), listAccessible);
        EXPECT_EQ(item->tableCellInterface()->rowIndex(), i);
        EXPECT_EQ(listAccessible->tableInterface()->cellAt(i, 0), item);
    }
    const int history = FilterItemIndex(FilterItem::History);
    EXPECT_FALSE(listAccessible->child(history)->state().checked);
    EXPECT_EQ(listAccessible->child(history)->text(QAccessible::Name), QStringLiteral("История"));

    QAccessibleActionInterface* toggle = listAccessible->child(history)->actionInterface();
    ASSERT_NE(toggle, nullptr);
    ASSERT_EQ(toggle->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    told.clear();
    toggle->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list->item(history)->checkState(), Qt::Checked);
    EXPECT_TRUE(window.State().historyMode);
    EXPECT_TRUE(listAccessible->child(history)->state().checked);
    EXPECT_FALSE(Of(QAccessible::StateChanged).empty());
    toggle->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(list->item(history)->checkState(), Qt::Checked) << "only toggle ticks";
    toggle->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(window.State().historyMode);
}

// The arrows move the focus from item to item; each is told as the check box it is, with its name.
TEST_F(AccessibilityEventsTest, ArrowsInTheCheckListTellTheFocusedCheckBox) {
    QListWidget* list = window.FilterList();
    list->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    told.clear();
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    std::vector<Told> focus = Of(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0].name, QStringLiteral("Металлы"));
    EXPECT_EQ(focus[1].name, QStringLiteral("Неметаллы"));
    EXPECT_EQ(focus[1].role, QAccessible::CheckBox);
    QAccessibleInterface* listAccessible = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(listAccessible->focusChild(), listAccessible->child(FilterItemIndex(FilterItem::Nonmetals)));
}

TEST_F(AccessibilityEventsTest, AChangedYearTellsTheWholeValue) {
    window.YearEdit()->setFocus();
    Press(Qt::Key_Up);
    std::vector<Told> values;
    for (const Told& t : Of(QAccessible::ValueChanged))
        if (t.object == window.YearEdit())
            values.push_back(t);
    ASSERT_EQ(values.size(), 1u);
    QAccessibleInterface* year = QAccessible::queryAccessibleInterface(window.YearEdit());
    EXPECT_EQ(year->valueInterface()->currentValue().toInt(), 1701);
    // The focused text field is what a screen reader reads: the stepped value is said in full.
    const std::vector<Told> shown = Of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("1701"));
}

// Ticking history mode blanks most of the table: the tick is told, then what the table shows.
TEST_F(AccessibilityEventsTest, TickingHistorySaysWhatTheTableShows) {
    QListWidget* list = window.FilterList();
    list->item(FilterItemIndex(FilterItem::Halogens))->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Of(QAccessible::ObjectShow).empty()) << "another item says its tick alone";
    list->item(FilterItemIndex(FilterItem::Halogens))->setCheckState(Qt::Checked);
    struct Case {
        Qt::CheckState tick;
        QString spoken;
    };
    for (const Case& c :
         {Case{Qt::Checked,
               QStringLiteral(
                   "История, показаны элементы, открытые не позже 1700 года, скрыто 105 элементов из 118")},
          Case{Qt::Unchecked, QStringLiteral("История выключена, скрыто 0 элементов из 118")}}) {
        told.clear();
        list->item(FilterItemIndex(FilterItem::History))->setCheckState(c.tick);
        const std::vector<Told> shown = Of(QAccessible::ObjectShow);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].name, c.spoken);
        ASSERT_FALSE(Of(QAccessible::StateChanged).empty());
    }
}

// Only the descriptions that change are told, after the notice that says the change: Orca drops a
// notice behind a hundred other events.
TEST_F(AccessibilityEventsTest, TheTableTellsWhatChangedAfterTheNotice) {
    QAccessible::queryAccessibleInterface(window.Table()); // a screen reader has read the table
    const auto waitForTelling = [] {
        QDeadlineTimer deadline(2 * TableAccessible::TellingDelay);
        while (!deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    waitForTelling(); // what showing the window changed
    told.clear();
    const auto described = [] {
        std::set<int> children;
        for (const Told& t : Of(QAccessible::DescriptionChanged))
            children.insert(t.child);
        return children;
    };
    window.YearEdit()->SetText(QStringLiteral("1800"));
    waitForTelling();
    EXPECT_TRUE(described().empty()) << "outside history mode the year changes no description";

    window.FilterList()->item(FilterItemIndex(FilterItem::Halogens))->setCheckState(Qt::Unchecked);
    waitForTelling();
    std::set<int> halogens;
    for (int n : {9, 17, 35, 53, 85})
        halogens.insert(TableAccessible::ChildIndexOf(n));
    EXPECT_EQ(described(), halogens);

    told.clear();
    window.FilterList()->item(FilterItemIndex(FilterItem::History))->setCheckState(Qt::Checked);
    waitForTelling();
    const auto notice = std::find_if(told.begin(), told.end(),
                                     [](const Told& t) { return t.type == QAccessible::ObjectShow; });
    const auto description = std::find_if(
        told.begin(), told.end(), [](const Told& t) { return t.type == QAccessible::DescriptionChanged; });
    ASSERT_NE(notice, told.end());
    ASSERT_NE(description, told.end());
    EXPECT_LT(notice, description);
}

// In history mode a new year changes what the table shows: one notice says the year and that.
TEST_F(AccessibilityEventsTest, AYearSteppedInHistoryModeSaysWhatTheTableShows) {
    window.FilterList()->item(FilterItemIndex(FilterItem::History))->setCheckState(Qt::Checked);
    window.YearEdit()->SetText(QStringLiteral("1769"));
    window.YearEdit()->setFocus();
    told.clear();
    Press(Qt::Key_Up);
    const std::vector<Told> shown = Of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        shown[0].name,
        QStringLiteral(
            "1770. История, показаны элементы, открытые не позже 1770 года, скрыто 100 элементов из 118"));
}

// A typed year is said in full once the typing rests, and only then: each digit is echoed already.
TEST_F(AccessibilityEventsTest, ATypedYearIsSaidInFullWhenTypingRests) {
    window.YearEdit()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents(); // the number is selected: typing replaces it
    told.clear();
    for (char digit : std::string("1800"))
        Press(Qt::Key_0 + (digit - '0'), QString(QChar(digit)));
    EXPECT_EQ(window.YearEdit()->Text(), QStringLiteral("1800"));
    EXPECT_TRUE(Of(QAccessible::ObjectShow).empty());
    QDeadlineTimer deadline(4 * SpinEdit::TypingPause);
    while (Of(QAccessible::ObjectShow).empty() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
    const std::vector<Told> shown = Of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, QStringLiteral("1800"));

    // Typing that the focus leaves before it rests is not said.
    told.clear();
    Press(Qt::Key_Backspace);
    window.Table()->setFocus(Qt::TabFocusReason);
    QDeadlineTimer rest(2 * SpinEdit::TypingPause);
    while (!rest.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(Of(QAccessible::ObjectShow).empty());
}

// QLineEdit selects its text as it takes the focus by Tab: told before the focus, the selection is
// spoken on its own and then again with the focused field.
TEST_F(AccessibilityEventsTest, TabOntoTheYearTellsTheFocusBeforeSelectingTheNumber) {
    auto* field = window.YearEdit()->findChild<QLineEdit*>();
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
        window.Table()->setFocus();
        told.clear();
        window.YearEdit()->setFocus(reason);
        QApplication::processEvents();
        std::vector<QAccessible::Event> ofField;
        for (const Told& t : told)
            if (t.object == field &&
                (t.type == QAccessible::Focus || t.type == QAccessible::TextSelectionChanged))
                ofField.push_back(t.type);
        EXPECT_EQ(ofField, (std::vector{QAccessible::Focus, QAccessible::TextSelectionChanged})) << reason;
        EXPECT_EQ(field->selectedText(), QStringLiteral("1700"));
    }
}

// A list that takes the focus tells its current line, the first where it had none, so that the
// first Down is heard to move from it.
TEST_F(AccessibilityEventsTest, AListTellsItsCurrentItemAsItTakesTheFocus) {
    window.SelectElement(26);
    for (QListWidget* list :
         {static_cast<QListWidget*>(window.FilterList()), static_cast<QListWidget*>(window.Sheet())}) {
        window.Table()->setFocus();
        QApplication::processEvents();
        told.clear();
        list->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        std::vector<Told> items;
        for (const Told& t : Of(QAccessible::Focus))
            if (t.object == list && t.child >= 0)
                items.push_back(t);
        ASSERT_EQ(items.size(), 1u) << list->accessibleName().toStdString();
        EXPECT_EQ(items[0].child, 0);
        EXPECT_EQ(items[0].name,
                  QAccessible::queryAccessibleInterface(list)->child(0)->text(QAccessible::Name));
    }
}

// A year typed beyond the range becomes its end as the focus leaves: the end is what is said.
TEST_F(AccessibilityEventsTest, ATypedYearBeyondTheRangeIsSaidAsTheYearItBecomes) {
    window.FilterList()->item(FilterItemIndex(FilterItem::History))->setCheckState(Qt::Checked);
    window.YearEdit()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    told.clear();
    for (char digit : std::string("3000"))
        Press(Qt::Key_0 + (digit - '0'), QString(QChar(digit)));
    QDeadlineTimer deadline(4 * SpinEdit::TypingPause);
    while (Of(QAccessible::ObjectShow).empty() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const std::vector<Told> shown = Of(QAccessible::ObjectShow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(
        shown[0].name.startsWith(QStringLiteral("2010, наибольшее значение. История, показаны элементы, "
                                                "открытые не позже 2010 года")))
        << shown[0].name.toStdString();
    window.Table()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window.YearEdit()->Text(), QStringLiteral("2010"));
}

// Radio buttons right inside a titled group box name it as their label, which Orca says on every
// step; the property buttons name none, and the group is named as the box.
TEST_F(AccessibilityEventsTest, PropertyButtonsNameNoGroupAsTheirLabel) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.PropertyButton(3));
    EXPECT_TRUE(button->relations(QAccessible::Label).isEmpty());
    QAccessibleInterface* group = button->parent();
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    const auto labels = group->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), window.PropertySelector());
}

// A menu opens with its first item current, told as the focus: in the command button's menu,
// and in the table's context menu, whose items are its own.
TEST_F(AccessibilityEventsTest, MenusOpenAtTheirFirstItem) {
    for (QMenu* menu :
         {window.Commands()->Menu(), window.Commands()->ContextMenus()[0], window.Commands()->Menu()}) {
        told.clear();
        menu->popup(window.mapToGlobal(QPoint(100, 100)));
        QDeadlineTimer deadline(2000);
        while (menu->activeAction() == nullptr && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(menu->activeAction(), menu->actions().constFirst());
        std::vector<Told> focus;
        for (const Told& t : Of(QAccessible::Focus))
            if (t.object == menu)
                focus.push_back(t);
        ASSERT_FALSE(focus.empty());
        EXPECT_EQ(focus.back().name, menu->actions().constFirst()->text());
        menu->hide();
        QApplication::processEvents();
    }
}

// Leaving the year with its number selected drops the selection untold, and stepping it keeps the
// new number selected untold: Orca said "Текст не выделен" as the user left or stepped.
TEST_F(AccessibilityEventsTest, LeavingOrSteppingTheYearTellsNoSelectionChange) {
    auto* field = window.YearEdit()->findChild<QLineEdit*>();
    for (bool step : {false, true}) {
        window.Table()->setFocus(Qt::TabFocusReason);
        window.YearEdit()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(field->hasSelectedText());
        told.clear();
        if (step)
            Press(Qt::Key_Up);
        else
            window.PropertyButton(0)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        for (const Told& t : told)
            EXPECT_FALSE(t.object == field && t.type == QAccessible::TextSelectionChanged) << step;
        // A step keeps the new number selected, as a spin box does; leaving drops the selection.
        EXPECT_EQ(field->hasSelectedText(), step);
        if (step) {
            EXPECT_EQ(field->selectedText(), field->text());
        }
    }
}

TEST_F(AccessibilityEventsTest, ControlsAreNamedInCyrillic) {
    const auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(window.FilterList()), QStringLiteral("Представление")); // its heading
    EXPECT_EQ(name(window.Sheet()), QStringLiteral("Сведения об элементе"));
    EXPECT_EQ(name(window.PropertySelector()), QStringLiteral("Свойства"));
    EXPECT_EQ(name(window.PropertyButton(static_cast<int>(Property::AtomicRadius))),
              QStringLiteral("Атомный радиус"));
    // Shown as they are named.
    EXPECT_EQ(window.PropertySelector()->title(), QStringLiteral("Свойства"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window.FilterList());
    const int metals = FilterItemIndex(FilterItem::Metals);
    EXPECT_EQ(list->child(metals)->text(QAccessible::Name), QStringLiteral("Металлы"));
    EXPECT_EQ(window.FilterList()->item(metals)->text(), QStringLiteral("Металлы"));
}

} // namespace
} // namespace ptable
