#pragma once

#include "properties/DisplayState.h"
#include "view/Canvas.h"
#include "view/TableLayout.h"

#include <functional>

class QPrinter;

namespace ptable {

// Prints what the window shows: the table in the form `layout` with its legend in `state`, in
// vectors on one page,
// with the property's caption and the date as a small footer; then, when `element` is 1 to 118,
// a second page with that element's heading, sheet and isotope chart and a third with the
// structure of its atom. Works on whatever page the
// printer has been given (landscape unless the user chose otherwise). False when the printer
// cannot be painted on.
bool PrintPages(QPrinter& printer, const DisplayState& state, int element,
                TableLayout layout = TableLayout::Long);

// Prints the picture of `width` x `height` canvas pixels that `paint` draws, in vectors on one
// page inside its margins. False when the printer cannot be painted on.
bool PrintPicture(QPrinter& printer, int width, int height, const std::function<void(Canvas&)>& paint);

} // namespace ptable
