// The choices kept between runs: the contrast palette survives a restart, a run that changes
// nothing writes nothing, the command forgets them, and a missing or damaged settings file gives
// the defaults and one warning, never a crash. Every file lives in a scratch folder.

#include "app/MainWindow.h"
#include "app/RememberedChoices.h"
#include "app/WindowCommands.h"
#include "platform/QtConversions.h"
#include "text/Catalogue.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace ptable {
namespace {

class RememberedChoicesTest : public ::testing::Test {
protected:
    QString File() const { return scratch_.filePath(QStringLiteral("settings/choices.conf")); }
    void Write(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(File()).path());
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir scratch_;
};

// A window that keeps its choices in `choices`, as main makes it.
struct KeepingWindow {
    explicit KeepingWindow(RememberedChoices& choices) { window.KeepChoicesIn(choices); }
    QAction* Command(ptable::Command command) const { return window.Commands()->Action(command); }
    MainWindow window;
};

TEST_F(RememberedChoicesTest, TheUsersFileLiesUnderTheConfigurationFolderAndIsNamedAfterTheProgram) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", scratch_.path().toLocal8Bit());
    const QString file = RememberedChoices::UserFile();
    qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_TRUE(file.startsWith(scratch_.path() + QLatin1Char('/'))) << file.toStdString();
    EXPECT_TRUE(file.contains(QStringLiteral("io.github.ptable/periodic_table"))) << file.toStdString();
}

TEST_F(RememberedChoicesTest, ARunThatChangesNothingWritesNothing) {
    RememberedChoices choices(File());
    {
        KeepingWindow shown(choices);
        EXPECT_EQ(shown.window.State().palette, ColourPalette::Default);
        EXPECT_FALSE(shown.Command(Command::ContrastPalette)->isChecked());
    }
    EXPECT_FALSE(QFileInfo::exists(File()));
    EXPECT_TRUE(QDir(scratch_.path()).isEmpty());
}

TEST_F(RememberedChoicesTest, TheContrastPaletteSurvivesARestartAndIsForgottenOnCommand) {
    {
        RememberedChoices choices(File());
        KeepingWindow first(choices);
        first.Command(Command::ContrastPalette)->trigger();
        EXPECT_EQ(first.window.State().palette, ColourPalette::Contrast);
    }
    ASSERT_TRUE(QFileInfo::exists(File()));
    RememberedChoices again(File());
    EXPECT_EQ(again.Palette(), ColourPalette::Contrast);
    KeepingWindow second(again);
    EXPECT_EQ(second.window.State().palette, ColourPalette::Contrast);
    EXPECT_TRUE(second.Command(Command::ContrastPalette)->isChecked());

    second.Command(Command::ContrastPalette)->trigger();
    EXPECT_EQ(RememberedChoices(File()).Palette(), ColourPalette::Default) << "turning it off is kept too";
    second.Command(Command::ForgetChoices)->trigger();
    EXPECT_FALSE(QFileInfo::exists(File()));
    EXPECT_EQ(second.window.State().palette, ColourPalette::Default);
}

TEST_F(RememberedChoicesTest, TheLanguageSurvivesARestartBesideThePaletteAndIsForgottenOnCommand) {
    EXPECT_EQ(RememberedChoices(File()).InterfaceLanguage(), Language::Russian) << "without a file";
    {
        RememberedChoices choices(File());
        choices.RememberLanguage(Language::English);
    }
    RememberedChoices again(File());
    EXPECT_EQ(again.InterfaceLanguage(), Language::English);
    EXPECT_EQ(again.Palette(), ColourPalette::Default) << "a file with the language alone is whole";
    again.RememberPalette(ColourPalette::Contrast);
    RememberedChoices both(File());
    EXPECT_EQ(both.InterfaceLanguage(), Language::English) << "the palette's choice keeps the language";
    EXPECT_EQ(both.Palette(), ColourPalette::Contrast);
    KeepingWindow shown(both);
    shown.Command(Command::ForgetChoices)->trigger();
    EXPECT_FALSE(QFileInfo::exists(File()));
    EXPECT_EQ(RememberedChoices(File()).InterfaceLanguage(), Language::Russian);
}

TEST_F(RememberedChoicesTest, ADamagedFileGivesTheDefaultsAndOneWarning) {
    const struct {
        const char* what;
        QByteArray bytes;
        Message warning;
    } damaged[] = {
        {"an unknown palette", "[General]\npalette=purple\n", Message::SettingsUnknownPalette},
        {"an unknown language", "[General]\nlanguage=de\n", Message::SettingsUnknownLanguage},
        {"a language written as its name", "[General]\nlanguage=English\n", Message::SettingsUnknownLanguage},
        {"a section never closed", "[General\npalette=contrast\n", Message::SettingsDamaged},
        {"a line that is no key", "[General]\npalette contrast\n", Message::SettingsWithoutChoice},
        {"binary bytes", QByteArray("\x00\xff\xfe[\x01=\x02\n\x00", 9), Message::SettingsWithoutChoice},
        {"no choice in it", "[General]\ncolour=red\n", Message::SettingsWithoutChoice},
    };
    for (const auto& file : damaged) {
        Write(file.bytes);
        testing::internal::CaptureStderr();
        RememberedChoices choices(File());
        const std::string warned = testing::internal::GetCapturedStderr();
        EXPECT_EQ(choices.Palette(), ColourPalette::Default) << file.what;
        EXPECT_EQ(choices.InterfaceLanguage(), Language::Russian) << file.what;
        // The program's name, then why, naming the file.
        const std::string why = ToQString(Text(file.warning, {File().toStdU16String()})).toStdString();
        EXPECT_EQ(warned, "periodic-table: " + why + "\n") << file.what;
        EXPECT_EQ(std::count(warned.begin(), warned.end(), '\n'), 1) << file.what << ": " << warned;
        KeepingWindow shown(choices);
        EXPECT_EQ(shown.window.State().palette, ColourPalette::Default) << file.what;
    }
}

TEST_F(RememberedChoicesTest, AFolderOrAPipeInThePlaceOfTheFileGivesTheDefaultsAtOnce) {
    QDir().mkpath(File() + QStringLiteral(".d"));
    QDir().mkpath(QFileInfo(File()).path());
    ASSERT_EQ(mkfifo(QFile::encodeName(File() + QStringLiteral(".fifo")).constData(), 0600), 0);
    for (const QString& path : {File() + QStringLiteral(".d"), File() + QStringLiteral(".fifo")}) {
        testing::internal::CaptureStderr();
        RememberedChoices choices(path);
        const std::string warned = testing::internal::GetCapturedStderr();
        EXPECT_EQ(choices.Palette(), ColourPalette::Default) << path.toStdString();
        EXPECT_NE(warned.find(path.toStdString()), std::string::npos) << warned;
    }
}

TEST_F(RememberedChoicesTest, AChoiceThatCannotBeKeptIsToldAndTheWindowGoesOn) {
    Write("in the folder's place"); // the settings file's folder is a file
    const QString inside = File() + QStringLiteral("/choices.conf");
    RememberedChoices choices(inside);
    testing::internal::CaptureStderr();
    KeepingWindow shown(choices);
    shown.Command(Command::ContrastPalette)->trigger();
    const std::string warned = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown.window.State().palette, ColourPalette::Contrast);
    EXPECT_NE(warned.find(inside.toStdString()), std::string::npos) << warned;
}

} // namespace
} // namespace ptable
