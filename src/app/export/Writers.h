#pragma once

#include "app/export/PictureFormats.h"
#include "properties/DisplayState.h"
#include "view/TableLayout.h"

#include <QPageSize>
#include <QString>

namespace ptable::exporttool {

// The files of the table and handout commands, for every caller that writes them: the commands
// and the window's Save. Both write through WriteFileAtomically and report their own errors.

// The picture of the table in `state`, in the form `layout`, as the options say.
bool WriteTable(const QString& path, const PictureOptions& options, const DisplayState& state,
                TableLayout layout = TableLayout::Long);

// The handout: a page for each property on landscape pages of `paper`, in the palette and the form.
bool WriteHandout(const QString& path, QPageSize::PageSizeId paper, ColourPalette palette, int temperature,
                  TableLayout layout = TableLayout::Long);

// The exam's reference page: one landscape page of `paper` with the periodic table (no property's
// colours), the solubility table in the palette and the activity series.
bool WriteExamHandout(const QString& path, QPageSize::PageSizeId paper, ColourPalette palette,
                      int temperature);

} // namespace ptable::exporttool
