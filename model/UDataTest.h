// The test of a saved input file before a run, which is also the loader of the
// model's input, and the polygon geometry derived from the map.
//
// RunDataTest reads the input file once more, from its first line to its
// last, lists every problem in "error.lst" in the start folder (a header
// line naming the file, an empty line, then one line per problem) and fills
// the 1-based input arrays of TModelState. More than the two header lines in
// "error.lst" mean the run must not go on; CheckErrorList tells.
#pragma once

#include "data/UDataMod.h"
#include "model/ModelState.h"

#include <filesystem>
#include <string>
#include <vector>

namespace varnelux {

inline constexpr const char* ErrorListName = "error.lst";
inline constexpr const char* ErrorListHeader = " THE FOLLOWING ERRORS WERE FOUND IN: ";

// How far the test got through the input file.
enum class TDataTestEnd {
    Read,             // read to the end: every check ran, the model's input is loaded
    Stopped,          // a value that is not a number, a file that ends early or a
                      // count that makes the rest unreadable: listed, input incomplete
    InputUnreadable,  // the input file could not be opened or read: listed
};

// The input file the test reads: SaveFileName, or in year 2 and later of an
// annual series the year file of the current year, AnnualBaseName.
std::filesystem::path DataTestInputFile(const TDataMod& dataMod);

// Reads and tests the input file, writes "error.lst" in dataMod.StartFolder and
// fills `state` (ComputePolygonGeometry included). In year 2 and later of an
// annual series (CurrentYear ≥ 1) the initial levels and salinities in `state`
// are left as the previous year left them. Throws TFileError only when
// "error.lst" itself cannot be written (or no start folder is set).
TDataTestEnd RunDataTest(const TDataMod& dataMod, TModelState& state);

// Derives NodeIndex, the polygon areas (m²) and the side conductances Kaq, Ktop
// (KaqInput, KtopInput × L/d) from the map coordinates and the neighbour
// table, appending a message pair to `errorLines` for every side whose
// coordinates make no polygon. Works from the input values each time, so a
// second call gives the same result.
void ComputePolygonGeometry(TModelState& state, std::vector<std::string>& errorLines);

struct TErrorListCheck {
    bool Errors = false;             // more than the two header lines
    int LineCount = 0;
    std::vector<std::string> Lines;  // every line of the list when Errors
};

// Counts the lines of "error.lst" in `startFolder`. With errors the lines are
// returned for display and the file stays; without, the file is deleted.
// Throws TFileError when the list cannot be read (or no folder is given).
TErrorListCheck CheckErrorList(const std::filesystem::path& startFolder);

} // namespace varnelux
