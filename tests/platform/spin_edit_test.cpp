#include "platform/SpinEdit.h"
#include "platform/accessibility/SpinEditAccessible.h"
#include "platform/accessibility/SpinEditFieldAccessible.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace ptable {
namespace {

// The year control of the window: 1500 to 2008, starting at 1700.
class SpinEditTest : public ::testing::Test {
protected:
    SpinEditTest() {
        spin.SetRange(1500, 2008);
        spin.SetValue(1700);
        QObject::connect(&spin, &SpinEdit::Changed, [this] { ++changes; });
    }

    QLineEdit& Edit() { return *spin.findChild<QLineEdit*>(); }
    QToolButton& Arrow(Qt::ArrowType arrow) {
        for (QToolButton* button : spin.findChildren<QToolButton*>())
            if (button->arrowType() == arrow)
                return *button;
        throw std::logic_error("no arrow button");
    }
    void Press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&Edit(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(&Edit(), &release);
    }
    void Type(const QString& text) {
        for (QChar c : text)
            Press(c.toUpper().unicode(), QString(c));
    }
    void LeaveFocus(Qt::FocusReason reason = Qt::TabFocusReason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(&Edit(), &out);
    }

    SpinEdit spin;
    int changes = 0;
};

TEST_F(SpinEditTest, ATypedNumberIsNotLimitedUntilTheFocusLeaves) {
    spin.SetText({});
    Type("3000");
    EXPECT_EQ(spin.Text(), "3000");
    EXPECT_EQ(spin.Value(), 3000);
    LeaveFocus();
    EXPECT_EQ(spin.Text(), "2008");
    EXPECT_EQ(spin.Value(), 2008);

    spin.SetText({});
    Type("12");
    EXPECT_EQ(spin.Value(), 12);
    LeaveFocus();
    EXPECT_EQ(spin.Text(), "1500");
}

TEST_F(SpinEditTest, LosingFocusToAnotherWindowKeepsTheNumber) {
    spin.SetText("3000");
    LeaveFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(spin.Text(), "3000");
    LeaveFocus(Qt::MouseFocusReason);
    EXPECT_EQ(spin.Text(), "2008");
}

TEST_F(SpinEditTest, TextThatIsNoWholeNumberReadsAsTheMinimumAndStays) {
    for (const QString text : {"", "-", "+", "19.5", "12 ", "1e3", "99999999999"}) {
        spin.SetText(text);
        EXPECT_EQ(spin.Value(), 1500) << text.toStdString();
        LeaveFocus();
        EXPECT_EQ(spin.Text(), text) << text.toStdString();
    }
    spin.SetText(" 1800");
    EXPECT_EQ(spin.Value(), 1800);
    spin.SetText("-5");
    EXPECT_EQ(spin.Value(), -5);
    LeaveFocus();
    EXPECT_EQ(spin.Text(), "1500");
}

TEST_F(SpinEditTest, ArrowsAndKeysStepByOneWithinTheRange) {
    Press(Qt::Key_Up);
    EXPECT_EQ(spin.Text(), "1701");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(spin.Text(), "1699");
    Arrow(Qt::UpArrow).click();
    EXPECT_EQ(spin.Text(), "1700");
    Arrow(Qt::DownArrow).click();
    EXPECT_EQ(spin.Text(), "1699");

    spin.SetValue(2008);
    Press(Qt::Key_Up);
    Arrow(Qt::UpArrow).click();
    EXPECT_EQ(spin.Text(), "2008");
    spin.SetValue(1500);
    Press(Qt::Key_Down);
    EXPECT_EQ(spin.Text(), "1500");

    spin.SetText("3000"); // typed beyond the range: one step brings it back in
    Press(Qt::Key_Down);
    EXPECT_EQ(spin.Text(), "2008");
    spin.SetText("2147483647");
    Press(Qt::Key_Up);
    EXPECT_EQ(spin.Text(), "2008");
    spin.SetText({}); // reads as the minimum, so up gives the minimum plus one
    Press(Qt::Key_Up);
    EXPECT_EQ(spin.Text(), "1501");
}

TEST(SpinEditFocus, PressingAnArrowTakesTheFocusFromTheOtherEdit) {
    QWidget window;
    SpinEdit year(&window);
    year.SetRange(1500, 2008);
    SpinEdit temperature(&window);
    temperature.SetRange(-273, 1000);
    temperature.SetValue(20);
    temperature.move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    year.setFocus();
    year.SetText("3000");

    temperature.findChildren<QToolButton*>().constFirst()->click();
    EXPECT_TRUE(temperature.hasFocus());
    EXPECT_EQ(year.Text(), "2008") << "the year left the focus out of its range";
    EXPECT_NE(temperature.Text(), "20") << "the press still steps";
}

TEST_F(SpinEditTest, SetValueKeepsToTheRange) {
    spin.SetValue(3000);
    EXPECT_EQ(spin.Text(), "2008");
    spin.SetValue(-273);
    EXPECT_EQ(spin.Text(), "1500");
    spin.SetRange(-273, 1000);
    spin.SetValue(-273);
    EXPECT_EQ(spin.Value(), -273);
}

// Assistive technology sends any double: it must not wrap through int to the far bound or to 0.
TEST_F(SpinEditTest, AccessibleValueGoesToTheNearerBoundAndIgnoresWhatIsNoNumber) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    struct Case {
        QVariant value;
        int expected;
    };
    SpinEditAccessible accessible(&spin);
    for (const Case& c :
         {Case{2147483648.0, 2008}, Case{-2147483649.0, 1500}, Case{1e300, 2008}, Case{-1e300, 1500},
          Case{1800.4, 1800}, Case{1800.6, 1801}, Case{1501, 1501},
          Case{std::numeric_limits<double>::quiet_NaN(), 1700}, Case{Infinity, 1700}, Case{-Infinity, 1700},
          Case{QStringLiteral("1900"), 1900}, Case{QStringLiteral("год"), 1700}, Case{QVariant(), 1700}}) {
        spin.SetValue(1700);
        accessible.setCurrentValue(c.value);
        EXPECT_EQ(spin.Value(), c.expected) << c.value.toString().toStdString();
        EXPECT_EQ(accessible.currentValue().toInt(), c.expected);
    }
}

