#include "app/AppIdentity.h"
#include "app/MissingDisplay.h"
#include "app/ProgramTitle.h"
#include "app/RememberedChoices.h"
#include "app/WindowHost.h"
#include "platform/GroupBoxFrame.h"
#include "platform/QtConversions.h"
#include "platform/QtTranslations.h"
#include "platform/UsableFont.h"
#include "text/Catalogue.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    // The window is laid out in screen pixels at 96 pixels per inch and does not grow with the
    // desktop's resolution setting: scaled, its fixed 1114 × 771 would not fit many screens and the
    // table's picture would be stretched. A value the user sets in the environment still wins.
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    // The desktop matches the window to its menu entry, and so to its name and icon, by this id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ptable::ApplicationId));
    ptable::ReportMissingDisplayInsteadOfAborting();
    QApplication app(argc, argv);
    ptable::DisplayOpened();
    ptable::ReadGroupBoxFrameAhead();
    // The program speaks Russian whatever the system's locale, until the user chooses another
    // language in its menu: so do the dialogs Qt draws for it.
    ptable::RememberedChoices choices(ptable::RememberedChoices::UserFile());
    ptable::SetInterfaceLanguage(choices.InterfaceLanguage());
    ptable::InstallQtTranslations(app, choices.InterfaceLanguage());
    // Without a font every text of the window is a row of boxes: the user is told once, and the
    // window, whose colours still hold, opens all the same.
    if (!ptable::HasUsableFont())
        QMessageBox::warning(nullptr, ptable::ToQString(ptable::ProgramTitle()),
                             ptable::ToQString(ptable::Template(ptable::Message::NoUsableFontWarning)));
    ptable::WindowHost window(app, choices);
    window.Show();
    return app.exec();
}
