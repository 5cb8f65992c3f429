// Blocks of values copied from a spreadsheet pasted into a group grid, and
// whole columns filled with one value: both only change cell texts, which
// the group's save reads back and checks.
#pragma once

#include "input/GroupCells.h"

#include <string>

namespace varnelux {

// Whether the new text of a cell is a pasted block rather than one value:
// it holds a tab or a line end.
bool IsPastedBlock(const std::string& text);

// Distributes a pasted block over the grid from (row, column) on: a tab
// moves to the next column, a line end (CR LF, LF or CR alone) to the first
// column of the block on the next row. Digits, ",", "-" and "." are kept,
// every other character (blanks, letters, an exponent mark) is dropped.
// Cells the block reaches are emptied first; the parts of the block that
// fall outside the grid are dropped. False when the starting cell lies
// outside the grid or the block holds no value at all.
bool HandlePasteMultiCell(TCellMatrix& cells, int column, const std::string& text, int row);

// After a paste into a grid whose node column may be empty (a new network
// typed from the map): every empty node cell from `firstRow` on gets its
// serial number 1, 2, 3 …; node numbers already there stay.
void NumberEmptyNodeCells(TCellMatrix& cells, int firstRow);

// Fills whole columns: fill[s][c] is the text for grid column c in the rows
// of season s (a polygonal grid has one season); an empty fill text leaves
// its column as it is. Rows before `firstRow` and the fixed columns are not
// touched.
void FillColumns(TCellMatrix& cells, const TCellMatrix& fill, int firstRow, int fixedColumns,
                 int seasons);

} // namespace varnelux
