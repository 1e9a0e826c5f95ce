// A seeded storm of random user input on the real window, off-screen: presses and moves anywhere on
// the window, presses on cells, ticks in the check list, property choices, keys and long numbers typed
// into the spin edits, wheel turns. Every few thousand events it checks what must always hold: the
// table view shows the core's picture of the window's display state; the heading, sheet and chart show
// the element last pressed; a spin edit that is not being typed into holds a number within its range.
// After the run, the heap in use must not have grown by more than a bound since the warm-up. On a
// failure it prints the seed and the last events, so that `window_storm --seed S` replays it.
//
//   window_storm [--seed S] [--events N] [--check-every N] [--heap-growth-kb K]   (K = 0: no heap check)

#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/TableView.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "platform/ImageCanvas.h"
#include "platform/QtConversions.h"
#include "platform/SpinEdit.h"
#include "platform/TabbedListBox.h"
#include "view/HitTest.h"
#include "view/TableGeometry.h"
#include "view/TablePainter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <string>

namespace ptable {
namespace {

struct StormOptions {
    std::uint64_t seed = std::random_device{}();
    long events = 100000;
    long checkEvery = 2000;
    long heapGrowthKb = 1024; // after the first tenth of the events
};

constexpr std::size_t RememberedEvents = 40;

class Storm {
public:
    explicit Storm(const StormOptions& options)
        : options_(options)
        , random_(options.seed) {
        window_.show();
        QApplication::setActiveWindow(&window_);
        QApplication::processEvents();
    }

