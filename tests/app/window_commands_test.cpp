// The window's commands: saving writes what the export tool writes for the same state, through
// its code; the menu holds every command with its shortcut; copying gives the table's picture and
// the sheet's text to the clipboard.

#include "app/BackgroundSave.h"
#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "app/WindowSave.h"
#include "platform/QtConversions.h"
#include "platform/TabbedListBox.h"
#include "support/FinishedSave.h"
#include "support/ShownLines.h"
#include "support/ToolRun.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <semaphore>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ptable {
namespace {

using fixtures::Export;

// A file's bytes; a PDF's creation time, which differs from run to run, left out.
QByteArray Content(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    static const QRegularExpression created(QStringLiteral("/CreationDate \\(D:[0-9Z+']*\\)"));
    return QString::fromLatin1(bytes).replace(created, QString()).toLatin1();
}

// The PDF's pages as poppler's pdftoppm renders them, at a low resolution.
QList<QImage> RenderedPages(const QString& path) {
    QTemporaryDir pages;
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {"-r", "30", "-png", path, pages.filePath("page")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QList<QImage> images;
    for (const QString& name : QDir(pages.path()).entryList({"*.png"}, QDir::Files, QDir::Name))
        images.append(QImage(pages.filePath(name)));
    return images;
}

class WindowCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    WindowCommands& Commands() { return *window.Commands(); }

    MainWindow window;
    QTemporaryDir dir;
};

TEST_F(WindowCommandsTest, SavedTableIsWhatTheExportToolWritesForTheSameState) {
    window.PropertyButton(17)->click();
    window.FilterList()->item(2)->setCheckState(Qt::Unchecked);
    window.FilterList()->item(7)->setCheckState(Qt::Unchecked);
    for (const char* extension : {"png", "svg", "pdf"}) {
        const QString saved = Path(QStringLiteral("window.%1").arg(QLatin1String(extension)));
        const QString exported = Path(QStringLiteral("tool.%1").arg(QLatin1String(extension)));
        ASSERT_TRUE(fixtures::Saved(*Commands().Saving(), [&] { Commands().SaveTable(saved); })) << extension;
        ASSERT_EQ(Export({"table", "--property", "17", "--hide", "2,7", "--output", exported}).status, 0)
            << extension;
        const QByteArray content = Content(saved);
        EXPECT_FALSE(content.isEmpty()) << extension;
        EXPECT_EQ(content, Content(exported)) << extension;
    }
}

TEST_F(WindowCommandsTest, SavedHandoutIsTheExportToolsHandout) {
    const QString saved = Path(QStringLiteral("handout.pdf"));
    const QString exported = Path(QStringLiteral("tool.pdf"));
    ASSERT_TRUE(fixtures::Saved(*Commands().Saving(), [&] { Commands().SaveHandout(saved); }));
    ASSERT_EQ(Export({"handout", "--output", exported}).status, 0);
    EXPECT_FALSE(Content(saved).isEmpty());
    // Fonts the window's process has used before may be embedded under other object names, so
    // the pages are compared as a reader shows them.
    const QList<QImage> pages = RenderedPages(saved);
    EXPECT_EQ(pages.size(), 20);
    EXPECT_EQ(pages, RenderedPages(exported));
}

TEST_F(WindowCommandsTest, AFailedSaveSaysWhyAndLeavesNoFile) {
    const QString existing = Path(QStringLiteral("kept.png"));
    ASSERT_TRUE(fixtures::Saved(*Commands().Saving(), [&] { Commands().SaveTable(existing); }));
    const QByteArray before = Content(existing);
    window.PropertyButton(5)->click();
    const struct {
        QString path;
        const char16_t* reason;
    } cases[] = {
        {Path(QStringLiteral("missing/table.png")), u"его папки не существует"},
        {Path(QStringLiteral("table.gif")), u"имя не оканчивается ни на одно из .png, .svg, .pdf"},
        {dir.path(), u"это папка"},
        {Path(QString(300, u'x') + QStringLiteral(".png")), u"слишком длинное имя файла"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(fixtures::Saved(*Commands().Saving(), [&] { Commands().SaveTable(c.path); }))
            << c.path.toStdString();
        const auto* box = window.findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr) << c.path.toStdString();
        EXPECT_EQ(box->text(), QStringLiteral("Не удалось сохранить таблицу в файл «%1»: %2.")
                                   .arg(QDir::toNativeSeparators(c.path), QString::fromUtf16(c.reason)));
        delete box;
    }
    EXPECT_FALSE(fixtures::Saved(
        *Commands().Saving(), [&] { Commands().SaveHandout(Path(QStringLiteral("missing/handout.pdf"))); }));
    const auto* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Не удалось сохранить раздаточный материал")));
    EXPECT_TRUE(box->text().endsWith(QStringLiteral(": его папки не существует.")));
    delete box;
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("table.gif"))));
    EXPECT_EQ(Content(existing), before);
}

