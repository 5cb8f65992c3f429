// Runs the data test on the text of an input file in a fresh folder and
// returns what "error.lst" holds below its two header lines.
#pragma once

#include "model/ModelState.h"
#include "model/UDataTest.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

namespace varnelux::testing {

struct TDataTestRun {
    TDataTestEnd End = TDataTestEnd::Read;
    std::vector<std::string> Header;     // the first two lines
    std::vector<std::string> Problems;   // every line after them
    TModelState State;
};

TDataTestRun RunDataTestOn(const std::string& inputText);

// Splits a text into its lines (without line ends).
std::vector<std::string> Lines(const std::string& text);

} // namespace varnelux::testing
