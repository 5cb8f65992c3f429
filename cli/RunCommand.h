// `varnelux-calc FILE.inp`: a whole calculation run of a saved input file.
#pragma once

#include "cli/CommandLine.h"

#include <filesystem>
#include <iosfwd>

namespace varnelux::cli {

// Runs line.InputFile with the result files beside it and "error.lst" in
// `startFolder`. Wait texts and a progress bar go to `err` when it is a
// terminal (and not line.Quiet); runtime comments, the completion message,
// the output file's name and a table of the last written season to `out`.
// Returns ExitSuccess, ExitInputErrors (input or run-time errors: the lines
// of "error.lst" are printed) or ExitUsage (a file that cannot be used).
int RunCommand(const TCommandLine& line, const std::filesystem::path& startFolder, std::ostream& out,
               std::ostream& err);

} // namespace varnelux::cli
