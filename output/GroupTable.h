// Group tables: the values of one selection laid out as text lines for the
// output memo and for spreadsheets (title lines and dash lines between
// double quotes, one row per polygon or per season, cells of about nine
// characters), and the table of the polygons' characteristics.
#pragma once

#include "data/OutputSelection.h"

#include <array>
#include <string>
#include <vector>

namespace varnelux {

enum class TGroupTableKind {
    Characteristics, // "Polygonal_coordinates"
    PerSeason,       // one row per internal polygon
    PerPolygon,      // one row per season of every year the file holds
    WholeFile,       // a frequency or groundwater-flow file shown whole
};

struct TGroupTable {
    TGroupTableKind Kind = TGroupTableKind::WholeFile;
    std::vector<std::string> GroupLines;
    std::array<std::string, 4> Titles; // the table's lines 1 … 4 (a whole file: 1, –, 3, 4)
    std::string MemoHeader;            // first line of the memo, naming the output file
};

// The column-has-positive flag of each quantity: at least one value above 0;
// the depth of the water table always counts as positive.
std::array<bool, MaxOutputValueCount> PositiveFlags(const TOutputValues& values);

// The quantities that become columns, as positions in OutputValues.
std::vector<int> TableColumns(TOutputCategory category, bool perSeason);

// Numbers of the tables: the shortest decimal form (at most 15 significant
// digits) with `separator`, cut to at most 12 characters.
std::string GroupNumber(double value, char separator);

TGroupTable CharacteristicsTable(const std::vector<TPolygonRow>& rows, const std::string& outputFileName,
                                 char separator);
TGroupTable ValuesTable(const TOutputValues& values, const std::string& outputFileName, char separator);
// A frequency or groundwater-flow file: its lines as they are.
TGroupTable WholeFileTable(std::vector<std::string> lines);

// The values of one table cell as the rules of the category and table kind
// write it (exposed for the tests of those rules).
std::string GroupCell(TOutputCategory category, bool perSeason, double value, bool positiveColumn,
                      char separator);

} // namespace varnelux
