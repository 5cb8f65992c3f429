// `varnelux-calc export FILE.out (--csv | --geojson) [--symbols LIST]
// [--year Y|LAST] [--season N] [--every-season] [--output FILE|-]` and
// `varnelux-calc collect FOLDER --symbol S [--year Y|LAST] [--season N]
// [--output FILE|-]`: results for other programs.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace varnelux::cli {

// `arguments` are those after "export". The CSV holds every year and season
// unless one is chosen; the GeoJSON one season (default: the last year,
// season 1) or, with --every-season, every season held as properties of
// their own. The file goes beside the output file (NAME.csv, NAME.geojson)
// unless --output names another, "-" for standard output.
int ExportCommand(const std::vector<std::string>& arguments, const std::filesystem::path& startFolder,
                  std::ostream& out, std::ostream& err);

// `arguments` are those after "collect". The table goes to standard output
// unless --output names a file. Files that cannot be read are named on
// `err` and make the exit status 1.
int CollectCommand(const std::vector<std::string>& arguments, const std::filesystem::path& startFolder,
                   std::ostream& out, std::ostream& err);

} // namespace varnelux::cli