// A FIFO that nobody reads does not hold the window up: the save fails at once and says why.
TEST_F(WindowCommandsTest, SavingToAFifoWithoutReaderFailsAtOnce) {
    const QString fifo = Path(QStringLiteral("table.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(fixtures::Saved(*Commands().Saving(), [&] { Commands().SaveTable(fifo); }));
    EXPECT_LT(timer.elapsed(), 5000);
    const auto* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().endsWith(QStringLiteral(": его никто не читает."))) << box->text().toStdString();
    delete box;
}

// A FIFO in the test's folder with its reading end open here, in a pipe as small as the system
// allows, so that no picture fits into it whole; `capacity` is what it holds.
struct OpenFifo {
    int reader = -1;
    int capacity = 0;
    ~OpenFifo() {
        if (reader >= 0)
            ::close(reader);
    }
};

void OpenForReading(const QString& path, OpenFifo& fifo) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    fifo.reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fifo.reader, 0);
    fifo.capacity = ::fcntl(fifo.reader, F_SETPIPE_SZ, 4096);
    ASSERT_GT(fifo.capacity, 0);
}

// A reader that has the FIFO open and never reads holds up the save's thread alone: the window's
// event loop keeps turning, what the user does meanwhile is handled (a second save refused with
// a message), and the failure comes once the writer gives up on the reader.
TEST_F(WindowCommandsTest, AStalledReaderHoldsUpOnlyTheSave) {
    const QString path = Path(QStringLiteral("table.png"));
    OpenFifo fifo;
    ASSERT_NO_FATAL_FAILURE(OpenForReading(path, fifo));
    // The save's thread has written into the pipe and has not closed its end: it waits on the reader.
    const auto writerWaits = [&fifo] {
        int queued = 0;
        pollfd hangUp{.fd = fifo.reader, .events = 0, .revents = 0};
        return ::ioctl(fifo.reader, FIONREAD, &queued) == 0 && queued > 0 && ::poll(&hangUp, 1, 0) == 0;
    };
    QSignalSpy ended(Commands().Saving(), &WindowSave::Finished);
    const QString handout = Path(QStringLiteral("handout.pdf"));
    int turnsWhileWriterWaits = 0;
    bool handledWhileSaving = false;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (!writerWaits())
            return;
        // What the user does meanwhile: choose a property, save again.
        if (turnsWhileWriterWaits++ == 0) {
            window.PropertyButton(5)->click();
            Commands().SaveHandout(handout);
            handledWhileSaving =
                Commands().Saving()->Running() && window.State().property == Property::Density;
        }
    });
    turns.start();

    Commands().SaveTable(path);
    EXPECT_TRUE(Commands().Saving()->Running());
    for (const Command command : {Command::SaveTable, Command::SaveHandout})
        EXPECT_FALSE(Commands().Action(command)->isEnabled());
    while (ended.size() < 2 && ended.wait(60000)) {
    }
    ASSERT_EQ(ended.size(), 2);
    EXPECT_TRUE(handledWhileSaving);
    EXPECT_GT(turnsWhileWriterWaits, 10);
    EXPECT_FALSE(ended[0][0].toBool());
    EXPECT_FALSE(ended[1][0].toBool());
    for (const Command command : {Command::SaveTable, Command::SaveHandout})
        EXPECT_TRUE(Commands().Action(command)->isEnabled());
    EXPECT_FALSE(QFile::exists(handout));

    QStringList messages;
    for (const QMessageBox* box : window.findChildren<QMessageBox*>())
        messages.append(box->text());
    const QString table = QDir::toNativeSeparators(path);
    EXPECT_EQ(messages, QStringList({
                            QStringLiteral("Не удалось сохранить раздаточный материал в файл «%1»: ещё не "
                                           "закончено сохранение в файл «%2».")
                                .arg(QDir::toNativeSeparators(handout), table),
                            QStringLiteral("Не удалось сохранить таблицу в файл «%1»: читающая программа "
                                           "перестала принимать данные.")
                                .arg(table),
                        }));
    qDeleteAll(window.findChildren<QMessageBox*>());
}

