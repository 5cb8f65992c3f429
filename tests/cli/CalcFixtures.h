// Input files and checks that the tests of varnelux-calc share; the program
// itself is run through RunCalc (tests/support/ProgramRun.h).
#pragma once

#include <filesystem>
#include <string>

namespace varnelux::testing {

// The 3 × 3 grid of the test fixtures.
std::string Grid();

// The grid with conductivities far too large for polygons of one hectare:
// its run stops on an unstable water table.
std::string UnstableGrid();

// No temporary file or lock of a run is left in `folder`.
bool NoTemporaryFiles(const std::filesystem::path& folder);

} // namespace varnelux::testing
