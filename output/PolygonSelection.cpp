/*
 * Checks the serial numbers typed beside the nodes of a cross-section and turns them into the
 * ordered list of polygons. The entries are parsed first, then checked in a fixed order: not an
 * integer, negative, duplicate. After that the nodes are gathered by serial 1, 2, … until a number
 * is missing. Last, the count of positive serials is held against the limits and against the
 * length of the gathered chain. Any problem empties the list.
 */
#include "output/PolygonSelection.h"

#include "data/NumText.h"

#include <algorithm>

namespace varnelux {

TPolygonSelection CheckPolygonSelection(const std::vector<int>& nodes, const std::vector<std::string>& entries)
{
    TPolygonSelection result;
    // A blank entry stays 0, and so does a typed 0; neither counts as selected.
    std::vector<long long> serial(entries.size(), 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].find_first_not_of(' ') == std::string::npos)
            continue;
        std::optional<long long> value = ParseInteger(entries[i]);
        if (!value) {
            result.Problem = "The entry in row " + std::to_string(i + 1) + " is not a valid integer.";
            return result;
        }
        serial[i] = *value;
    }
    // Only positive serials count, so n is the number of rows chosen, whatever numbers they carry.
    const long long n = std::count_if(serial.begin(), serial.end(), [](long long s) { return s > 0; });
    for (long long s : serial) {
        if (s < 0) {
            result.Problem = "The serial numbers should be greater than zero and less than the total number selected.";
            return result;
        }
    }
    for (size_t i = 0; i < serial.size(); ++i)
        for (size_t j = i + 1; j < serial.size(); ++j)
            if (serial[i] > 0 && serial[i] == serial[j]) {
                result.Problem = "There should be no duplicate serial numbers.";
                return result;
            }
    // Gathering stops at the first missing number or at a row beyond `nodes`: serials 1, 2, 4 give
    // n = 3 but a chain of 2, hence "1 to 3".
    for (long long want = 1;; ++want) {
        auto at = std::find(serial.begin(), serial.end(), want);
        if (at == serial.end() || static_cast<size_t>(at - serial.begin()) >= nodes.size())
            break;
        result.SelectedPolygons.push_back(nodes[static_cast<size_t>(at - serial.begin())]);
    }
    // TooFew is set only for too small a count; every other problem leaves it false.
    if (n < MinSelectedPolygons) {
        result.TooFew = true;
        result.Problem = "The number selected should be at least 3. Graph is not shown";
    } else if (n > MaxSelectedPolygons) {
        result.Problem = "Select at most 20 polygons.";
    } else if (static_cast<long long>(result.SelectedPolygons.size()) != n) {
        result.Problem = "The serial numbers must be in the range of 1 to " + std::to_string(n);
    }
    if (!result.Problem.empty())
        result.SelectedPolygons.clear();
    return result;
}

} // namespace varnelux