// A reader that takes the picture slowly, a piece each time the window's event loop turns, gets
// all of it: the save ends in success with what the export tool writes for the same state.
TEST_F(WindowCommandsTest, ASlowReaderGetsTheWholeTable) {
    window.PropertyButton(9)->click();
    const QString path = Path(QStringLiteral("table.png"));
    OpenFifo fifo;
    ASSERT_NO_FATAL_FAILURE(OpenForReading(path, fifo));
    ASSERT_EQ(::fcntl(fifo.reader, F_SETFL, 0), 0); // reads wait for the writer from now on

    constexpr std::size_t PieceSize = 4096;
    std::counting_semaphore<> turn(0);
    std::atomic<bool> allRead = false;
    QByteArray received;
    std::thread reading([&] {
        pollfd first{.fd = fifo.reader, .events = POLLIN, .revents = 0};
        if (::poll(&first, 1, 60000) == 1) { // the writer's first bytes; a minute guards a hang only
            std::array<char, PieceSize> piece{};
            for (;;) {
                turn.acquire();
                const ssize_t n = ::read(fifo.reader, piece.data(), piece.size());
                if (n <= 0)
                    break;
                received.append(piece.data(), n);
            }
        }
        allRead = true;
    });
    int turnsWhileSaving = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        turnsWhileSaving += Commands().Saving()->Running() ? 1 : 0;
        turn.release();
    });
    turns.start();

    const bool saved = fixtures::Saved(*Commands().Saving(), [&] { Commands().SaveTable(path); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return allRead.load(); }, 60000));
    reading.join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(window.findChild<QMessageBox*>(), nullptr);
    const QString exported = Path(QStringLiteral("tool.png"));
    ASSERT_EQ(Export({"table", "--property", "9", "--output", exported}).status, 0);
    EXPECT_EQ(received, Content(exported));
    // All but the pipe's last fill was read while the save ran, a piece at most each turn.
    EXPECT_GE(turnsWhileSaving, (received.size() - fifo.capacity) / static_cast<int>(PieceSize));
}