    bool Run() {
        std::size_t heapAfterWarmUp = 0;
        for (long k = 1; k <= options_.events; ++k) {
            OneEvent();
            if (k % 50 == 0)
                QApplication::processEvents();
            if (k == options_.events / 10)
                heapAfterWarmUp = HeapInUse();
            if ((k % options_.checkEvery == 0 || k == options_.events) && !Check(k))
                return false;
        }
        const std::size_t heapAtEnd = HeapInUse();
        const long growthKb = (static_cast<long>(heapAtEnd) - static_cast<long>(heapAfterWarmUp)) / 1024;
        std::printf("heap in use after %ld events: %zu KB; after %ld: %zu KB; growth %ld KB (bound %ld KB)\n",
                    options_.events / 10, heapAfterWarmUp / 1024, options_.events, heapAtEnd / 1024, growthKb,
                    options_.heapGrowthKb);
        if (options_.heapGrowthKb > 0 && growthKb > options_.heapGrowthKb)
            return Fail("the heap grew by " + std::to_string(growthKb) + " KB");
        return true;
    }

private:
    static std::size_t HeapInUse() {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void Remember(std::string event) {
        if (events_.size() == RememberedEvents)
            events_.pop_front();
        events_.push_back(std::move(event));
    }

    static std::string PointText(QPoint p) {
        return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
    }

    void OneEvent() {
        const int kind = Uniform(0, 99);
        if (kind < 20)
            PressAt(QPoint(Uniform(-5, window_.width() + 5), Uniform(-5, window_.height() + 5)));
        else if (kind < 35)
            PressAt(
                window_.Table()->mapTo(&window_, QPoint(Uniform(0, TableWidth), Uniform(0, TableHeight))));
        else if (kind < 47)
            MoveTo(QPoint(Uniform(0, window_.width()), Uniform(0, window_.height())));
        else if (kind < 57)
            Tick(Uniform(0, window_.FilterList()->count() - 1));
        else if (kind < 65)
            ChooseProperty(Uniform(0, PropertyCount - 1));
        else if (kind < 88)
            PressKey(Uniform(0, 1) == 0 ? window_.YearEdit() : window_.TemperatureEdit());
        else if (kind < 92)
            TypeText(Uniform(0, 1) == 0 ? window_.YearEdit() : window_.TemperatureEdit());
        else
            Wheel(QPoint(Uniform(0, window_.width()), Uniform(0, window_.height())));
    }

    // The widget under the window's point and the point in its own coordinates.
    QWidget* WidgetAt(QPoint p, QPoint& local) {
        QWidget* target = window_.childAt(p);
        if (target == nullptr)
            target = &window_;
        local = target->mapFrom(&window_, p);
        return target;
    }

    void PressAt(QPoint p) {
        QPoint local;
        QWidget* target = WidgetAt(p, local);
        // The command button's menu, like the dialogs behind it, waits for the user in a loop of
        // its own: the storm leaves it alone.
        if (target == window_.CommandButton())
            return;
        const auto button = Uniform(0, 3) == 0 ? Qt::RightButton : Qt::LeftButton;
        Remember("press " + PointText(p) + " on " + target->metaObject()->className());
        // A press on the table selects the element under it, whatever the button.
        if (target == window_.Table()) {
            const int n = ElementAt(window_.State().cellWidth, local.x(), local.y());
            if (n != 0)
                selected_ = n;
        }
        const QPointF global(target->mapToGlobal(local));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    void MoveTo(QPoint p) {
        QPoint local;
        QWidget* target = WidgetAt(p, local);
        Remember("move " + PointText(p));
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    void Wheel(QPoint p) {
        QPoint local;
        QWidget* target = WidgetAt(p, local);
        const int delta = Uniform(-3, 3) * 120;
        Remember("wheel " + std::to_string(delta) + " at " + PointText(p));
        QWheelEvent wheel(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    void Tick(int item) {
        QListWidgetItem* entry = window_.FilterList()->item(item);
        Remember("tick item " + std::to_string(item));
        entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    void ChooseProperty(int property) {
        Remember("property " + std::to_string(property));
        window_.PropertyButton(property)->click();
    }

    static QLineEdit* EditOf(SpinEdit* spin) { return spin->findChild<QLineEdit*>(); }
    std::string NameOf(const SpinEdit* spin) const {
        return spin == window_.YearEdit() ? "year" : "temperature";
    }

    void SendKey(QLineEdit* edit, int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &release);
    }

    void PressKey(SpinEdit* spin) {
        struct Key {
            int key;
            const char* text;
        };
        static constexpr Key Keys[] = {
            {Qt::Key_0, "0"},        {Qt::Key_1, "1"},     {Qt::Key_5, "5"},       {Qt::Key_9, "9"},
            {Qt::Key_Minus, "-"},    {Qt::Key_Plus, "+"},  {Qt::Key_A, "a"},       {Qt::Key_Space, " "},
            {Qt::Key_Backspace, ""}, {Qt::Key_Delete, ""}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},
            {Qt::Key_Up, ""},        {Qt::Key_Down, ""},   {Qt::Key_PageUp, ""},   {Qt::Key_PageDown, ""},
            {Qt::Key_Home, ""},      {Qt::Key_End, ""},    {Qt::Key_Left, ""},     {Qt::Key_Right, ""},
            {Qt::Key_Tab, "\t"},     {Qt::Key_Escape, ""},
        };
        const Key& key = Keys[Uniform(0, static_cast<int>(std::size(Keys)) - 1)];
        QLineEdit* edit = EditOf(spin);
        edit->setFocus();
        Remember("key " + std::to_string(key.key) + " into " + NameOf(spin) + " '" +
                 edit->text().toStdString() + "'");
        SendKey(edit, key.key, QString::fromLatin1(key.text));
    }

    // Replaces the text by typing: nothing, a very long number, a letter, a bare minus.
    void TypeText(SpinEdit* spin) {
        static const char* const Texts[] = {"",
                                            "99999999999999999999",
                                            "-99999999999",
                                            "2147483647",
                                            "-2147483648",
                                            "x",
                                            "-",
                                            "1e3",
                                            "0001800",
                                            "-273",
                                            "1000",
                                            "1500",
                                            "2008"};
        const QString text = QString::fromLatin1(Texts[Uniform(0, static_cast<int>(std::size(Texts)) - 1)]);
        QLineEdit* edit = EditOf(spin);
        edit->setFocus();
        Remember("type '" + text.toStdString() + "' into " + NameOf(spin));
        edit->selectAll();
        SendKey(edit, Qt::Key_Backspace, QString());
        for (const QChar c : text)
            SendKey(edit, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, QString(c));
    }

    bool Check(long done) {
        // The table view's picture is the core's for the window's display state.
        ImageCanvas canvas(TableWidth, TableHeight);
        PaintTable(canvas, window_.State());
        if (window_.Table()->RenderTable().convertToFormat(QImage::Format_RGB32) !=
            canvas.Image().convertToFormat(QImage::Format_RGB32))
            return Fail("the table view's picture differs from the core's after " + std::to_string(done));
        // The detail area shows the element last pressed, or nothing before the first.
        if (selected_ == 0) {
            if (!window_.Heading()->text().isEmpty())
                return Fail("a heading shows though no element was pressed");
        } else {
            ImageCanvas chart(ChartWidth, ChartHeight);
            const DetailSheet sheet = DescribeElement(selected_, chart);
            if (window_.Heading()->text() != ToQString(sheet.heading) ||
                window_.Sheet()->SheetLines() != sheet.lines)
                return Fail("the heading or sheet is not element " + std::to_string(selected_) + "'s");
            if (window_.Chart()->Picture().convertToFormat(QImage::Format_RGB32) !=
                chart.Image().convertToFormat(QImage::Format_RGB32))
                return Fail("the chart is not element " + std::to_string(selected_) + "'s");
        }
        // Leaving an edit brings its number into the range; one being typed into may hold any.
        for (SpinEdit* spin : {window_.YearEdit(), window_.TemperatureEdit()}) {
            const bool typing = spin->isAncestorOf(QApplication::focusWidget());
            if (!typing && (spin->Value() < spin->Minimum() || spin->Value() > spin->Maximum()))
                return Fail("a spin edit left holds " + std::to_string(spin->Value()) + ", beyond its range");
        }
        return true;
    }

    bool Fail(const std::string& what) {
        std::fprintf(stderr, "window storm failed with seed %llu: %s\nThe last events, oldest first:\n",
                     static_cast<unsigned long long>(options_.seed), what.c_str());
        for (const std::string& event : events_)
            std::fprintf(stderr, "  %s\n", event.c_str());
        return false;
    }

    StormOptions options_;
    std::mt19937_64 random_;
    MainWindow window_;
    int selected_ = 0;
    std::deque<std::string> events_;
};

bool ReadOptions(int argc, char** argv, StormOptions& options) {
    for (int k = 1; k + 1 < argc; k += 2) {
        const char* name = argv[k];
        char* end = nullptr;
        const long long value = std::strtoll(argv[k + 1], &end, 10);
        if (*end != '\0' || value < 0)
            return false;
        if (std::strcmp(name, "--seed") == 0)
            options.seed = static_cast<std::uint64_t>(value);
        else if (std::strcmp(name, "--events") == 0 && value > 0)
            options.events = static_cast<long>(value);
        else if (std::strcmp(name, "--check-every") == 0 && value > 0)
            options.checkEvery = static_cast<long>(value);
        else if (std::strcmp(name, "--heap-growth-kb") == 0)
            options.heapGrowthKb = static_cast<long>(value);
        else
            return false;
    }
    return argc % 2 == 1;
}

} // namespace
} // namespace ptable

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ptable::StormOptions options;
    if (!ptable::ReadOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: window_storm [--seed S] [--events N] [--check-every N] [--heap-growth-kb K]\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::printf("window storm: seed %llu, %ld events\n", static_cast<unsigned long long>(options.seed),
                options.events);
    std::fflush(stdout);
    ptable::Storm storm(options);
    if (!storm.Run())
        return 1;
    std::printf("window storm passed\n");
    return 0;
}
