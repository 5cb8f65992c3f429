// The geometry of the network map: the display coordinates (reduced by 1000
// while the map is larger than 10000 cm), the axis ranges and the boundary
// corners of every internal polygon, constructed from the perpendicular
// bisectors of the segments from its node to its neighbours. Plain functions
// shared by the map window, the colour maps and the exports.
#pragma once

#include <optional>
#include <vector>

namespace varnelux {

class TDataMod;

struct TMapPoint {
    double X = 0;
    double Y = 0;
};

// Smallest and largest X and Y over all nodes.
struct TMapExtents {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// The coordinates the map is drawn in: the data set's, divided by 1000 as
// often as needed to bring both largest values to 10000 or less.
struct TDisplayCoordinates {
    std::vector<double> X, Y;
    int Reductions = 0;            // times divided by 1000
    TMapExtents Extents;
    bool Reduced() const { return Reductions > 0; }
    double Factor() const;         // 1000^Reductions: display × factor = cm
};

// Extents over the given points, starting from largest 0 and smallest
// 10 000 000, so a network of negative coordinates has largest 0.
TMapExtents ExtentsOf(const std::vector<double>& x, const std::vector<double>& y);
TDisplayCoordinates ReduceCoordinates(const std::vector<double>& x, const std::vector<double>& y);

// One axis: the drawn range low … high, its number of tick intervals and the
// decimals of its tick labels.
struct TMapAxis {
    int Low = 0;
    int High = 1;
    int Intervals = 4;
    int Decimals = 0;
};

// The axis of values from `smallest` to `largest` (display units): 10 % of
// the largest value is added on both sides and the ends are rounded to the
// step of the value's order of magnitude; fewer than 3 intervals become 4.
// A range that rounds to one value (all nodes on one line near 0) is widened
// by one unit on each side so that positions can still be mapped.
TMapAxis LayOutAxis(double smallest, double largest);

// Boundary corners of an internal polygon around `node` whose neighbours
// stand in clockwise order. Corner k lies between neighbours k and k+1 (the
// last with the first): where both bisectors are oblique it is their
// intersection, equidistant from the node and both neighbours; a neighbour
// straight east/west or north/south of the node has a vertical or horizontal
// bisector. Components below 0.4 map units count as zero. Every corner is
// clamped into the extents of the network. Fewer than 3 neighbours: none.
std::vector<TMapPoint> PolygonCorners(TMapPoint node, const std::vector<TMapPoint>& neighbours,
                                      const TMapExtents& extents);

// An internal polygon of the map: its node's position in the polygon list
// and its boundary corners.
struct TPolygonOutline {
    int Position = 0;              // 0-based position in the data set's lists
    int Node = 0;                  // node number
    std::vector<TMapPoint> Corners;
};

// Outlines of every internal polygon with at least 3 sides whose neighbours
// are all in the network, in list order, from the data set's network with
// its neighbours in clockwise order (as the network check leaves them).
// Corners are in the display coordinates given.
std::vector<TPolygonOutline> NetworkOutlines(const TDataMod& data, const TDisplayCoordinates& display);

// The same outlines in map centimetres.
std::vector<TPolygonOutline> NetworkOutlines(const TDataMod& data);

} // namespace varnelux