// Printing to a FIFO, which Qt's PDF engine would open on the GUI thread and wait on, returns at
// once: the pages go to the FIFO on the save's thread, which the reader takes only afterwards.
TEST_F(WindowCommandsTest, PrintingToAFifoReturnsBeforeItsReaderReads) {
    const QString path = Path(QStringLiteral("printed.pdf"));
    OpenFifo fifo;
    ASSERT_NO_FATAL_FAILURE(OpenForReading(path, fifo));
    ASSERT_EQ(::fcntl(fifo.reader, F_SETFL, 0), 0);
    std::binary_semaphore mayRead(0);
    QByteArray received;
    std::thread reading([&] {
        mayRead.acquire();
        std::array<char, 4096> piece{};
        pollfd first{.fd = fifo.reader, .events = POLLIN, .revents = 0};
        if (::poll(&first, 1, 60000) != 1)
            return;
        for (ssize_t n = 0; (n = ::read(fifo.reader, piece.data(), piece.size())) > 0;)
            received.append(piece.data(), n);
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QSignalSpy ended(Commands().Saving(), &WindowSave::Finished);
    const bool printed = Commands().Print(printer, false);
    const bool stillWriting = Commands().Saving()->Running();
    mayRead.release();
    EXPECT_TRUE(ended.wait(60000));
    reading.join();
    EXPECT_TRUE(printed);
    EXPECT_TRUE(stillWriting);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_TRUE(ended.first().first().toBool());
    EXPECT_EQ(printer.outputFileName(), path);
    EXPECT_TRUE(received.startsWith("%PDF-"));
    EXPECT_TRUE(received.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(window.findChild<QMessageBox*>(), nullptr);
}

// A file that was there before the save.
void PutOldFile(const QString& path, const QByteArray& content) {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write(content), content.size());
}

// Closing the window while a save runs waits for it: the file is then in place, whole, where an
// older one was; nothing crashes on the way out.
TEST(WindowClosingTest, ASaveRunningAsTheWindowGoesIsFinished) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.png"));
    ASSERT_NO_FATAL_FAILURE(PutOldFile(path, "the old table"));
    const QString expected = dir.filePath(QStringLiteral("expected.png"));
    {
        MainWindow window;
        window.show();
        ASSERT_TRUE(
            fixtures::Saved(*window.Commands()->Saving(), [&] { window.Commands()->SaveTable(expected); }));
    }
    {
        MainWindow window;
        window.show();
        window.Commands()->SaveTable(path);
        ASSERT_TRUE(window.Commands()->Saving()->Running());
        window.close();
    }
    EXPECT_EQ(Content(path), Content(expected));
}

// Memory running out while the save's thread writes is a failure like another, told by its
// reason; the old file stays.
TEST(BackgroundSaveTest, RunningOutOfMemoryIsAFailureAndKeepsTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kept.png"));
    ASSERT_NO_FATAL_FAILURE(PutOldFile(path, "kept"));
    BackgroundSave save;
    std::optional<BackgroundSave::Outcome> outcome;
    save.Start(
        path,
        [path] {
            return WriteFileAtomically(path, [](QIODevice& file) -> bool {
                file.write("half");
                throw std::bad_alloc();
            });
        },
        [&](const BackgroundSave::Outcome& ended) { outcome = ended; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 60000));
    EXPECT_FALSE(save.Running());
    EXPECT_FALSE(outcome->saved);
    ASSERT_TRUE(outcome->failure.has_value());
    EXPECT_EQ(outcome->failure->fault, WriteFault::OutOfMemory);
    EXPECT_EQ(Content(path), QByteArray("kept"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("kept.png")}));
}

// The save asks before it replaces the file it will write, whatever name the dialog was given.
TEST_F(WindowCommandsTest, ReplacingAFileIsAskedFirst) {
    const QString existing = Path(QStringLiteral("plain.png"));
    ASSERT_TRUE(fixtures::Saved(*Commands().Saving(), [&] { Commands().SaveTable(existing); }));
    EXPECT_TRUE(Commands().MayReplace(Path(QStringLiteral("new.png"))));
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString asked;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text();
            box->button(answer)->click();
        });
        EXPECT_EQ(Commands().MayReplace(existing), answer == QMessageBox::Yes);
        EXPECT_EQ(asked, QStringLiteral("Файл «%1» уже существует. Заменить его?")
                             .arg(QDir::toNativeSeparators(existing)));
    }
}

// A screen reader's press of the command button returns at once; the menu opens after.
TEST_F(WindowCommandsTest, TheButtonsAccessibleActionReturnsBeforeTheMenuOpens) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.CommandButton());
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_EQ(button->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Печать и сохранение"));
    EXPECT_TRUE(button->state().hasPopup);
    const QString showMenu = QAccessibleActionInterface::showMenuAction();
    ASSERT_TRUE(button->actionInterface()->actionNames().contains(showMenu));
    QMenu* menu = window.CommandButton()->menu();
    bool openedDuringTheCall = false;
    bool openedAfter = false;
    QObject::connect(menu, &QMenu::aboutToShow, [&] {
        openedAfter = true;
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    button->actionInterface()->doAction(showMenu);
    openedDuringTheCall = openedAfter;
    EXPECT_FALSE(openedDuringTheCall);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openedAfter; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 5000));
}

