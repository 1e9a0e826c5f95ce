// The window in the language the user chooses: the menu's choice makes the window anew in English
// with the same state and tool windows, Qt's own buttons follow, the choice is written once and
// read at the next start, and Russian comes back the same way. Every file lives in a scratch folder.

#include "app/MainWindow.h"
#include "app/MolarMassWindow.h"
#include "app/RememberedChoices.h"
#include "app/ShortTableWindow.h"
#include "app/SolubilityWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "app/WindowHost.h"
#include "platform/QtConversions.h"
#include "platform/QtTranslations.h"
#include "platform/SpinEdit.h"
#include "text/Catalogue.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ptable {
namespace {

bool HasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

// The widgets of class W in `window` itself, not in the tool windows it owns.
template <typename W> QList<W*> OwnWidgets(const QWidget& window) {
    QList<W*> own = window.findChildren<W*>();
    own.removeIf([&window](const W* widget) { return widget->window() != &window; });
    return own;
}

// Every text a control of `window` shows: labels, buttons, group titles, list items, menu items.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts = {window.windowTitle()};
    for (const QLabel* label : OwnWidgets<QLabel>(window))
        texts.append(label->text());
    for (const QAbstractButton* button : OwnWidgets<QAbstractButton>(window))
        texts.append(button->text());
    for (const QGroupBox* group : OwnWidgets<QGroupBox>(window))
        texts.append(group->title());
    for (const QListWidget* list : OwnWidgets<QListWidget>(window))
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        texts.append(menu->title());
        for (const QAction* action : menu->actions())
            texts.append(action->text());
    }
    return texts;
}

// Qt's own caption of a standard button, as its dialogs show it.
QString QtButtonText(QDialogButtonBox::StandardButton which) {
    QDialogButtonBox box(which);
    return box.button(which)->text();
}

class WindowLanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetInterfaceLanguage(DefaultLanguage);
        InstallQtTranslations(*QCoreApplication::instance(), Language::English); // none, as the tests start
    }
    QString File() const { return scratch_.filePath(QStringLiteral("choices.conf")); }
    static void Choose(MainWindow& window, Language language) {
        window.Commands()
            ->Action(language == Language::English ? Command::EnglishLanguage : Command::RussianLanguage)
            ->trigger();
    }

    QTemporaryDir scratch_;
};

