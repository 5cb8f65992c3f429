// Map geometry: display coordinates, axes and polygon corners.
#include "network/NetworkMap.h"

#include "data/UDataMod.h"
#include "network/NetworkCheck.h"

#include <algorithm>
#include <cmath>

namespace varnelux {

namespace {

// Rounded to the nearest whole number, halves to the even neighbour.
int Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

// A half-vector component counts as zero below this many map units.
constexpr double Tolerance = 0.4;

bool Small(double v) { return std::fabs(v) < Tolerance; }
bool Large(double v) { return !Small(v); }

} // namespace

double TDisplayCoordinates::Factor() const { return std::pow(1000.0, Reductions); }

TMapExtents ExtentsOf(const std::vector<double>& x, const std::vector<double>& y)
{
    TMapExtents e{10000000.0, 0.0, 10000000.0, 0.0};
    for (double v : x) {
        e.MinX = std::min(e.MinX, v);
        e.MaxX = std::max(e.MaxX, v);
    }
    for (double v : y) {
        e.MinY = std::min(e.MinY, v);
        e.MaxY = std::max(e.MaxY, v);
    }
    // No nodes at all: an empty map around the origin.
    if (x.empty())
        e.MinX = 0;
    if (y.empty())
        e.MinY = 0;
    return e;
}

TDisplayCoordinates ReduceCoordinates(const std::vector<double>& x, const std::vector<double>& y)
{
    TDisplayCoordinates d;
    d.X = x;
    d.Y = y;
    d.Extents = ExtentsOf(d.X, d.Y);
    while (d.Extents.MaxX > 10000 || d.Extents.MaxY > 10000) {
        for (double& v : d.X)
            v /= 1000;
        for (double& v : d.Y)
            v /= 1000;
        ++d.Reductions;
        d.Extents = ExtentsOf(d.X, d.Y);
    }
    return d;
}

TMapAxis LayOutAxis(double smallest, double largest)
{
    const double m = 0.1 * largest;
    TMapAxis axis;
    // Rounding step of the ends and the value one tick interval stands for.
    int step = 1, perInterval = 1;
    axis.Decimals = 0;
    if (largest < 10) {
        axis.Decimals = 1;
    } else if (largest < 100) {
        perInterval = 10;
    } else if (largest < 1000) {
        step = 10;
        perInterval = 100;
    } else if (largest < 10000) {
        step = 100;
        perInterval = 1000;
    } else {
        step = 1000;
        perInterval = 10000;
    }
    axis.Low = step * Nearest((smallest - m) / step);
    axis.High = step * Nearest((largest + m) / step);
    if (axis.High <= axis.Low) {
        // All values round to one: widen so that positions can be mapped.
        axis.Low = std::min(axis.Low, axis.High) - 1;
        axis.High = axis.Low + 2;
    }
    axis.Intervals = (axis.High - axis.Low) / perInterval;
    if (axis.Intervals < 3)
        axis.Intervals = 4;
    return axis;
}

std::vector<TMapPoint> PolygonCorners(TMapPoint node, const std::vector<TMapPoint>& neighbours,
                                      const TMapExtents& extents)
{
    const size_t n = neighbours.size();
    std::vector<TMapPoint> corners;
    if (n < 3)
        return corners;
    corners.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const TMapPoint a = neighbours[k];
        const TMapPoint b = neighbours[(k + 1) % n];
        const double dxa = (a.X - node.X) / 2, dya = (a.Y - node.Y) / 2;
        const double dxb = (b.X - node.X) / 2, dyb = (b.Y - node.Y) / 2;
        const double maX = node.X + dxa, maY = node.Y + dya;
        const double mbX = node.X + dxb, mbY = node.Y + dyb;
        // Perpendicular bisectors y = s·x + c of node–a and node–b.
        double sa = 1, ca = 1, sb = 1, cb = 1;
        if (Large(dya)) {
            sa = -dxa / dya;
            ca = maY - sa * maX;
        }
        if (Large(dyb)) {
            sb = -dxb / dyb;
            cb = mbY - sb * mbX;
        }
        // The rules are taken in order; a later one that applies replaces
        // the corner of an earlier one.
        TMapPoint c{extents.MinX, extents.MaxY};
        if (Small(dya) && Large(dxa) && Large(dyb) && Large(dxb)) // a east/west, b oblique
            c = {maX, sb * maX + cb};
        if (Small(dyb) && Large(dxa) && Large(dya) && Large(dxb)) // b east/west, a oblique
            c = {mbX, sa * mbX + ca};
        if (Small(dxa) && Large(dya) && Large(dxb) && Large(dyb)) // a north/south, b oblique
            c = {(maY - cb) / sb, maY};
        if (Small(dxb) && Large(dyb) && Large(dxa) && Large(dya)) // b north/south, a oblique
            c = {(mbY - ca) / sa, mbY};
        if (Large(dxa) && Large(dya) && Large(dxb) && Large(dyb)) { // both oblique
            if (sa == sb)
                c = {extents.MaxX, extents.MinY};
            else {
                const double x = (cb - ca) / (sa - sb);
                c = {x, sa * x + ca};
            }
        }
        if (Small(dya) && Large(dxa) && Large(dyb) && Small(dxb)) // a east/west, b north/south
            c = {maX, sb * maX + cb};
        if (Small(dyb) && Large(dxb) && Large(dya) && Small(dxa)) // b east/west, a north/south
            c = {mbX, sa * mbX + ca};
        if ((Small(dya) && Small(dxa)) || (Small(dyb) && Small(dxb))) // a neighbour on the node
            c = {extents.MinX, extents.MaxY};
        if ((Small(dxa) && Small(dxb)) || (Small(dya) && Small(dyb))) // parallel bisectors
            c = {a.X, b.Y};
        c.X = std::clamp(c.X, extents.MinX, std::max(extents.MinX, extents.MaxX));
        c.Y = std::clamp(c.Y, extents.MinY, std::max(extents.MinY, extents.MaxY));
        corners.push_back(c);
    }
    return corners;
}