TEST_F(WindowCommandsTest, TheButtonsMenuHoldsEveryCommandWithItsShortcut) {
    // The language's submenu in its place; the reference tools', after a separator, read in its place.
    const QList<QAction*> top = window.CommandButton()->menu()->actions();
    QList<QAction*> menu;
    for (qsizetype k = 0; k < top.size(); ++k) {
        if (top[k]->menu() != nullptr) {
            EXPECT_EQ(top[k]->text(), QStringLiteral("Язык"));
            menu.append(top[k]->menu()->actions());
            continue;
        }
        if (!top[k]->isSeparator()) {
            menu.append(top[k]);
            continue;
        }
        ASSERT_LT(k + 1, top.size());
        ASSERT_NE(top[k + 1]->menu(), nullptr);
        EXPECT_EQ(top[k + 1]->text(), QStringLiteral("Справочник"));
        menu.append(top[++k]->menu()->actions());
    }
    // The rows README's table and the manual page are checked against and written from.
    ASSERT_EQ(menu.size(), std::ssize(CommandRows));
    for (std::size_t k = 0; k < CommandRows.size(); ++k) {
        const CommandRow& row = CommandRows[k];
        EXPECT_EQ(menu[static_cast<qsizetype>(k)], Commands().Action(row.command)) << k;
        EXPECT_EQ(menu[static_cast<qsizetype>(k)]->text(), ToQString(CommandCaption(row))) << k;
        EXPECT_EQ(menu[static_cast<qsizetype>(k)]->shortcut(),
                  row.shortcut == NoShortcut ? QKeySequence() : QKeySequence(row.shortcut))
            << k;
    }
    EXPECT_TRUE(window.CommandButton()->isVisible());
    EXPECT_EQ(window.CommandButton()->text(), QStringLiteral("Печать и сохранение"));
    // The context menus: copy, print and save on the table; copy and print on the sheet.
    EXPECT_TRUE(window.Table()->actions().contains(Commands().Action(Command::Copy)));
    EXPECT_TRUE(window.Table()->actions().contains(Commands().Action(Command::SaveTable)));
    EXPECT_TRUE(window.Table()->actions().contains(Commands().Action(Command::ContrastPalette)));
    EXPECT_TRUE(window.Sheet()->actions().contains(Commands().SheetCopyAction()));
    EXPECT_TRUE(window.Sheet()->actions().contains(Commands().Action(Command::Print)));
    // Each context menu shows those actions in actions of its own, which Qt's accessibility keeps
    // apart from the command button's: an item shares no action with another menu.
    const std::vector<QWidget*> widgets = {window.Table(), window.Sheet()};
    ASSERT_EQ(Commands().ContextMenus().size(), widgets.size());
    for (std::size_t w = 0; w < widgets.size(); ++w) {
        EXPECT_EQ(widgets[w]->contextMenuPolicy(), Qt::CustomContextMenu);
        const QList<QAction*> shown = Commands().ContextMenus()[w]->actions();
        const QList<QAction*> actions = widgets[w]->actions();
        ASSERT_EQ(shown.size(), actions.size());
        for (qsizetype k = 0; k < shown.size(); ++k) {
            EXPECT_FALSE(menu.contains(shown[k]));
            EXPECT_EQ(shown[k]->text(), actions[k]->text());
            EXPECT_EQ(shown[k]->shortcut(), actions[k]->shortcut());
            EXPECT_EQ(shown[k]->isCheckable(), actions[k]->isCheckable());
        }
    }
    // The copy's tick follows the palette, and choosing the copy does what the action does.
    QAction* contrast = Commands().ContextMenus()[0]->actions()[3];
    ASSERT_EQ(contrast->text(), Commands().Action(Command::ContrastPalette)->text());
    contrast->trigger();
    EXPECT_TRUE(Commands().Action(Command::ContrastPalette)->isChecked());
    EXPECT_TRUE(contrast->isChecked());
    Commands().Action(Command::ContrastPalette)->trigger();
    EXPECT_FALSE(contrast->isChecked());
}

// A key typed with Ctrl as the platform delivers it, shortcuts first.
void PressCtrl(QWidget* target, Qt::Key key) {
    QTest::keyClick(target, key, Qt::ControlModifier);
}

