#pragma once

#include "cli/CommandLine.h"

#include <filesystem>
#include <iosfwd>

namespace varnelux::cli {

// `varnelux-calc --check FILE.inp`: runs the data test on the input file with
// "error.lst" in `startFolder` (or line.OutputDir), prints the problem lines
// on `out` and returns the exit status; a file that cannot be used is one
// line on `err`.
int RunCheckCommand(const TCommandLine& line, const std::filesystem::path& startFolder,
                    std::ostream& out, std::ostream& err);

} // namespace varnelux::cli
