#pragma once

#include "app/export/Arguments.h"

#include <array>
#include <optional>

namespace ptable::exporttool {

// The tool's commands, each with its table of options and the function that runs it, in a file
// of its own. A new command is declared here and listed in CommandList.
Command TableCommand();
Command ElementCommand();
Command HandoutCommand();
Command ListCommand();
Command DataCommand();
Command MassCommand();
Command SolubilityCommand();
Command SeriesCommand();
Command StructureCommand();

// Every command of the tool, in the order the usage and the manual page give them.
inline constexpr std::array<Command (*)(), 9> CommandList = {
    &TableCommand, &ElementCommand,    &HandoutCommand, &ListCommand,      &DataCommand,
    &MassCommand,  &SolubilityCommand, &SeriesCommand,  &StructureCommand,
};

// The command of that name, or nothing.
std::optional<Command> CommandNamed(const QString& name);

} // namespace ptable::exporttool
