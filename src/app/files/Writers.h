#pragma once

#include "app/files/PictureFormats.h"
#include "properties/DisplayState.h"
#include "view/TableLayout.h"

#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace ptable {

// The files of the table and the handouts, for every caller that writes them: the export tool's
// commands and the window's Save. They write through WriteFileAtomically and report their own errors.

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

// The area of a handout's page of `page` points in which its table is placed: inside the margins,
// below the title and above the footer.
QRectF HandoutTableArea(QSizeF page);

} // namespace ptable
