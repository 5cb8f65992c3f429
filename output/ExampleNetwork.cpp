/*
 * Builds the nodes of the help's example network row by row. Each row takes consecutive map
 * columns from its first X. A node is marked internal when it is neither at a row's end nor in the
 * bottom or top row.
 */
#include "output/ExampleNetwork.h"

#include <algorithm>

namespace varnelux {

const std::vector<double>& ExampleColumns()
{
    static const std::vector<double> columns{1, 3, 5, 6, 7, 8, 9};
    return columns;
}

const std::vector<double>& ExampleRows()
{
    static const std::vector<double> rows{2, 4, 5, 6, 8};
    return rows;
}

std::vector<TExampleNode> ExampleNetworkNodes()
{
    const int perRow[] = {5, 7, 5, 3, 1};
    const double firstX[] = {3, 1, 3, 5, 6};
    const std::vector<double>& columns = ExampleColumns();
    std::vector<TExampleNode> nodes;
    int number = 0;
    for (size_t row = 0; row < ExampleRows().size(); ++row) {
        // Each first X must be one of the columns, with enough columns to its right for the row.
        // The row of 7 starts at index 0 and uses every column.
        const auto first = std::find(columns.begin(), columns.end(), firstX[row]) - columns.begin();
        for (int k = 0; k < perRow[row]; ++k) {
            const bool inner = row > 0 && row + 1 < ExampleRows().size() && k > 0 && k + 1 < perRow[row];
            nodes.push_back({++number, columns[static_cast<size_t>(first + k)], ExampleRows()[row], inner});
        }
    }
    return nodes;
}

} // namespace varnelux
