// Reads the blocks of an output file back: per block its year, season, node
// and the value of every symbol (absent where the file shows the dash).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace varnelux::testing {

struct TOutputBlock {
    int Year = 0, Season = 0, Node = 0;
    std::vector<std::string> Lines;                     // the 24 lines
    std::map<std::string, std::optional<double>> Values; // symbol → value or dash

    bool Shown(const std::string& symbol) const;
    double operator[](const std::string& symbol) const; // 0 for a dash
};

// Every block of the output text, in the order written. Fails the test when a
// block does not have its 24 lines.
std::vector<TOutputBlock> ParseOutput(const std::string& text);

} // namespace varnelux::testing
