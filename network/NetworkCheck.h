// The check that the relations of the nodal network (each internal polygon's
// neighbours by node number, with the nodes' map coordinates) form a usable
// network of polygons, and the order the map relies on: after a check that
// passes, every internal polygon's neighbours stand in clockwise order,
// starting from north.
#pragma once

#include "data/UDataMod.h"

#include <string>
#include <unordered_map>

namespace varnelux {

// Direction of the vector (dx, dy) on the map, measured clockwise from +Y
// (north), in radians, 0 ≤ bearing < 2π. (0, 0) has no bearing; callers
// reject it before they ask.
double Bearing(double dx, double dy);

// From node number to the 0-based position of that polygon in the data set's
// per-polygon lists; a number that names no polygon gives −1. Where a node
// number is repeated the last polygon holding it wins.
class TNetworkNodeIndex {
public:
    explicit TNetworkNodeIndex(const TDataMod& data);
    int At(int node) const;

private:
    std::unordered_map<int, int> position_;
};

// The message of the first step of the relations check that fails, or empty
// when the network is usable. Steps in order: negative neighbour numbers;
// fewer than 3 sides; occurrences (one-sided relations, neighbours that name
// no polygon, a neighbour listed twice); identical coordinates of a node and
// its neighbour; neighbours whose perpendicular bisectors make no corner.
// Side effect: the neighbours of every internal polygon handled are sorted
// by bearing, each carrying its side conductivities Kaq and Ktop with it;
// steps that fail before the geometry change nothing.
std::string NetworkRelationsProblem(TDataMod& data);

// The relations check with its message shown through the front end.
bool CheckNetworkRelations(TDataMod& data);

// The sign check of the side conductivities: neighbours and Kaq on every
// side, and for a semi-confined polygon (aquifer type 1) also Ktop, Kvert
// and Dtop, must not be negative. For every other polygon those three are
// set to −1 (not applicable) first. Returns the message or empty.
std::string ConductivitySignProblem(TDataMod& data);

// The relations check, then, when the group being saved is the hydraulic
// conductivity group, the sign check; the first message is shown.
bool CheckNetwork(TDataMod& data, bool conductivityGroup);

} // namespace varnelux
