// The window's commands: saving writes what the export tool writes for the same state, through
// its code; the menu holds every command with its shortcut; copying gives the table's picture and
// the sheet's text to the clipboard.

#include "app/ChartView.h"
#include "app/MainWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "platform/TabbedListBox.h"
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
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
        ASSERT_TRUE(Commands().SaveTable(saved)) << extension;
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
    ASSERT_TRUE(Commands().SaveHandout(saved));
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
    ASSERT_TRUE(Commands().SaveTable(existing));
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
        EXPECT_FALSE(Commands().SaveTable(c.path)) << c.path.toStdString();
        const auto* box = window.findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr) << c.path.toStdString();
        EXPECT_EQ(box->text(), QStringLiteral("Не удалось сохранить таблицу в файл «%1»: %2.")
                                   .arg(QDir::toNativeSeparators(c.path), QString::fromUtf16(c.reason)));
        delete box;
    }
    EXPECT_FALSE(Commands().SaveHandout(Path(QStringLiteral("missing/handout.pdf"))));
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
    EXPECT_FALSE(Commands().SaveTable(fifo));
    EXPECT_LT(timer.elapsed(), 5000);
    const auto* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().endsWith(QStringLiteral(": его никто не читает."))) << box->text().toStdString();
    delete box;
}

// The save asks before it replaces the file it will write, whatever name the dialog was given.
TEST_F(WindowCommandsTest, ReplacingAFileIsAskedFirst) {
    const QString existing = Path(QStringLiteral("plain.png"));
    ASSERT_TRUE(Commands().SaveTable(existing));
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
    struct Row {
        Command command;
        const char16_t* caption;
        QKeySequence shortcut;
    };
    const Row rows[] = {
        {Command::Print, u"Печать…", QKeySequence(QStringLiteral("Ctrl+P"))},
        {Command::PrintPreview, u"Предварительный просмотр…", QKeySequence()},
        {Command::SaveTable, u"Сохранить таблицу…", QKeySequence(QStringLiteral("Ctrl+S"))},
        {Command::SaveHandout, u"Сохранить раздаточный материал…", QKeySequence()},
        {Command::Copy, u"Копировать", QKeySequence(QStringLiteral("Ctrl+C"))},
        {Command::ContrastPalette, u"Контрастные цвета", QKeySequence(QStringLiteral("Ctrl+K"))},
        {Command::MolarMass, u"Молярная масса…", QKeySequence(QStringLiteral("Ctrl+M"))},
        {Command::ShortTable, u"Короткая форма таблицы", QKeySequence(QStringLiteral("Ctrl+T"))},
        {Command::SolubilityTable, u"Таблица растворимости…", QKeySequence(QStringLiteral("Ctrl+R"))},
        {Command::ActivitySeries, u"Ряд активности металлов…", QKeySequence(QStringLiteral("Ctrl+Shift+A"))},
        {Command::ElectronegativitySeries, u"Ряд электроотрицательности…",
         QKeySequence(QStringLiteral("Ctrl+Shift+E"))},
        {Command::AtomStructure, u"Строение атома", QKeySequence(QStringLiteral("Ctrl+E"))},
        {Command::Close, u"Выход", QKeySequence(QStringLiteral("Ctrl+Q"))},
    };
    // The reference tools' submenu, after a separator, read in its place.
    const QList<QAction*> top = window.CommandButton()->menu()->actions();
    QList<QAction*> menu;
    for (qsizetype k = 0; k < top.size(); ++k) {
        if (!top[k]->isSeparator()) {
            menu.append(top[k]);
            continue;
        }
        ASSERT_LT(k + 1, top.size());
        ASSERT_NE(top[k + 1]->menu(), nullptr);
        EXPECT_EQ(top[k + 1]->text(), QStringLiteral("Справочник"));
        menu.append(top[++k]->menu()->actions());
    }
    ASSERT_EQ(menu.size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        EXPECT_EQ(menu[static_cast<qsizetype>(k)], Commands().Action(rows[k].command)) << k;
        EXPECT_EQ(menu[static_cast<qsizetype>(k)]->text(), QString::fromUtf16(rows[k].caption)) << k;
        EXPECT_EQ(menu[static_cast<qsizetype>(k)]->shortcut(), rows[k].shortcut) << k;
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
    ASSERT_TRUE(Commands().SaveTable(saved));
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
