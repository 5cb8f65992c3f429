// Many independent calculation runs at once, one per input file, on a number
// of threads. Each run has a data set and a model state of its own and a
// private start folder of its own, so that no two runs share a scratch file
// or an error list: the error list of a failed run is kept beside its input
// file as NAME.error.lst (NAME the input file's name without extension).
#pragma once

#include "model/runs/RunCalculation.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace varnelux {

struct TManyRunsOptions {
    int Jobs = 0;            // runs at the same time; 0: one per processor core
    bool Balance = false;    // write the water and salt balance beside each run
};

struct TManyRunResult {
    std::filesystem::path InputFile;
    TRunResult Result = TRunResult::Completed;
    std::string OutputFileName;          // the output file of a completed run
    std::filesystem::path ErrorList;     // NAME.error.lst of a failed run, else empty
    std::vector<std::string> ErrorLines; // the error list, or the file problem
    TBalanceSummary Balance;             // with options.Balance
};

// The error list of a run of `inputFile` when several files run: beside it,
// its name without extension + ".error.lst".
std::filesystem::path ManyRunsErrorList(const std::filesystem::path& inputFile);

// Two input files that would write the same result files (the same folder
// and name without extension), as a message naming both; empty when none.
std::string ResultFileClash(const std::vector<std::filesystem::path>& inputFiles);

// Runs every file (absolute paths) to its end, at most options.Jobs at a time.
// `finished` (may be empty) hears each run as it ends, one at a time. A run
// that fails in any way leaves the other runs untouched. Results come back in
// the order of `inputFiles`.
std::vector<TManyRunResult> RunMany(const std::vector<std::filesystem::path>& inputFiles,
                                    const TManyRunsOptions& options,
                                    const std::function<void(const TManyRunResult&)>& finished = {});

} // namespace varnelux
