/*
 * Checks the relations of the nodal network in a fixed sequence of steps and stops at the first
 * step that returns a message. Each step returns an empty string when it finds no problem. The
 * count helpers bound every index by the declared counts and by the actual list lengths, so
 * shorter lists never cause reads past their ends. The first three steps only read the data. The
 * fourth step reorders each internal polygon's neighbour row by bearing, carrying its Kaq and Ktop
 * rows along, and the corner step relies on that order and on the node index built between them.
 * The sign check of the conductivities runs afterwards, and only for the conductivity group.
 */
#include "network/NetworkCheck.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace varnelux {

namespace {

// A full turn in radians, added to negative atan2 results so that bearings fall in 0 … 2π.
constexpr double TwoPi = 2.0 * std::numbers::pi;

// The number of polygons that can be indexed in Node, X and Y: the declared total, with a negative
// total taken as 0, cut to the shortest of the three lists. Example: TotNrOfPoly 10 with 8 X
// values gives 8.
size_t PolygonCount(const TDataMod& data)
{
    return std::min({static_cast<size_t>(std::max(data.TotNrOfPoly, 0)), data.Node.size(),
                     data.X.size(), data.Y.size()});
}

// NrOfIntPoly (negative taken as 0) cut to PolygonCount and to the NrOfSides and Neighbour
// lengths, so an internal position is also valid in Node, X and Y.
size_t InternalCount(const TDataMod& data)
{
    return std::min({static_cast<size_t>(std::max(data.NrOfIntPoly, 0)), PolygonCount(data),
                     data.NrOfSides.size(), data.Neighbour.size()});
}

// The sides a polygon's row holds; a count beyond the six columns keeps six.
int SidesOf(const TDataMod& data, size_t p)
{
    return std::clamp(data.NrOfSides[p], 0, MaxSides);
}

std::string NegativeNeighbourProblem(const TDataMod& data)
{
    // All MaxSides columns of each row are scanned, also those beyond the polygon's own number of
    // sides.
    for (size_t p = 0; p < InternalCount(data); ++p)
        for (int s = 0; s < MaxSides; ++s)
            if (data.Neighbour[p][static_cast<size_t>(s)] < 0)
                return "The neighbor node numbers must be positive";
    return {};
}

std::string TooFewSidesProblem(const TDataMod& data)
{
    // The raw NrOfSides value is compared, so a negative count is reported here too.
    for (size_t p = 0; p < InternalCount(data); ++p)
        if (data.NrOfSides[p] < 3)
            return "The number of sides must be at least 3";
    return {};
}

// Every relation between two internal polygons must be stated by both, so an
// internal polygon is listed as a neighbour as often as it has sides, less
// its own external neighbours (which have no rows to list it back). A
// neighbour number that names no polygon, or one listed twice by the same
// polygon, marks that polygon as well.
std::string OccurrenceProblem(const TDataMod& data)
{
    // counter is indexed by position among all polygons and counts how often each is named as a
    // neighbour; marked flags internal polygons with an unknown or repeated neighbour.
    const size_t total = PolygonCount(data), internal = InternalCount(data);
    std::vector<int> counter(total, 0);
    std::vector<bool> marked(internal, false);
    for (size_t p = 0; p < internal; ++p) {
        const int sides = SidesOf(data, p);
        for (int s = 0; s < sides; ++s) {
            const int n = data.Neighbour[p][static_cast<size_t>(s)];
            bool found = false;
            // Every polygon whose Node equals n is counted, so a node number held by two polygons
            // raises both counters.
            for (size_t q = 0; q < total; ++q) {
                if (data.Node[q] != n)
                    continue;
                found = true;
                ++counter[q];
                // An external neighbour has no row to name p back, so p credits itself. Example: 4
                // sides, 3 internal neighbours that each list p and 1 external one give counter[p]
                // = 3 + 1 = 4, which matches.
                if (q >= internal)
                    ++counter[p];
            }
            // Only the columns before s are searched, so a repeated neighbour is caught at its
            // second occurrence.
            const auto begin = data.Neighbour[p].begin();
            if (!found || std::find(begin, begin + s, n) != begin + s)
                marked[p] = true;
        }
    }
    std::string list;
    for (size_t p = 0; p < internal; ++p)
        if (marked[p] || counter[p] != data.NrOfSides[p])
            list += std::to_string(p + 1) + ", ";
    if (list.empty())
        return {};
    // Drops the trailing ", " after the last entry.
    list.resize(list.size() - 2);
    return "The occurrences of a node number as a neighbor do not correspond to the number of "
           "sides of that node,  or a neighbor node number is not existing in the in the Overall "
           "data group,  or there are duplicate neighbors of one polygon. The errors concern "
           "node:  " +
           list;
}

std::string UnknownNeighbourProblem(const TDataMod& data, size_t p, int neighbour)
{
    return "The neighbor " + std::to_string(neighbour) + " of node " +
           std::to_string(data.Node[p]) + " is not existing in the Overall data group.";
}

// Sorts each internal polygon's sides by the bearing of their neighbour; a
// stable sort, so equal bearings keep their order. Kaq and Ktop belong to a
// side's neighbour and move with it.
std::string ClockwiseOrderProblem(TDataMod& data, const TNetworkNodeIndex& index)
{
    // A message returned for polygon p leaves the polygons before p already sorted and p itself
    // unchanged.
    for (size_t p = 0; p < InternalCount(data); ++p) {
        const int sides = SidesOf(data, p);
        std::vector<double> bearing(static_cast<size_t>(sides));
        for (size_t s = 0; s < bearing.size(); ++s) {
            const int n = data.Neighbour[p][s];
            const int q = index.At(n);
            // A -1 from the index, or a position past the indexable polygons, ends the check with
            // the unknown-neighbour message.
            if (q < 0 || static_cast<size_t>(q) >= PolygonCount(data))
                return UnknownNeighbourProblem(data, p, n);
            const double dx = data.X[static_cast<size_t>(q)] - data.X[p];
            const double dy = data.Y[static_cast<size_t>(q)] - data.Y[p];
            if (dx == 0 && dy == 0)
                return "Node " + std::to_string(data.Node[p]) + " and its neigbor " +
                       std::to_string(n) + " have the same coordinates." + "  Please adjust";
            bearing[s] = Bearing(dx, dy);
        }
        // order holds column indexes sorted by bearing: order[s] is the old column that moves to
        // column s.
        std::vector<size_t> order(bearing.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return bearing[a] < bearing[b]; });
        // The rows are copied first because they are rewritten in place and would otherwise read
        // values already moved. A Kaq or Ktop list too short for p gives a zero row that is never
        // written back.
        const auto neighbour = data.Neighbour[p];
        const auto kaq = data.Kaq.size() > p ? data.Kaq[p] : std::array<double, MaxSides>{};
        const auto ktop = data.Ktop.size() > p ? data.Ktop[p] : std::array<double, MaxSides>{};
        for (size_t s = 0; s < order.size(); ++s) {
            data.Neighbour[p][s] = neighbour[order[s]];
            if (data.Kaq.size() > p)
                data.Kaq[p][s] = kaq[order[s]];
            if (data.Ktop.size() > p)
                data.Ktop[p][s] = ktop[order[s]];
        }
    }
    return {};
}