TEST_F(WindowCommandsTest, CtrlQClosesTheWindow) {
    QApplication::setActiveWindow(&window);
    window.FilterList()->setFocus();
    PressCtrl(window.FilterList(), Qt::Key_Q);
    EXPECT_FALSE(window.isVisible());
}

// Ctrl+K ticks the contrast palette: the table is what the export tool draws with --palette
// contrast, a newly chosen property keeps it, the selected element's chart is drawn in it, and
// Ctrl+K again goes back to the default palette.
TEST_F(WindowCommandsTest, CtrlKSwitchesThePaletteUntilPressedAgain) {
    QApplication::setActiveWindow(&window);
    window.SelectElement(54);
    const QImage defaultChart = window.Chart()->grab().toImage();
    PressCtrl(window.FilterList(), Qt::Key_K);
    EXPECT_TRUE(Commands().Action(Command::ContrastPalette)->isChecked());
    EXPECT_EQ(window.State().palette, ColourPalette::Contrast);
    EXPECT_NE(window.Chart()->grab().toImage(), defaultChart);

    window.PropertyButton(13)->click();
    const QString saved = Path(QStringLiteral("window.png"));
    const QString exported = Path(QStringLiteral("tool.png"));
    ASSERT_TRUE(fixtures::Saved(*Commands().Saving(), [&] { Commands().SaveTable(saved); }));
    ASSERT_EQ(Export({"table", "--property", "13", "--palette", "contrast", "--output", exported}).status, 0);
    EXPECT_EQ(QImage(saved), QImage(exported));

    PressCtrl(window.FilterList(), Qt::Key_K);
    EXPECT_FALSE(Commands().Action(Command::ContrastPalette)->isChecked());
    EXPECT_EQ(window.State().palette, ColourPalette::Default);
    EXPECT_EQ(window.Chart()->grab().toImage(), defaultChart);
}

TEST_F(WindowCommandsTest, CopyGivesTheTablesPictureAndTheSheetsText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    Commands().CopyTable();
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32),
              window.Table()->RenderTable().convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(clipboard->mimeData()->hasText()) << "no element is selected";

    window.SelectElement(26);
    Commands().CopyTable();
    const QStringList lines = clipboard->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("26  Железо : Fe"));
    EXPECT_EQ(lines[1], QStringLiteral("Латинское название: Ferrum"));
    EXPECT_EQ(lines[2], QStringLiteral("VIII группа, побочная подгруппа Металл"));
    EXPECT_EQ(lines[3], QStringLiteral("Относительная атомная масса: 55.845"));
    EXPECT_EQ(lines[6], QStringLiteral("Открытие: известно с древних времён"));
    // Heading, every line of the sheet and of the atom's structure, final line feed.
    ASSERT_EQ(lines.size(), fixtures::ShownLines(*window.Sheet()).size() + 8);
    EXPECT_EQ(lines[lines.size() - 6], QStringLiteral("Электроны по уровням: 2, 8, 14, 2"));
    EXPECT_EQ(lines[lines.size() - 4], QStringLiteral("Краткая формула: [Ar] 3d⁶ 4s²"));
    EXPECT_FALSE(clipboard->image().isNull());

    // The sheet's own copy: all its lines, whichever is current.
    clipboard->clear();
    window.Sheet()->setCurrentRow(4);
    Commands().CopySheet();
    EXPECT_EQ(clipboard->text(), Commands().SheetText());
}

TEST_F(WindowCommandsTest, CtrlCCopiesTheWholeSheetAndTheTable) {
    QApplication::setActiveWindow(&window);
    window.SelectElement(80);
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->clear();
    window.Sheet()->setFocus();
    window.Sheet()->setCurrentRow(3);
    PressCtrl(window.Sheet(), Qt::Key_C);
    EXPECT_EQ(clipboard->text(), Commands().SheetText());

    clipboard->clear();
    window.Table()->setFocus();
    PressCtrl(window.Table(), Qt::Key_C);
    EXPECT_EQ(clipboard->text(), Commands().SheetText());
    EXPECT_EQ(clipboard->image().size(), window.Table()->size());
}

} // namespace
} // namespace ptable
