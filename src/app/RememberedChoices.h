#pragma once

// The choices the user makes in the window that outlive a run: the contrast palette's and the
// interface language's.
// They are kept in the program's settings file (QSettings, under XDG_CONFIG_HOME on Linux), written
// only when the user changes a choice, so that a run that changes nothing writes nothing. A missing
// file gives the defaults; a damaged one, or a value the program does not know, gives them too
// and one warning on stderr.

#include "data/ColourPalette.h"
#include "text/Language.h"
#include "text/Message.h"

#include <QString>

#include <optional>

class QSettings;

namespace ptable {

class RememberedChoices {
public:
    // The user's settings file, named after the program's id.
    static QString UserFile();

    // Reads the choices kept in the settings file at `path`.
    explicit RememberedChoices(QString path);

    ColourPalette Palette() const { return palette_; }
    // The user chose `palette`: it is written at once.
    void RememberPalette(ColourPalette palette);
    Language InterfaceLanguage() const { return language_; }
    // The user chose `language`: it is written at once.
    void RememberLanguage(Language language);
    // Removes every kept choice: the next run starts with the defaults.
    void Forget();

private:
    template <typename Choice, std::size_t Count>
    void ReadChoice(const QSettings& settings, const char* key, const NamedValues<Choice, Count>& names,
                    Message unknown, Choice& choice) const;
    void Write(const char* key, std::string_view value);

    QString path_;
    ColourPalette palette_ = ColourPalette::Default;
    Language language_ = DefaultLanguage;
};

} // namespace ptable
