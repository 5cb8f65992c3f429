// A structural reading of an input file for tests: every block has the number
// of lines and values per line that the file layout prescribes, every value is
// a number, and the network (node numbers, internal/external index,
// neighbours) is consistent. It knows nothing of ranges of quantities; that is
// the data test's job.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnelux::testing {

struct TInputLayout {
    int NrOfYears = 0, NrOfSeasons = 0, Ky = 0;
    int TotNrOfPoly = 0, NrOfIntPoly = 0, NrOfExtPoly = 0;
    int Scale = 0;
    std::vector<double> Durations;
    std::vector<int> NrOfSides;                  // per internal polygon
    std::vector<int> Node;                       // internal polygons first
    std::vector<double> X, Y, BL;
    std::vector<int> Kie;
    std::vector<std::vector<int>> Neighbours;    // per internal polygon, in file order
    std::vector<std::vector<double>> Kaq;        // per internal polygon and side
    std::vector<std::string> Problems;           // empty when the file is sound
};

// Throws TFileError when the file cannot be read or the header is malformed.
TInputLayout ReadInputLayout(const std::filesystem::path& path);

// For a network on a rectangular grid: every internal polygon names its four
// nearest grid nodes in clockwise order from the north, and a side shared by
// two internal polygons carries the same Kaq on both, so that what one loses
// the other gains. Returns the departures found.
std::vector<std::string> GridNetworkProblems(const TInputLayout& layout);

// The problems one per line, for a test's failure message.
std::string ProblemList(const std::vector<std::string>& problems);

} // namespace varnelux::testing
