// varnelux-calc run as a program by the tests, from a start folder of their
// own, with what it printed and the status it ended with.
#pragma once

#ifdef VARNELUX_CALC

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace varnelux::testing {

struct TCalcRun {
    int Status = -1;
    std::vector<std::string> Out, Err;
    bool Prints(const std::string& line) const { return std::find(Out.begin(), Out.end(), line) != Out.end(); }
};

// Runs `varnelux-calc arguments` in `start`, no standard input.
TCalcRun Calc(const TTempFolder& start, const std::string& arguments);

// The 3 × 3 grid of the test fixtures.
std::string Grid();

// The grid with conductivities far too large for polygons of one hectare:
// its run stops on an unstable water table.
std::string UnstableGrid();

// No temporary file or lock of a run is left in `folder`.
bool NoTemporaryFiles(const std::filesystem::path& folder);

} // namespace varnelux::testing

#endif
