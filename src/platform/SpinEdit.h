#pragma once

#include <QString>
#include <QWidget>

#include <chrono>

class QKeyEvent;
class QLineEdit;
class QTimer;
class QToolButton;

namespace ptable {

// A whole-number edit with up and down arrows. Unlike QSpinBox it lets the user type any number,
// in range or not (unless HoldWithinRange says otherwise): the value is the text read as an
// integer, or the minimum when the text is not one, and only leaving the control brings an
// out-of-range number back to the nearer bound. The
// arrows (which take the focus, as a click does) and the Up and Down keys step by 1 within the
// range. Characters that cannot be part of a number are refused with a beep, and so is Enter.
// Every change of the text emits Changed(); a refused one changes nothing.
class SpinEdit : public QWidget {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // How long the user's typing rests before Typed() is emitted.
    static constexpr std::chrono::milliseconds TypingPause{700};

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    // A maximum below the minimum is taken as the minimum. The text is left as it is.
    void SetRange(int minimum, int maximum);
    // Holds the text within the range as it changes, not only when the focus leaves: a change that
    // would make it a number beyond the range (typed, pasted, dropped, or set by the program or by
    // assistive technology) is refused with a beep. Meant for a range that holds 0, where every
    // beginning of a number in the range is in the range too or no number yet ("-"), so that typing
    // never has to pass through a number beyond it.
    void HoldWithinRange();

    int Value() const;
    // Writes the value, limited to the range, as the text.
    void SetValue(int value);
    QString Text() const;
    void SetText(const QString& text);

    void StepBy(int steps);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Changed();
    // The arrows or the Up and Down keys stepped the value (Changed comes first).
    void Stepped();
    // The user typed or deleted in the field and then rested for TypingPause while it kept the
    // focus: once per pause, however many characters went before.
    void Typed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool FilterKey(const QKeyEvent& key);
    void TakeText(const QString& text);
    void SelectAfterFocus();
    void SelectUntold(bool whole); // the whole number, or none
    void LimitToRange();

    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    QTimer* typingPause_;
    int minimum_ = 0;
    int maximum_ = 100;
    bool heldWithinRange_ = false;
    QString acceptedText_; // the text of the last change taken, which a refused change restores
};

} // namespace ptable
