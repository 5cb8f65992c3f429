// Runs one of the project's programs as a user would from a shell: in a
// given current folder, without a terminal (stdin from /dev/null), with its
// output collected line by line.
#pragma once

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace varnelux::testing {

struct TProgramRun {
    int Status = -1;
    std::vector<std::string> Out, Err;

    bool Prints(const std::string& line) const { return std::find(Out.begin(), Out.end(), line) != Out.end(); }
    // The number of lines of Out that start with `start`.
    size_t CountStarting(const std::string& start) const;
};

// `program` (a full path) with `arguments` (already quoted for the shell),
// `folder` being the current folder.
TProgramRun RunProgram(const std::string& program, const TTempFolder& folder, const std::string& arguments);

#ifdef VARNELUX_CALC
inline TProgramRun RunCalc(const TTempFolder& folder, const std::string& arguments)
{
    return RunProgram(VARNELUX_CALC, folder, arguments);
}
#endif

} // namespace varnelux::testing
