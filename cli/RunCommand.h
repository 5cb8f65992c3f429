// `varnelux-calc FILE.inp`: a whole calculation run of a saved input file.
#pragma once

#include "cli/CommandLine.h"

#include <filesystem>
#include <iosfwd>

namespace varnelux::cli {

// Runs line.InputFile with the result files beside it and "error.lst" in
// `startFolder`, or both in line.OutputDir. Wait texts and a progress bar go
// to `err` when it is a terminal, the run takes over a second and
// line.Quiet is not set; the completion message, runtime comments, a table
// of the last season written and the result files to `out`. A series with
// annual input changes runs to its end (or to line.UntilYear) without
// questions, each year reading its own year file where there is one.
// Returns ExitSuccess, ExitInputErrors (input or run-time errors: the lines
// of "error.lst" are printed) or ExitUsage (a file that cannot be used).
int RunCommand(const TCommandLine& line, const std::filesystem::path& startFolder, std::ostream& out,
               std::ostream& err);

} // namespace varnelux::cli
