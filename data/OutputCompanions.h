// The files read beside an output file: the frequency (".frq"),
// groundwater-flow (".gwt") and farmers'-responses (".frs") files of the same
// run, shown whole, and the input file (".inp") whose network the colour
// maps draw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace varnelux {

// The file of the same run with `extension` (".frq", ".gwt", ".frs", ".inp").
std::filesystem::path CompanionFile(const std::filesystem::path& outputFile, std::string_view extension);

// Every line of a text file, line ends removed. Throws TFileError with the
// message that names the file when it cannot be opened.
std::vector<std::string> ReadResultLines(const std::filesystem::path& file);

// Which responses the farmers'-responses file records: " ***" lines for a
// reduced irrigated area, " +++" lines for reduced irrigation. A missing
// file records none.
struct TFarmersMarks {
    bool AreaReduced = false;
    bool IrrigationReduced = false;
};
TFarmersMarks ReadFarmersMarks(const std::filesystem::path& responsesFile);

} // namespace varnelux
