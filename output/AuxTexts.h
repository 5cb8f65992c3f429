// The fixed texts of the help windows: the lists of input and output
// symbols, the help on the rotation key, the mapping help and the network
// help, and the example of a polygon selection.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varnelux {

using TTextLines = std::vector<std::string>;

// One entry per symbol: the symbol, a tab, and its meaning; a meaning longer
// than a line continues on lines indented by 16 blanks.
TTextLines InputSymbolLines();
TTextLines OutputSymbolLines();
TTextLines RotationKeyLines();
TTextLines MappingHelpLines();
TTextLines NetworkHelpLines();
TTextLines SelectionExampleLines();

// The selection example: (row, serial number) of the selected nodes, whose
// node number is row + 1.
std::vector<std::pair<int, int>> SelectionExample();

// Entries "symbol<TAB>meaning" wrapped to lines of at most `width`
// characters after the tab, continuation lines indented by 16 blanks.
TTextLines SymbolEntries(const std::vector<std::pair<std::string, std::string>>& entries, size_t width = 60);

} // namespace varnelux
