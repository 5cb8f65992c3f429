// The layout of the working group files Name02 … Name20: how many rows each
// holds, whether a row is one value per internal polygon, per internal
// polygon and season, or per external polygon, and how a stored value is
// written. Name0, Name01 and Name03 have layouts of their own (general data,
// network, relations) and are handled by their own operations.
#pragma once

#include "data/TextFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnelux {

enum class TGroupKind {
    Polygonal, // one line per quantity, one value per internal polygon
    Seasonal,  // per quantity one line per season, one value per internal polygon
    External   // Name14: Cq, then Hw of every season, one value per external polygon
};

struct TGroupLayout {
    int Number;      // 2 … 20
    int Rows;        // quantities held (for Name14: the Cq row only)
    TGroupKind Kind;
};

// Layout of group file 2, 4 … 20; throws std::out_of_range for 0, 1, 3.
const TGroupLayout& GroupLayout(int number);

// The files with the row layout above, in file-number order.
inline constexpr int RowGroupFileNumbers[] = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                              14, 15, 16, 17, 18, 19, 20};

// One stored value of quantity `row` (1-based; for Name14 row 1 is Cq and the
// rows after it are the seasons' Hw) of group file `number`, preceded by at
// least one blank. Psq, QH1 and QH2 keep 5 decimals (storativities of 0.0004
// are normal), the other reals 3, indices none.
std::string FormatGroupValue(int number, int row, double value);

// A whole row: the values in their fields, first to last.
std::string FormatGroupRow(int number, int row, const std::vector<double>& values);

// The "not applicable" entry that Name17 and Name20 write instead of a number.
inline constexpr std::string_view NotApplicableEntry = " -1 ";

// The blank-separated tokens of one line (a tab belongs to its token).
std::vector<std::string_view> SplitTokens(std::string_view line);

// Reads the next line of `reader` and returns its first `count` values; a
// line with fewer values, or a value that is not a number, throws TFileError
// naming the file and the line. Extra values at the end are ignored.
std::vector<double> ReadValueLine(TTextReader& reader, int count);

// The same for whole numbers (node numbers, Ki/e).
std::vector<int> ReadIntegerLine(TTextReader& reader, int count);

} // namespace varnelux
