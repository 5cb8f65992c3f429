// The Thiessen polygons of the nodal points. The side between a node P and its
// neighbour Q1 lies on the perpendicular bisector of P–Q1 and ends at the
// centres of the circles through P, Q1 and the neighbours before (Q2) and
// after (Q3) it around P. With L the side's length and d = |P–Q1|, the
// polygon is the union of the triangles (P, side) of base L and height d/2,
// so its area is Σ L·d / 4; the flow through a side is K × (L/d) × thickness ×
// head difference, so the side conductances are K × L/d.
#include "model/datatest/UDataTest.h"

#include "data/NumText.h"

#include <cmath>
#include <optional>

namespace varnelux {

namespace {

struct TPoint {
    double X, Y;
};

double SquaredDistance(TPoint a, TPoint b)
{
    return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

// Which side of the line through p and q the point r lies on (+1, −1, 0).
int SideOfLine(TPoint p, TPoint q, TPoint r)
{
    double cross = (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    return (cross > 0) - (cross < 0);
}

// Signed distance from the midpoint of P–Q1 to the centre of the circle
// through P, Q1 and Q, positive towards Q. With the squared sides a = |P–Q1|²,
// b = |P–Q|², c = |Q1–Q|² and θ the angle at Q, it is (√a / 2)·cot θ, where
// cot θ = (b + c − a) / √(4bc − (b + c − a)²): negative when θ is obtuse,
// since the circumcentre then lies beyond P–Q1. Empty when the triangle has
// no area (the three points on one line, or two of them coinciding).
std::optional<double> CircumcentreOffset(double a, double b, double c)
{
    double u = (b + c - a) * (b + c - a);
    double v = 4 * b * c;   // v − u = 16 × (area of the triangle)²
    if (v - u <= RealTolerance * v)
        return std::nullopt;
    return std::sqrt(a) / 2 * (b + c - a) / std::sqrt(v - u);
}

// Length of the side between P and Q1 in map cm, or empty when the points
// make no polygon there: a triangle without area, the neighbours before and
// after Q1 on the same side of P–Q1 (not in order around P), or the two
// circumcentres not in order along the bisector.
std::optional<double> SideLength(TPoint p, TPoint q1, TPoint q2, TPoint q3)
{
    double a = SquaredDistance(p, q1);
    auto offset2 = CircumcentreOffset(a, SquaredDistance(p, q2), SquaredDistance(q1, q2));
    auto offset3 = CircumcentreOffset(a, SquaredDistance(p, q3), SquaredDistance(q1, q3));
    if (!offset2 || !offset3 || SideOfLine(p, q1, q2) == SideOfLine(p, q1, q3))
        return std::nullopt;
    double length = *offset2 + *offset3;
    if (length <= RealTolerance * std::sqrt(a))
        return std::nullopt;
    return length;
}

} // namespace

std::vector<TGeometryFault> ComputePolygonGeometry(TModelState& s)
{
    std::vector<TGeometryFault> faults;
    const int all = s.TotNrOfPoly, internal = s.NrOfIntPoly;
    s.NodeIndex.assign(static_cast<size_t>(all) + 1, 0);
    for (int q = 1; q <= all; ++q) {
        int node = s.Node[q];
        if (node >= 1 && node <= all && s.NodeIndex[node] == 0)
            s.NodeIndex[node] = q;
    }
    s.Kaq = s.KaqInput;
    s.Ktop = s.KtopInput;
    s.Area.assign(static_cast<size_t>(internal) + 1, 0.0);
    const double fieldPerMap = s.Scale / 100.0;   // m in the field per cm on the map

    for (int p = 1; p <= internal; ++p) {
        // Polygons with a number of sides out of range or a neighbour that names
        // no polygon are listed by the network tests; they get no geometry.
        const int n = s.NrOfSides[p];
        if (n < 3 || n > MaxSides)
            continue;
        std::array<TPoint, MaxSides + 1> q{};
        bool known = true;
        for (int j = 1; j <= n; ++j) {
            int node = s.Neighbour[p][j];
            int position = node >= 1 && node <= all ? s.NodeIndex[node] : 0;
            known = known && position > 0;
            if (position > 0)
                q[j] = {s.X[position], s.Y[position]};
        }
        if (!known)
            continue;
        const TPoint P{s.X[p], s.Y[p]};
        double sum = 0;
        for (int j = 1; j <= n; ++j) {
            auto length = SideLength(P, q[j], q[j == 1 ? n : j - 1], q[j == n ? 1 : j + 1]);
            if (!length) {
                faults.push_back({p, j});
                continue;
            }
            double distance = std::sqrt(SquaredDistance(P, q[j]));
            s.Kaq[p][j] = s.KaqInput[p][j] * *length / distance;
            s.Ktop[p][j] = s.KtopInput[p][j] * *length / distance;
            sum += *length * distance;
        }
        s.Area[p] = fieldPerMap * fieldPerMap * sum / 4;
    }
    return faults;
}

} // namespace varnelux
