#pragma once

// The solubility table and the series as a keyboard and a screen reader walk them: where a key
// moves, and what is said of the cell or member it reaches.

#include "reference/ReferenceLists.h"
#include "reference/ReferencePainter.h"
#include "view/TableNavigation.h"

#include <string>

namespace ptable {

// The cell the focus moves to: one step, to the row's ends (Home, End) or to the table's corners
// (Ctrl+Home, Ctrl+End); the same cell at an edge.
GridCell StepInGrid(const SolubilityTable& table, GridCell from, Step step);

// The compound and its solubility: "AgCl: нерастворим".
std::u16string CellSentence(const SolubilityTable& table, GridCell cell);

// A row's and a column's name as a screen reader gives them: "Ag⁺, серебро", "Cl⁻, хлорид".
std::u16string RowName(const SolubilityTable& table, int row);
std::u16string ColumnName(const SolubilityTable& table, int column);

// The cell with its row and column, for the table read as text and for the speech of a picture
// without a grid: "AgCl: нерастворим; катион Ag⁺, серебро; анион Cl⁻, хлорид".
std::u16string CellSpeech(const SolubilityTable& table, GridCell cell);

// The member the focus moves to in a series of `count` members: Left and Right one step, Home and
// End (and Ctrl with them) to the ends; Up and Down stay.
int StepInSeries(int count, int from, Step step);

// A member as said and copied: "Zn: −0,7618 В", "F: 3,98".
std::u16string MemberSpeech(Series series, int member);

} // namespace ptable