// Every offset and boundary gets an answer, and an answer that is an item of the text: Qt's own
// search for the item at the end of the text by word or sentence never returns.
TEST_F(SpinEditTest, FieldAnswersEveryTextItemQuery) {
    constexpr int Huge = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    SpinEditFieldAccessible field(&Edit());
    using Query = QString (SpinEditFieldAccessible::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    for (const QString& text : {QStringLiteral("1700"), QStringLiteral("-273"), QString()}) {
        spin.SetText(text);
        for (Query query :
             {&SpinEditFieldAccessible::textBeforeOffset, &SpinEditFieldAccessible::textAtOffset,
              &SpinEditFieldAccessible::textAfterOffset})
            for (int offset : {Least, -3, -2, -1, 0, 1, 3, 4, 5, Huge})
                for (QAccessible::TextBoundaryType type :
                     {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                      QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                    int start = Least;
                    int end = Least;
                    const QString item = (field.*query)(offset, type, &start, &end);
                    if (start < 0) {
                        EXPECT_EQ(std::pair(start, end), std::pair(-1, -1));
                        EXPECT_TRUE(item.isEmpty());
                    } else {
                        EXPECT_LT(start, end);
                        EXPECT_EQ(item, text.mid(start, end - start));
                    }
                }
    }
    struct Case {
        int offset;
        QAccessible::TextBoundaryType type;
        Query query;
        QString item;
    };
    spin.SetText(QStringLiteral("-273"));
    Edit().setCursorPosition(2);
    for (const Case& c :
         {Case{-1, QAccessible::SentenceBoundary, &SpinEditFieldAccessible::textAtOffset, {}},
          Case{-1, QAccessible::WordBoundary, &SpinEditFieldAccessible::textBeforeOffset, "273"},
          Case{0, QAccessible::SentenceBoundary, &SpinEditFieldAccessible::textAtOffset, "-273"},
          Case{0, QAccessible::WordBoundary, &SpinEditFieldAccessible::textAtOffset, "-"},
          Case{0, QAccessible::WordBoundary, &SpinEditFieldAccessible::textAfterOffset, "273"},
          Case{-2, QAccessible::CharBoundary, &SpinEditFieldAccessible::textAtOffset, "7"}}) {
        int start = 0;
        int end = 0;
        EXPECT_EQ((field.*c.query)(c.offset, c.type, &start, &end), c.item) << c.offset << " " << c.type;
    }
}

// Offsets beyond the text are limited to it: nothing is padded, wrapped or read outside it.
TEST_F(SpinEditTest, FieldLimitsEditingOffsetsToTheText) {
    constexpr int Huge = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    SpinEditFieldAccessible field(&Edit());
    EXPECT_EQ(field.text(Least, Huge), "1700");
    EXPECT_EQ(field.text(3, 1), "");
    EXPECT_TRUE(field.characterRect(Huge).isNull());
    EXPECT_TRUE(field.characterRect(-1).isNull());
    field.insertText(Huge, QStringLiteral("5"));
    EXPECT_EQ(spin.Text(), "17005");
    field.deleteText(Least, 1);
    EXPECT_EQ(spin.Text(), "7005");
    field.replaceText(Huge, 2, QStringLiteral("9"));
    EXPECT_EQ(spin.Text(), "709");
    field.setSelection(0, Least, Huge);
    EXPECT_EQ(Edit().selectedText(), "709");
    int start = 0;
    int end = 0;
    field.selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 3));
    field.setCursorPosition(Huge);
    EXPECT_EQ(field.cursorPosition(), 3);
    field.scrollToSubstring(Least, Huge);
    EXPECT_EQ(field.cursorPosition(), 0);
}