TEST_F(WindowLanguageTest, ChoosingEnglishMakesTheWindowAnewInEnglishWithItsState) {
    RememberedChoices choices(File());
    WindowHost host(*QCoreApplication::instance(), choices);
    host.Show();
    MainWindow* russian = host.Window();
    EXPECT_TRUE(russian->Commands()->Action(Command::RussianLanguage)->isChecked());
    EXPECT_EQ(russian->Commands()->Action(Command::RussianLanguage)->text(), QStringLiteral("Русский"));
    EXPECT_EQ(russian->Commands()->Action(Command::EnglishLanguage)->text(), QStringLiteral("English"));
    // A state a user made: a property, a year, a tick, a selection and two tool windows.
    russian->PropertyButton(static_cast<int>(Property::Density))->click();
    russian->TemperatureEdit()->SetValue(1500 / 2);
    russian->FilterList()->item(0)->setCheckState(Qt::Checked);
    russian->SelectElement(26);
    russian->Commands()->Action(Command::SolubilityTable)->trigger();
    russian->Commands()->Action(Command::MolarMass)->trigger();
    russian->Commands()->MolarMassTool()->FormulaEdit()->setText(QStringLiteral("H2SO4"));
    const DisplayState state = russian->State();
    const QImage russianTable = russian->Table()->RenderTable();
    EXPECT_FALSE(QFileInfo::exists(File()));

    russian->CommandButton()->setFocus(); // where the menu that chooses the language opens
    QPointer<MainWindow> old = russian;
    Choose(*russian, Language::English);
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }, 5000)) << "the Russian window stays";
    MainWindow* english = host.Window();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(InterfaceLanguage(), Language::English);
    EXPECT_TRUE(english->isVisible());
    EXPECT_EQ(english->State(), state);
    // The legend's title in English: no picture drawn in Russian is reused.
    EXPECT_NE(english->Table()->RenderTable(), russianTable);
    EXPECT_EQ(english->Table()->SelectedElement(), 26);
    EXPECT_EQ(english->focusWidget(), english->CommandButton());
    ASSERT_NE(english->Commands()->SolubilityTableWindow(), nullptr);
    EXPECT_TRUE(english->Commands()->SolubilityTableWindow()->isVisible());
    ASSERT_NE(english->Commands()->MolarMassTool(), nullptr);
    EXPECT_TRUE(english->Commands()->MolarMassTool()->isVisible());
    EXPECT_EQ(english->Commands()->MolarMassTool()->FormulaEdit()->text(), QStringLiteral("H2SO4"));
    EXPECT_FALSE(english->ShortTable()->isVisible());
    EXPECT_TRUE(english->Commands()->Action(Command::EnglishLanguage)->isChecked());
    EXPECT_FALSE(english->Commands()->Action(Command::RussianLanguage)->isChecked());

    // The captions: the window's, the menu's and the tool windows' own.
    EXPECT_EQ(english->windowTitle(), ToQString(Template(Message::ProgramTitle, Language::English)));
    EXPECT_EQ(english->CommandButton()->text(),
              ToQString(Template(Message::CommandButtonCaption, Language::English)));
    EXPECT_EQ(english->PropertySelector()->title(),
              ToQString(Template(Message::PropertySelectorTitle, Language::English)));
    EXPECT_EQ(english->Commands()->Action(Command::Print)->text(),
              ToQString(Template(Message::PrintCaption, Language::English)));
    EXPECT_EQ(english->Commands()->MolarMassTool()->windowTitle(),
              ToQString(Template(Message::MolarMassTitle, Language::English)));
    // The solubility table's names of ions come from the reference lists, translated with the other
    // lists: of that window, its own captions.
    EXPECT_FALSE(HasCyrillic(english->Commands()->SolubilityTableWindow()->windowTitle()));
    for (const QWidget* window :
         {static_cast<QWidget*>(english), static_cast<QWidget*>(english->ShortTable()),
          static_cast<QWidget*>(english->Commands()->MolarMassTool())}) {
        // Russian stays named in itself; the heading holds the element's name, from the lists.
        for (const QString& text : ShownTexts(*window)) {
            if (text == QStringLiteral("Русский") || text == english->Heading()->text())
                continue;
            EXPECT_FALSE(HasCyrillic(text))
                << window->windowTitle().toStdString() << ": " << text.toStdString();
        }
    }
    // Qt's own buttons, which its dialogs show, in English.
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Save), QStringLiteral("Save"));
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    // Kept at once, under its key.
    EXPECT_EQ(QSettings(File(), QSettings::IniFormat).value(QStringLiteral("language")).toString(),
              QStringLiteral("en"));

    // And back: Russian, Qt's buttons too.
    old = english;
    Choose(*english, Language::Russian);
    ASSERT_TRUE(QTest::qWaitFor([&] { return old.isNull(); }, 5000));
    EXPECT_EQ(InterfaceLanguage(), Language::Russian);
    EXPECT_EQ(host.Window()->CommandButton()->text(), QStringLiteral("Печать и сохранение"));
    EXPECT_EQ(host.Window()->State(), state);
    EXPECT_EQ(host.Window()->Table()->RenderTable(), russianTable) << "the legend drawn in English stays";
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Save), QStringLiteral("Сохранить"));
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Cancel), QStringLiteral("Отмена"));
    EXPECT_EQ(QSettings(File(), QSettings::IniFormat).value(QStringLiteral("language")).toString(),
              QStringLiteral("ru"));
}

TEST_F(WindowLanguageTest, ChoosingTheLanguageShownChangesAndWritesNothing) {
    RememberedChoices choices(File());
    WindowHost host(*QCoreApplication::instance(), choices);
    host.Show();
    QPointer<MainWindow> shown = host.Window();
    Choose(*shown, Language::Russian);
    QCoreApplication::processEvents();
    EXPECT_EQ(host.Window(), shown.data());
    EXPECT_FALSE(QFileInfo::exists(File()));
}

// A save writes from the window's own objects: the window is made anew once it has ended.
TEST_F(WindowLanguageTest, TheLanguageChosenDuringASaveComesOnceTheSaveHasEnded) {
    RememberedChoices choices(File());
    WindowHost host(*QCoreApplication::instance(), choices);
    host.Show();
    QPointer<MainWindow> russian = host.Window();
    russian->Commands()->SaveTable(scratch_.filePath(QStringLiteral("table.png")));
    ASSERT_TRUE(russian->Saving());
    EXPECT_FALSE(russian->Commands()->Action(Command::EnglishLanguage)->isEnabled());
    host.ChooseLanguage(Language::English);
    EXPECT_EQ(host.Window(), russian.data()) << "not while the save runs";
    ASSERT_TRUE(QTest::qWaitFor([&] { return russian.isNull(); }, 10000));
    EXPECT_EQ(InterfaceLanguage(), Language::English);
    EXPECT_TRUE(QFileInfo(scratch_.filePath(QStringLiteral("table.png"))).size() > 0);
}

} // namespace
} // namespace ptable
