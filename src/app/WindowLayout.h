#pragma once

// Where the main window's controls stand, in screen pixels that do not scale: the table's picture
// is drawn pixel for pixel, so the window is a fixed layout of rectangles. Each is placed from the
// table's geometry and the one before it, so that a longer text or another property moves what
// follows it. Places are relative to the control's parent; an area that reaches down to the
// window's bottom edge is given at the window's full height and follows the fitted one.

#include "details/IsotopeChart.h"
#include "platform/TabbedListBox.h"
#include "properties/FilterItems.h"
#include "properties/Property.h"
#include "view/WindowGeometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ptable::window_layout {

inline constexpr QSize ClientSize(WindowWidth, WindowHeight);

// The left column: the table above the detail area.
inline constexpr QRect LeftColumn(0, 0, TableWidth, WindowHeight);
inline constexpr QRect Table(0, 0, TableWidth, TableHeight);
inline constexpr QRect DetailArea(0, TableHeight, TableWidth, WindowHeight - TableHeight);
// In the detail area: the heading across it, the chart's panel and the sheet below it.
inline constexpr QRect Heading(0, 0, TableWidth, HeadingHeight);
inline constexpr QRect ChartPanel(0, HeadingHeight, ChartPanelWidth, DetailAreaHeight);
inline constexpr QRect Sheet(ChartPanelWidth, HeadingHeight, TableWidth - ChartPanelWidth, DetailAreaHeight);
// In the chart's panel: the chart and its two-line caption below it, the second line centred under
// the first.
inline constexpr QRect Chart(16, 3, ChartWidth, ChartHeight);
inline constexpr QPoint ChartCaptionTopLine(Chart.left(), Chart.bottom() + 1 + 6);
inline constexpr QPoint ChartCaptionBottomLine(Chart.left() + 8, ChartCaptionTopLine.y() + 16);

// The right column: a margin, then the controls.
inline constexpr QRect RightColumn(TableWidth, 0, WindowWidth - TableWidth, WindowHeight);
inline constexpr QRect Controls(ControlsLeftMargin, 0, ControlsWidth, WindowHeight);
// In the controls, from the top: the check list under its heading, the year, the property
// selector, the temperature and the commands' button.
inline constexpr QRect ViewTitle(0, 0, ControlsWidth, 30);
// The check list's rows are as high as the sheet's, with a little room below the last.
inline constexpr QRect FilterList(0, ViewTitle.bottom() + 1, ControlsWidth,
                                  FilterItemCount* TabbedListBox::ItemHeight + 4);
inline constexpr QRect YearPanel(0, FilterList.bottom() + 1, ControlsWidth, 32);
// The spin edits' size.
inline constexpr QSize NumberEditSize(73, 23);
// In the year's panel: its caption left of its edit.
inline constexpr QPoint YearCaption(40, 8);
inline constexpr QRect YearEdit(QPoint(80, 4), NumberEditSize);

// The property selector shares its height evenly among its rows below the frame's caption.
inline constexpr int PropertyRowLeft = 8;
inline constexpr int PropertyRowTop = 21;
inline constexpr int PropertyRowHeight = 17;
inline constexpr int PropertyRowWidth = ControlsWidth - 10;
inline constexpr QRect PropertySelector(0, YearPanel.bottom() + 1, ControlsWidth,
                                        PropertyRowTop + PropertyCount * PropertyRowHeight + 10);

// The temperature's caption above its edit, the degree sign right of it.
inline constexpr QPoint TemperatureCaption(46, PropertySelector.bottom() + 1 + 8);
inline constexpr QRect TemperatureEdit(QPoint(48, TemperatureCaption.y() + 18), NumberEditSize);
inline constexpr QPoint DegreeSign(TemperatureEdit.right() + 1 + 7, TemperatureEdit.top() + 2);
// The button of the commands' menu, in the free space below the temperature.
inline constexpr QRect CommandButton(0, TemperatureEdit.bottom() + 1 + 14, ControlsWidth, 25);

// On a screen too low for the whole window the detail area gives up height, down to this: the
// controls of the right column stay whole, with a margin below the lowest.
inline constexpr int ShortestHeight = CommandButton.bottom() + 1 + 8;
static_assert(ShortestHeight <= WindowHeight);

} // namespace ptable::window_layout
