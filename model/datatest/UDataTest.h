// The test of a saved input file before a run, which is also the loader of the
// model's input, and the polygon geometry derived from the map.
//
// RunDataTest reads the input file once more, from its first line to its
// last, lists every problem (a header line naming the file, an empty line,
// then one line per problem) and fills the 1-based input arrays of
// TModelState. More than the two header lines mean the run must not go on.
// The verdict is taken from the run's own lines in memory; "error.lst" in the
// start folder is the report of it for the user, written only when there are
// errors, so that runs sharing a start folder never decide on each other's
// lists.
#pragma once

#include "data/UDataMod.h"
#include "model/season/ModelState.h"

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

struct TErrorListCheck {
    bool Errors = false;             // more than the two header lines
    int LineCount = 0;
    std::vector<std::string> Lines;  // every line of the list when Errors
};

// Reads and tests the input file, fills `state` (ComputePolygonGeometry
// included) and gives the verdict in `verdict`; with errors the list goes to
// "error.lst" in dataMod.StartFolder (see WriteErrorList). In year 2 and later
// of an annual series (CurrentYear ≥ 1) the initial levels and salinities in
// `state` are left as the previous year left them. Throws TFileError only
// when "error.lst" itself cannot be written (or no start folder is set).
TDataTestEnd RunDataTest(const TDataMod& dataMod, TModelState& state, TErrorListCheck& verdict);
TDataTestEnd RunDataTest(const TDataMod& dataMod, TModelState& state);

// The verdict on the problem lines of a test of `inputFile`, and its report:
// with problems, "error.lst" in `startFolder` (the header naming the file, an
// empty line, the problems), written under a temporary name of its own and
// renamed into place; without, nothing is written, and a list left there by
// an earlier test of the same file is removed, since it no longer holds.
// Throws TFileError when the list cannot be written (or no folder is given).
TErrorListCheck WriteErrorList(const std::filesystem::path& startFolder, const std::filesystem::path& inputFile,
                               const std::vector<std::string>& problems);

// A side whose coordinates make no polygon: internal polygon P (position),
// its side Side (1-based, the neighbour Neighbour[P][Side]).
struct TGeometryFault {
    int P;
    int Side;
    bool operator==(const TGeometryFault&) const = default;
};

// Derives NodeIndex, the polygon areas (m²) and the side conductances Kaq, Ktop
// (KaqInput, KtopInput × L/d) from the map coordinates and the neighbour
// table, and returns every side whose coordinates make no polygon (such a
// side keeps its input conductances and adds nothing to the area). Works from
// the input values each time, so a second call gives the same result.
std::vector<TGeometryFault> ComputePolygonGeometry(TModelState& state);

// Counts the lines of "error.lst" in `startFolder`, as the user would find it.
// With errors the lines are returned for display and the file stays; without,
// the file is deleted. No list at all means no errors. A run decides on the
// verdict of its own test, never on this file, which another run in the same
// folder may have written. Throws TFileError when the list cannot be read (or
// no folder is given).
TErrorListCheck CheckErrorList(const std::filesystem::path& startFolder);

} // namespace varnelux
