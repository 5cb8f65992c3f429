// `varnelux-calc [-j N] FILE1.inp FILE2.inp …`: independent runs at the same
// time, with a summary line per file.
#pragma once

#include "cli/CommandLine.h"

#include <filesystem>
#include <iosfwd>

namespace varnelux::cli {

// Runs line.InputFiles, line.Jobs at a time (0: one per processor core).
// Prints a line per file as it ends: ok and its output file, input errors or
// a run-time error and its error list (NAME.error.lst beside the input), or
// the file problem. Returns ExitSuccess when all completed, ExitInputErrors
// when any stopped on input or run-time errors, ExitUsage when a file could
// not be used (or two files would write the same results: then none runs).
int RunManyCommand(const TCommandLine& line, const std::filesystem::path& startFolder, std::ostream& out,
                   std::ostream& err);

} // namespace varnelux::cli
