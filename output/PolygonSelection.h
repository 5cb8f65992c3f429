// The choice of polygons for a cross-section graph: serial numbers typed
// beside the node numbers give the polygons and their order along the graph.
#pragma once

#include <string>
#include <vector>

namespace varnelux {

inline constexpr int MaxSelectedPolygons = 20;
inline constexpr int MinSelectedPolygons = 3;

struct TPolygonSelection {
    std::vector<int> SelectedPolygons; // node numbers in the order of their serial numbers
    std::string Problem;               // the first rule broken, empty when accepted
    bool TooFew = false;               // fewer than 3: the window closes without a graph
};

// `nodes[i]` is the node of row i + 1, `entries[i]` the text typed beside it.
TPolygonSelection CheckPolygonSelection(const std::vector<int>& nodes, const std::vector<std::string>& entries);

} // namespace varnelux
