// The example network of the help: 21 nodes in five rows on a map with
// columns at X = 1, 3, 5, 6, 7, 8, 9 cm and rows at Y = 2, 4, 5, 6, 8 cm;
// the rows hold 5, 7, 5, 3 and 1 nodes from the bottom up, starting at
// X = 3, 1, 3, 5 and 6. A node inside its row, and not in the bottom or top
// row, is internal: 9 internal and 12 external polygons.
#pragma once

#include <vector>

namespace varnelux {

struct TExampleNode {
    int Number;     // 1 … 21, row by row from the bottom left
    double X, Y;    // cm on the map
    bool Internal;
};

std::vector<TExampleNode> ExampleNetworkNodes();
const std::vector<double>& ExampleColumns();
const std::vector<double>& ExampleRows();

} // namespace varnelux
