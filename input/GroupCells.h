// The cell texts of a data group's grid, as a plain matrix that the checks,
// the paste and the column fill work on and the window only shows.
#pragma once

#include "data/GroupDefinitions.h"

#include <string>
#include <vector>

namespace varnelux {

// cells[row][column]; row 0 is the units row (the "Network" grid has none),
// the node column is column 0, a seasonal grid's season column is column 1.
using TCellMatrix = std::vector<std::vector<std::string>>;

// What a not-applicable value shows ("-" in the "Resist" grid).
inline constexpr const char* NotApplicableCell = " -";

// A value in its shortest decimal form with the data set's separator.
std::string CellText(double value, char separator);

// Whether a cell typed back means "leave the stored value": empty or a dash.
bool IsKeptCell(const std::string& cell);

// The number of data rows of `group` in the data set (polygons, sides, or
// polygons × seasons) and the grid row of the first of them.
int GroupDataRows(const TDataMod& data, const TGroupDefinition& group);
int FirstDataRow(const TGroupDefinition& group);

// The number of columns of the group's grid, fixed columns included: the
// "Network" grid has one side column per side of its most-sided polygon.
int GroupColumnCount(const TDataMod& data, const TGroupDefinition& group);

// The grid of `group` from the data set: the network, the relations or the
// work area as loaded, not-applicable values shown as " -".
TCellMatrix GroupCells(const TDataMod& data, const TGroupDefinition& group);

// For a seasonal grid row (1-based data row r): the polygon and the season.
struct TSeasonRow {
    size_t Polygon;
    size_t Season;
};
TSeasonRow SeasonRowOf(int row, int seasons);

// For the "Conduct" grid: per data row (from 1) the polygon and its side.
struct TSideRow {
    size_t Polygon;
    size_t Side;
};
std::vector<TSideRow> SideRows(const TDataMod& data);

// Where a cell is, in words for a message: "row 3 (node 12), column Kd".
std::string CellPlace(const TCellMatrix& cells, const TGroupDefinition& group, int row, int column);

} // namespace varnelux
