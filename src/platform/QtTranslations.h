#pragma once

// Qt's own texts (the file and print dialogs, the "replace?" question's buttons, the line edits'
// context menus) in the interface's language, whatever the system's locale says.

#include "text/Language.h"

class QCoreApplication;

namespace ptable {

// Loads Qt's translation of its own texts into `application` from Qt's translations folder
// (Debian's qt6-translations-l10n). Without the file Qt's texts stay English and a warning says
// which file is missing; the program runs all the same. Called again, it replaces the translation
// installed before: English removes it, so that Qt's own English texts show.
void InstallQtTranslations(QCoreApplication& application, Language language);

} // namespace ptable
