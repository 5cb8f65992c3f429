// A calculation run: the saved input file through the data test, the initial
// calculation and the time loop to the result files. What the person running
// it sees (wait lines, progress, pauses, messages, runtime comments) goes
// through the data set's front end; folders are those of the data set.
#pragma once

#include "data/UDataMod.h"
#include "model/results/BalanceReport.h"
#include "model/season/ModelState.h"

#include <string>
#include <vector>

namespace varnelux {

enum class TRunResult {
    Completed,      // result files in place
    InputErrors,    // the data test listed errors: nothing was calculated
    RuntimeErrors,  // the time loop stopped: its results are discarded
    FileError,      // a file could not be read or written
};

struct TRunOutcome {
    TRunResult Result = TRunResult::Completed;
    std::vector<std::string> ErrorLines;  // the lines of "error.lst", or the file error
    std::string OutputFileName;           // the output file, full path
    bool SeriesGoesOn = false;            // a series awaits the run of its next year
    bool InputChangesWanted = false;      // … after the user changed its input
    TBalanceSummary Balance;              // the largest residuals, with options.Balance
    std::string BalanceFileName;          // and the balance file, full path
};

struct TRunOptions {
    // Also write the water and salt balance NAME.bal.csv with the result
    // files (beside the input file, or in the data set's result folder), put
    // in place with them.
    bool Balance = false;
};

// Runs data.SaveFileName: the data test writes "error.lst" in data.StartFolder
// and loads `state`; the initial calculation (when data.CurrentYear ≤ 0)
// creates the result files beside the input file; the time loop computes all
// years (one year, data.CurrentYear, in a series with annual input changes).
// The result files are written under temporary names and put in place only
// when the run succeeds; a failed run removes only what it created. After a
// year of a series the questions between the years are asked; when the
// series goes on, the next call computes the next year.
TRunOutcome RunCalculation(TDataMod& data, TModelState& state, const TRunOptions& options = {});

} // namespace varnelux