// Two neighbours next to each other in the clockwise order must give the
// polygon a corner: the perpendicular bisectors of the segments from the node
// to each of them must cross.
bool MakesNoCorner(double dxa, double dya, double dxb, double dyb)
{
    if ((dxa == 0 && dya == 0) || (dxb == 0 && dyb == 0))
        return true;
    if (dya == 0 && dxa != 0 && dyb != 0 && dxb != 0)
        return true;
    if (dyb == 0 && dxa != 0 && dya != 0 && dxb != 0)
        return true;
    // When both neighbours are oblique, the bisector slopes −dx/dy are compared exactly, and equal
    // slopes mean parallel bisectors. Example: (1,1) and (2,2) both give slope −1, so the result
    // is true.
    return dxa != 0 && dya != 0 && dxb != 0 && dyb != 0 && -dxa / dya == -dxb / dyb;
}

std::string CornerProblem(const TDataMod& data, const TNetworkNodeIndex& index)
{
    std::string pairs;
    for (size_t p = 0; p < InternalCount(data); ++p) {
        const int sides = SidesOf(data, p);
        // Adjacent pairs are tested up to the last two columns: with 4 sides these are (0,1),
        // (1,2) and (2,3).
        for (int r = 0; r + 1 < sides; ++r) {
            // ClockwiseOrderProblem has already returned a message for any neighbour the index
            // cannot place, so At gives a usable position here.
            const size_t a = static_cast<size_t>(index.At(data.Neighbour[p][static_cast<size_t>(r)]));
            const size_t b =
                static_cast<size_t>(index.At(data.Neighbour[p][static_cast<size_t>(r + 1)]));
            const double dxa = (data.X[a] - data.X[p]) / 2, dya = (data.Y[a] - data.Y[p]) / 2;
            const double dxb = (data.X[b] - data.X[p]) / 2, dyb = (data.Y[b] - data.Y[p]) / 2;
            if (MakesNoCorner(dxa, dya, dxb, dyb))
                pairs += " (" + std::to_string(data.Node[p]) + "," +
                         std::to_string(data.Neighbour[p][static_cast<size_t>(r)]) + ")  ";
        }
    }
    if (pairs.empty())
        return {};
    return "There is a coordinate problem related to the following (Node,Neighbor) "
           "combination: " +
           pairs;
}

} // namespace

