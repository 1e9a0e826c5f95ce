#pragma once

#include "app/export/Arguments.h"
#include "text/NamedValues.h"
#include "view/TableLayout.h"

#include <optional>

class QCommandLineParser;

namespace ptable::exporttool {

// The values of --layout, the first the default.
inline constexpr NamedValues<TableLayout, 2> LayoutNames = {{
    {TableLayout::Long, "long"},
    {TableLayout::Short, "short"},
}};

// --layout, for the commands that draw the table.
CommandOption LayoutOption();

// The form the parser's --layout names (any case), the long one when it is not given; prints one
// line and gives nothing for another name.
std::optional<TableLayout> ReadLayoutOption(const QCommandLineParser& parser);

} // namespace ptable::exporttool