// A screen reader reads the text run by run: the whole number is one run, from any offset in it.
TEST_F(SpinEditTest, FieldTextIsOneRunOfAttributes) {
    constexpr int Huge = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    SpinEditFieldAccessible field(&Edit());
    struct Case {
        int offset;
        std::pair<int, int> run;
    };
    for (const Case& c : {Case{0, {0, 4}}, Case{3, {0, 4}}, Case{4, {4, 4}}, Case{Huge, {4, 4}},
                          Case{-1, {0, 0}}, Case{Least, {0, 0}}}) {
        int start = Least;
        int end = Least;
        EXPECT_EQ(field.attributes(c.offset, &start, &end), QString());
        EXPECT_EQ(std::pair(start, end), c.run) << c.offset;
    }
}

TEST_F(SpinEditTest, RefusesCharactersThatCannotBeInANumberAndEnter) {
    bool returned = false;
    QObject::connect(&Edit(), &QLineEdit::returnPressed, [&] { returned = true; });
    spin.SetText({});
    Type("19a5 x");
    EXPECT_EQ(spin.Text(), "195");
    Type("+-");
    EXPECT_EQ(spin.Text(), "195+-");
    Press(Qt::Key_Return, "\r");
    Press(Qt::Key_Enter, "\r", Qt::KeypadModifier);
    EXPECT_FALSE(returned);
    EXPECT_EQ(spin.Text(), "195+-");
    Press(Qt::Key_Backspace, "\b"); // editing keys still work
    EXPECT_EQ(spin.Text(), "195+");
}

TEST_F(SpinEditTest, AcceptsTheDecimalSeparatorOfTheLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    spin.SetText("1");
    Type(",.5");
    QLocale::setDefault(saved);
    EXPECT_EQ(spin.Text(), "1,5");
    EXPECT_EQ(spin.Value(), 1500);
}

