#pragma once

#include "app/export/Arguments.h"

#include <QRectF>
#include <QSizeF>

namespace ptable::exporttool {

// The tool's commands, each with its table of options and the function that runs it.
Command TableCommand();
Command ElementCommand();
Command HandoutCommand();
Command ListCommand();

// The area of a handout's page of `page` points in which its table is placed: inside the margins,
// below the title and above the footer.
QRectF HandoutTableArea(QSizeF page);

} // namespace ptable::exporttool