double Bearing(double dx, double dy)
{
    // With the arguments swapped, atan2 measures from +Y towards +X, that is clockwise from north.
    // (1, 0) gives π/2 (east); (−1, 0) gives −π/2, which is raised to 3π/2 (west).
    double bearing = std::atan2(dx, dy);
    if (bearing < 0)
        bearing += TwoPi;
    // A vector a hair west of north rounds up to 2π, which is north again.
    return bearing >= TwoPi ? 0.0 : bearing;
}

TNetworkNodeIndex::TNetworkNodeIndex(const TDataMod& data)
{
    // Only the first TotNrOfPoly nodes (a negative count taken as 0) are indexed. A later polygon
    // with the same node number overwrites the earlier position.
    for (size_t p = 0; p < data.Node.size() && p < static_cast<size_t>(std::max(data.TotNrOfPoly, 0)); ++p)
        position_[data.Node[p]] = static_cast<int>(p);
}

int TNetworkNodeIndex::At(int node) const
{
    const auto found = position_.find(node);
    return found == position_.end() ? -1 : found->second;
}

std::string NetworkRelationsProblem(TDataMod& data)
{
    // The three read-only steps run in order, and the first non-empty message is returned.
    for (auto step : {NegativeNeighbourProblem, TooFewSidesProblem, OccurrenceProblem})
        if (std::string problem = step(data); !problem.empty())
            return problem;
    const TNetworkNodeIndex index(data);
    // Sorting must come before the corner test, which compares neighbours that are adjacent in the
    // sorted order.
    if (std::string problem = ClockwiseOrderProblem(data, index); !problem.empty())
        return problem;
    return CornerProblem(data, index);
}

bool CheckNetworkRelations(TDataMod& data)
{
    const std::string problem = NetworkRelationsProblem(data);
    // With no problem the result is true; otherwise it is whatever ReportFailure returns for the
    // message.
    return problem.empty() || data.ReportFailure(problem);
}

std::string ConductivitySignProblem(TDataMod& data)
{
    const size_t internal = std::min({InternalCount(data), data.Kaq.size(), data.Ktop.size(),
                                      data.Kvert.size(), data.Dtop.size()});
    bool negative = false;
    // The loop does not stop at the first negative value, so every non-semi-confined polygon in
    // range still gets its not-applicable values.
    for (size_t p = 0; p < internal; ++p) {
        const bool semiConfined = p < data.AquiferType.size() && data.AquiferType[p] == 1;
        // Ktop, Kvert and Dtop are sign-tested only for semi-confined polygons, so the values
        // written here never set negative.
        if (!semiConfined) {
            data.Ktop[p].fill(NotApplicable);
            data.Kvert[p] = NotApplicable;
            data.Dtop[p] = NotApplicable;
        }
        for (size_t s = 0; s < static_cast<size_t>(SidesOf(data, p)); ++s)
            if (data.Neighbour[p][s] < 0 || data.Kaq[p][s] < 0 ||
                (semiConfined && data.Ktop[p][s] < 0))
                negative = true;
        if (semiConfined && (data.Kvert[p] < 0 || data.Dtop[p] < 0))
            negative = true;
    }
    return negative ? "Negative data are present. Please correct." : std::string();
}

bool CheckNetwork(TDataMod& data, bool conductivityGroup)
{
    // A relations failure returns here, so the sign check and its rewrite of Ktop, Kvert and Dtop
    // do not run.
    if (!CheckNetworkRelations(data))
        return false;
    if (!conductivityGroup)
        return true;
    const std::string problem = ConductivitySignProblem(data);
    return problem.empty() || data.ReportFailure(problem);
}

} // namespace varnelux
