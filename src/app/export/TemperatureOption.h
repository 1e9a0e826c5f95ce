#pragma once

#include "app/export/Arguments.h"

namespace ptable::exporttool {

// --temperature, within the range of the window's spin edit, for every command that draws the table.
CommandOption TemperatureOption();

} // namespace ptable::exporttool
