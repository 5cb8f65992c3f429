// The table varnelux-calc prints at the end of a run: for every internal
// polygon a few results of the last season written, read back from the
// output file, with units and a line on each symbol.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace varnelux::cli {

// A value of the output file ("1.32E+000", written with the decimal point or
// comma) in plain notation with its three significant digits ("1.32",
// "0.0456", "132"); " -" (not applicable) and anything unreadable as written,
// trimmed.
std::string PlainNumber(const std::string& field);

// Prints the table of the last season in `outputFile`, whose internal
// polygons are its last `polygons` blocks; nothing when it holds none.
void PrintLastSeason(const std::filesystem::path& outputFile, int polygons, std::ostream& out);

} // namespace varnelux::cli
