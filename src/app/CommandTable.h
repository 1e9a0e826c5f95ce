#pragma once

// The window's commands as data: each one's caption, shortcut and the menus it stands in. The
// window makes its actions from these rows (WindowCommands.cpp), and the build writes the manual
// page's list of commands and checks README's table of shortcuts from them
// (tools/command_shortcuts.cpp), so that the documents and the window cannot disagree.

#include "text/Catalogue.h"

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
    ForgetChoices, // the window acts on it: forgets the choices kept between runs
    MolarMass,
    ShortTable, // shows or hides the short form's window (a check mark; the window acts on its toggle)
    SolubilityTable,
    ActivitySeries,
    ElectronegativitySeries,
    AtomStructure,
    Close
};

struct CommandRow {
    Command command;
    Message caption;
    QKeyCombination shortcut; // none when empty
    bool onTable;             // also in the table's context menu
    bool onSheet;             // also in the sheet's
    bool inReference;         // in the "Справочник" submenu
    // The command's name where the manual page's source marks its place: ".\" COMMAND print".
    std::string_view manualName;
};

inline constexpr QKeyCombination NoShortcut;

// In the order of the menu, which is the order of Command.
inline constexpr std::array<CommandRow, 14> CommandRows = {{
    {Command::Print, Message::PrintCaption, Qt::CTRL | Qt::Key_P, true, true, false, "print"},
    {Command::PrintPreview, Message::PrintPreviewCaption, NoShortcut, false, false, false, "print-preview"},
    {Command::SaveTable, Message::SaveTableCaption, Qt::CTRL | Qt::Key_S, true, false, false, "save-table"},
    {Command::SaveHandout, Message::SaveHandoutCaption, NoShortcut, false, false, false, "save-handout"},
    {Command::Copy, Message::CopyCaption, Qt::CTRL | Qt::Key_C, true, false, false, "copy"},
    {Command::ContrastPalette, Message::ContrastPaletteCaption, Qt::CTRL | Qt::Key_K, true, false, false,
     "contrast-palette"},
    {Command::ForgetChoices, Message::ForgetChoicesCaption, NoShortcut, false, false, false,
     "forget-choices"},
    {Command::MolarMass, Message::MolarMassCaption, Qt::CTRL | Qt::Key_M, false, false, true, "molar-mass"},
    {Command::ShortTable, Message::ShortFormTitle, Qt::CTRL | Qt::Key_T, false, false, true, "short-table"},
    {Command::SolubilityTable, Message::SolubilityTableCaption, Qt::CTRL | Qt::Key_R, false, false, true,
     "solubility-table"},
    {Command::ActivitySeries, Message::ActivitySeriesCaption, Qt::CTRL | Qt::SHIFT | Qt::Key_A, false, false,
     true, "activity-series"},
    {Command::ElectronegativitySeries, Message::ElectronegativitySeriesCaption,
     Qt::CTRL | Qt::SHIFT | Qt::Key_E, false, false, true, "electronegativity-series"},
    // The window opens it for the selected element.
    {Command::AtomStructure, Message::StructureTitle, Qt::CTRL | Qt::Key_E, true, true, true,
     "atom-structure"},
    {Command::Close, Message::ExitCaption, Qt::CTRL | Qt::Key_Q, false, false, false, "close"},
}};

constexpr bool RowsInCommandOrder() {
    for (std::size_t k = 0; k < CommandRows.size(); ++k)
        if (CommandRows[k].command != static_cast<Command>(k))
            return false;
    return true;
}
static_assert(RowsInCommandOrder());
static_assert(CommandRows.back().command == Command::Close);

} // namespace ptable