std::vector<TPolygonOutline> NetworkOutlines(const TDataMod& data, const TDisplayCoordinates& display)
{
    const size_t total = std::min({data.Node.size(), display.X.size(), display.Y.size()});
    const TNetworkNodeIndex position(data);
    const size_t internal = std::min({static_cast<size_t>(std::max(data.NrOfIntPoly, 0)), total,
                                      data.NrOfSides.size(), data.Neighbour.size()});
    std::vector<TPolygonOutline> outlines;
    outlines.reserve(internal);
    for (size_t p = 0; p < internal; ++p) {
        const int sides = std::min(data.NrOfSides[p], MaxSides);
        if (sides < 3)
            continue;
        std::vector<TMapPoint> neighbours;
        for (int s = 0; s < sides; ++s) {
            const int q = position.At(data.Neighbour[p][static_cast<size_t>(s)]);
            if (q < 0 || static_cast<size_t>(q) >= total)
                break;
            neighbours.push_back({display.X[static_cast<size_t>(q)], display.Y[static_cast<size_t>(q)]});
        }
        if (static_cast<int>(neighbours.size()) != sides)
            continue; // a neighbour outside the network: no outline can be made
        outlines.push_back({static_cast<int>(p), data.Node[p],
                            PolygonCorners({display.X[p], display.Y[p]}, neighbours, display.Extents)});
    }
    return outlines;
}

std::vector<TPolygonOutline> NetworkOutlines(const TDataMod& data)
{
    const TDisplayCoordinates display = ReduceCoordinates(data.X, data.Y);
    std::vector<TPolygonOutline> outlines = NetworkOutlines(data, display);
    const double factor = display.Factor();
    for (TPolygonOutline& outline : outlines)
        for (TMapPoint& corner : outline.Corners) {
            corner.X *= factor;
            corner.Y *= factor;
        }
    return outlines;
}

} // namespace varnelux
