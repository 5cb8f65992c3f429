/*
 * Builds the paths of files beside an output file by swapping its extension, reads a text file
 * whole into lines with any trailing carriage return removed, and scans the responses file for
 * marker lines. ReadResultLines throws TFileError when the file cannot be opened or a read fails;
 * ReadFarmersMarks returns both marks false when the file cannot be opened, since the stream then
 * yields no lines.
 */
#include "data/OutputCompanions.h"

#include "data/TextFile.h"

#include <fstream>

namespace varnelux {

std::filesystem::path CompanionFile(const std::filesystem::path& outputFile, std::string_view extension)
{
    std::filesystem::path file = outputFile;
    file.replace_extension(extension);
    return file;
}

std::vector<std::string> ReadResultLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw TFileError("The file \"" + file.string() +
                         "\" could not be opened. It may be damaged or in use by another program.");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    // bad() marks a real read error; the end of file that ends the loop is not one.
    if (in.bad())
        throw TFileError("The file \"" + file.string() +
                         "\" could not be opened. It may be damaged or in use by another program.");
    return lines;
}

TFarmersMarks ReadFarmersMarks(const std::filesystem::path& responsesFile)
{
    TFarmersMarks marks;
    std::ifstream in(responsesFile, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // rfind at position 0 is a prefix test: only lines that begin with the marker count.
        if (line.rfind(" ***", 0) == 0)
            marks.AreaReduced = true;
        else if (line.rfind(" +++", 0) == 0)
            marks.IrrigationReduced = true;
    }
    return marks;
}

} // namespace varnelux
