// The cells of one line of a CSV table that quotes nothing, an empty last
// cell kept ("1,2," has three cells).
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace varnelux::testing {

inline std::vector<std::string> CsvCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

} // namespace varnelux::testing
