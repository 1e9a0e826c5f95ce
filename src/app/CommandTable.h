#pragma once

// The window's commands as data: each one's caption, shortcut and the menus it stands in. The
// window makes its actions from these rows (WindowCommands.cpp), and the build writes the manual
// page's list of commands and checks README's table of shortcuts from them
// (tools/command_shortcuts.cpp), so that the documents and the window cannot disagree.

#include "text/Catalogue.h"
#include "text/Language.h"

#include <QKeyCombination>

#include <array>
#include <cstdint>
#include <string_view>

namespace ptable {

enum class Command : std::uint8_t {
    Print,
    PrintPreview,
    SaveTable,
    SaveHandout,
    Copy,
    ContrastPalette,
    RussianLanguage, // the "Язык" submenu's choices (a check mark on the interface's language)
    EnglishLanguage,
    ForgetChoices, // the window acts on it: forgets the choices kept between runs
    MolarMass,
    ShortTable, // shows or hides the short form's window (a check mark; the window acts on its toggle)
    SolubilityTable,
    ActivitySeries,
    ElectronegativitySeries,
    AtomStructure,
    Close
};

// The submenus of the command button's menu a command may stand in.
enum class Submenu : std::uint8_t {
    None,
    Language,  // "Язык", in its place in the menu
    Reference, // "Справочник", after a separator before "Выход"
};

// The submenu's caption.
constexpr Message SubmenuCaption(Submenu submenu) {
    return submenu == Submenu::Language ? Message::LanguageCaption : Message::ReferenceSetTitle;
}

struct CommandRow {
    Command command;
    Message caption;
    QKeyCombination shortcut; // none when empty
    bool onTable;             // also in the table's context menu
    bool onSheet;             // also in the sheet's
    Submenu submenu;
    // The command's name where the manual page's source marks its place: ".\" COMMAND print".
    std::string_view manualName;
};

inline constexpr QKeyCombination NoShortcut;

// In the order of the menu, which is the order of Command.
inline constexpr std::array<CommandRow, 16> CommandRows = {{
    {Command::Print, Message::PrintCaption, Qt::CTRL | Qt::Key_P, true, true, Submenu::None, "print"},
    {Command::PrintPreview, Message::PrintPreviewCaption, NoShortcut, false, false, Submenu::None,
     "print-preview"},
    {Command::SaveTable, Message::SaveTableCaption, Qt::CTRL | Qt::Key_S, true, false, Submenu::None,
     "save-table"},
    {Command::SaveHandout, Message::SaveHandoutCaption, NoShortcut, false, false, Submenu::None,
     "save-handout"},
    {Command::Copy, Message::CopyCaption, Qt::CTRL | Qt::Key_C, true, false, Submenu::None, "copy"},
    {Command::ContrastPalette, Message::ContrastPaletteCaption, Qt::CTRL | Qt::Key_K, true, false,
     Submenu::None, "contrast-palette"},
    // Each language named in itself (CommandCaption).
    {Command::RussianLanguage, Message::LanguageName, NoShortcut, false, false, Submenu::Language,
     "language-russian"},
    {Command::EnglishLanguage, Message::LanguageName, NoShortcut, false, false, Submenu::Language,
     "language-english"},
    {Command::ForgetChoices, Message::ForgetChoicesCaption, NoShortcut, false, false, Submenu::None,
     "forget-choices"},
    {Command::MolarMass, Message::MolarMassCaption, Qt::CTRL | Qt::Key_M, false, false, Submenu::Reference,
     "molar-mass"},
    {Command::ShortTable, Message::ShortFormTitle, Qt::CTRL | Qt::Key_T, false, false, Submenu::Reference,
     "short-table"},
    {Command::SolubilityTable, Message::SolubilityTableCaption, Qt::CTRL | Qt::Key_R, false, false,
     Submenu::Reference, "solubility-table"},
    {Command::ActivitySeries, Message::ActivitySeriesCaption, Qt::CTRL | Qt::SHIFT | Qt::Key_A, false, false,
     Submenu::Reference, "activity-series"},
    {Command::ElectronegativitySeries, Message::ElectronegativitySeriesCaption,
     Qt::CTRL | Qt::SHIFT | Qt::Key_E, false, false, Submenu::Reference, "electronegativity-series"},
    // The window opens it for the selected element.
    {Command::AtomStructure, Message::StructureTitle, Qt::CTRL | Qt::Key_E, true, true, Submenu::Reference,
     "atom-structure"},
    {Command::Close, Message::ExitCaption, Qt::CTRL | Qt::Key_Q, false, false, Submenu::None, "close"},
}};

constexpr bool RowsInCommandOrder() {
    for (std::size_t k = 0; k < CommandRows.size(); ++k)
        if (CommandRows[k].command != static_cast<Command>(k))
            return false;
    return true;
}
static_assert(RowsInCommandOrder());
static_assert(CommandRows.back().command == Command::Close);

// The language each of the "Язык" submenu's commands chooses, in the order of Languages.
struct LanguageChoice {
    Command command;
    Language language;
};
inline constexpr std::array<LanguageChoice, Languages.size()> LanguageChoices = {{
    {Command::RussianLanguage, Language::Russian},
    {Command::EnglishLanguage, Language::English},
}};

constexpr bool ChoicesInLanguageOrder() {
    for (std::size_t k = 0; k < LanguageChoices.size(); ++k)
        if (LanguageChoices[k].language != Languages[k] ||
            CommandRows[static_cast<std::size_t>(LanguageChoices[k].command)].submenu != Submenu::Language)
            return false;
    return true;
}
static_assert(ChoicesInLanguageOrder());

// The command's caption as the menu shows it: in the interface's language, but a language's choice
// in that language, so that each reader finds his own.
inline std::u16string_view CommandCaption(const CommandRow& row) {
    for (const LanguageChoice& choice : LanguageChoices)
        if (choice.command == row.command)
            return Template(row.caption, choice.language);
    return Template(row.caption);
}

} // namespace ptable
