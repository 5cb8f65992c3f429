// Runs the data test on the text of an input file in a fresh folder and
// returns its verdict: the lines below the two header lines, and whether
// "error.lst" reports exactly that (the list with errors, no list without).
#pragma once

#include "model/season/ModelState.h"
#include "model/datatest/UDataTest.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

namespace varnelux::testing {

struct TDataTestRun {
    TDataTestEnd End = TDataTestEnd::Read;
    std::vector<std::string> Header;     // the first two lines (none without errors)
    std::vector<std::string> Problems;   // every line after them
    bool ReportMatches = false;          // "error.lst" holds the verdict's lines, or is absent when clean
    TModelState State;
};

TDataTestRun RunDataTestOn(const std::string& inputText);

// Splits a text into its lines (without line ends).
std::vector<std::string> Lines(const std::string& text);

} // namespace varnelux::testing