// The temperature control: its range holds 0, so it can refuse every change that leaves it, however
// the change comes, and no temperature below absolute zero is ever used.
TEST(HeldSpinEdit, RefusesEveryChangeBeyondTheRange) {
    SpinEdit spin;
    spin.SetRange(-273, 1000);
    spin.SetValue(20);
    spin.HoldWithinRange();
    QLineEdit& edit = *spin.findChild<QLineEdit*>();
    std::vector<int> values;
    QObject::connect(&spin, &SpinEdit::Changed, [&] { values.push_back(spin.Value()); });
    const auto type = [&](const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(&edit, &press);
        }
    };

    struct Case {
        const char* what;
        QString before;
        int cursor;
        std::function<void()> change;
        QString after;
    };
    for (const Case& c : {
             Case{"typed -300", {}, 0, [&] { type("-300"); }, "-30"},
             Case{"typed 1001", {}, 0, [&] { type("1001"); }, "100"},
             Case{"typed inside", "-27", 1, [&] { type("9"); }, "-27"},
             Case{"pasted over all", "20", 0, [&] { edit.selectAll(), edit.insert("-300"); }, "20"},
             Case{"set by the program", "20", 0, [&] { spin.SetText("99999"); }, "20"},
             Case{"typed at the bounds", {}, 0, [&] { type("-273"); }, "-273"},
             Case{"no number yet", "5", 0, [&] { type("-"); }, "-5"},
         }) {
        spin.SetText(c.before);
        edit.setCursorPosition(c.cursor);
        values.clear();
        c.change();
        EXPECT_EQ(spin.Text(), c.after) << c.what;
        for (const int value : values)
            EXPECT_TRUE(value >= -273 && value <= 1000) << c.what << ": " << value;
    }
    spin.SetText("-27");
    edit.setCursorPosition(1);
    type("9");
    EXPECT_EQ(edit.cursorPosition(), 1) << "the cursor stays where the refused character went";
}

TEST_F(SpinEditTest, EveryChangeOfTheTextIsSignalled) {
    spin.SetText("17");
    EXPECT_EQ(changes, 1);
    Type("5a0");
    EXPECT_EQ(changes, 3);
    Press(Qt::Key_Up);
    EXPECT_EQ(changes, 4);
    spin.SetValue(2008);
    Press(Qt::Key_Up); // already at the top: the text stays, nothing changes
    EXPECT_EQ(changes, 5);
    spin.SetText("3000");
    LeaveFocus();
    EXPECT_EQ(changes, 7);
    LeaveFocus();
    EXPECT_EQ(changes, 7);
}

// Typing is told once it rests; the program's own changes and the steps are not typing.
TEST_F(SpinEditTest, TypingIsToldOnceWhenItRests) {
    int typed = 0;
    QObject::connect(&spin, &SpinEdit::Typed, [&] { ++typed; });
    const auto rest = [] {
        QDeadlineTimer deadline(2 * SpinEdit::TypingPause);
        while (!deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    Type("18");
    Press(Qt::Key_Backspace);
    EXPECT_EQ(typed, 0);
    rest();
    EXPECT_EQ(typed, 1);
    spin.SetValue(1900);
    Press(Qt::Key_Up);
    rest();
    EXPECT_EQ(typed, 1);
}

TEST_F(SpinEditTest, HasASizeOfAnEditWithArrows) {
    const QSize hint = spin.sizeHint();
    EXPECT_GE(hint.width(), 40);
    EXPECT_LE(hint.width(), 120);
    EXPECT_GE(hint.height(), 16);
    EXPECT_LE(hint.height(), 40);
    spin.setFixedSize(73, 23);
    spin.show();
    const QRect up = Arrow(Qt::UpArrow).geometry();
    const QRect down = Arrow(Qt::DownArrow).geometry();
    EXPECT_EQ(Edit().geometry(), QRect(0, 0, 73, 23));
    EXPECT_TRUE(Edit().rect().contains(up));
    EXPECT_TRUE(Edit().rect().contains(down));
    EXPECT_EQ(up.left(), down.left());
    EXPECT_EQ(up.bottom() + 1, down.top());
    EXPECT_GT(up.left(), 73 / 2);
}

} // namespace
} // namespace ptable
