// What the farmers' responses (FarmersResponses.h) remember during a run:
// which polygons respond, and which responded in the running season.
#pragma once

#include <vector>

namespace varnelux {

struct TFarmersState {
    int FirstResponder = 0;           // position of the first polygon with Kf = 1 (0: none)
    int LastResponder = 0;            // and of the last
    std::vector<char> AreaMark;       // [p]: area reduced in the season (from year 2 on)
    std::vector<char> IrrigationMark; // [p]: irrigation reduced in the season (from year 2 on)
    bool AreaResponse = false;        // some polygon's area was reduced in the season
    bool IrrigationResponse = false;  // some polygon's irrigation was reduced in the season
};

} // namespace varnelux
