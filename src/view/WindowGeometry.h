#pragma once

// The window's two columns in pixels: the table above the detail area at the left, the controls at
// the right. The window places its controls by them (app/WindowLayout.h) and the page lays out its
// widest arrangement by the same numbers (cmake/CoreConstants.cmake reads them for the page and
// the manual pages).

#include "view/TableGeometry.h"

namespace ptable {

// The detail area below the table: the heading across it, then the isotope chart's panel beside
// the sheet, as high as the area.
inline constexpr int HeadingHeight = 35;
inline constexpr int DetailAreaHeight = 326;
inline constexpr int ChartPanelWidth = 121;

// The right column: a margin, the controls, a margin.
inline constexpr int ControlsLeftMargin = 6;
inline constexpr int ControlsWidth = 211;
inline constexpr int ControlsRightMargin = 8;

inline constexpr int WindowWidth = TableWidth + ControlsLeftMargin + ControlsWidth + ControlsRightMargin;
inline constexpr int WindowHeight = TableHeight + HeadingHeight + DetailAreaHeight;

} // namespace ptable
