#pragma once

#include <filesystem>
#include <iosfwd>

namespace varnelux::cli {

// `varnelux-calc --check FILE.inp`: runs the data test on the input file with
// "error.lst" in `startFolder`, prints the problem lines on `out` and returns
// the exit status; a file that cannot be used is one line on `err`.
int RunCheckCommand(const std::filesystem::path& inputFile, const std::filesystem::path& startFolder,
                    std::ostream& out, std::ostream& err);

} // namespace varnelux::cli
