// The two colour maps of the input data: the level of the soil surface and
// the hydraulic conductivity of the aquifer, one value per internal polygon,
// taken from the working group files of the data set being edited.
#pragma once

#include "data/UDataMod.h"
#include "output/ClassLimits.h"

#include <optional>
#include <string>
#include <vector>

namespace varnelux {

enum class TInputMapKind { Topographic, Conductivity };

struct TInputMap {
    TInputMapKind Kind = TInputMapKind::Topographic;
    TDataMod Network;            // the network as its working files hold it, neighbours clockwise
    std::vector<double> Values;  // per internal polygon, list order
    std::string Title;           // the legend's title
    TMapRange Range;             // what the automatic limits split
};

// The map level of every internal polygon: its surface level SL × 1.001
// rounded to whole metres (as the internal-geometry group derives it).
std::vector<double> TopographicValues(const TDataMod& data);
// The mean of Kaq over the sides of every internal polygon (m/day); −1
// (no data) for a polygon without sides or with a side not yet given.
std::vector<double> ConductivityValues(const TDataMod& data);

// Reads the map's data from the working files of `data` (overall data,
// internal geometry, network relations) into a data set of its own, so
// that the group being edited keeps what it holds, and checks the network.
// None after telling the front end why: a file that does not read, a
// network that cannot be drawn, or "This column contains no data. Please
// select another one." when no polygon has a value.
std::optional<TInputMap> ReadInputMap(const TDataMod& data, TInputMapKind kind);

} // namespace varnelux
