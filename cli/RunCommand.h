// `varnelux-calc FILE.inp`: a whole calculation run of a saved input file.
#pragma once

#include <ostream>
#include <string>

namespace varnelux {

struct TRunOptions {
    std::string InputFile;
    bool Quiet = false;        // no wait texts or progress bar
    int Answer = 0;            // the answer to every question: 1 yes, −1 no, 0 ask
};

// Runs the input file with the result files beside it and "error.lst" in the
// current folder. Exit codes: 0 completed, 1 input or run-time errors (the
// lines of "error.lst" are printed), 2 a file that cannot be read or written.
int RunCommand(const TRunOptions& options, std::ostream& out, std::ostream& err);

} // namespace varnelux
