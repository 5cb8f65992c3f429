// `varnelux-calc vary FILE.inp FOLDER VARIANT… [--from LIST]`: variant input
// files of one data set.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace varnelux::cli {

// `arguments` are those after "vary". Prints a line per variant (written, or
// refused with the rules it breaks). Returns ExitSuccess when every variant
// was written, ExitInputErrors when any was refused, ExitUsage for a wrong
// command line or a file that cannot be used.
int VaryCommand(const std::vector<std::string>& arguments, const std::filesystem::path& startFolder,
                std::ostream& out, std::ostream& err);

} // namespace varnelux::cli
