#include "data/GridDataset.h"

#include "data/NumText.h"
#include "data/TextFile.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace varnelux {
namespace {

constexpr double NA = -1.0;
constexpr int GridScale = 50000;   // 1 cm on the map = 500 m: polygons of 25 ha

// Soil surface of the plain (m): rising 0.3 m per 500 m to the north,
// falling 0.05 m per 500 m to the east.
double SurfaceLevel(double x, double y) { return 20.0 + 0.3 * (y - 1) - 0.05 * (x - 1); }

// Land use of one of three alternating patterns, by season (up to four):
// area fractions of group A and group B crops and the rotation key that the
// rotation check keeps for them (the fallow U = 1 − A − B is never 0).
struct TCropPattern {
    std::array<double, 4> A, B;
    int Kr;
};
constexpr std::array<TCropPattern, 3> CropPatterns{{
    {{0.6, 0.6, 0.6, 0.6}, {0.2, 0.2, 0.2, 0.2}, 0}, // no rotation
    {{0.4, 0.7, 0.5, 0.6}, {0.4, 0.1, 0.3, 0.0}, 4}, // full rotation
    {{0.3, 0.6, 0.4, 0.5}, {0.5, 0.0, 0.3, 0.2}, 1}, // part of the fallow permanent
}};

struct TInternalPolygon {
    static constexpr double Kie = 1;
    int Node;
    double X, Y, SL;
    bool Drained, SemiConfined, Wells, Reuse, Responses;
    const TCropPattern* Crops;
    double Kaq;                      // own horizontal conductivity (m/day)
    std::array<int, 4> Neighbour;    // north, east, south, west: clockwise
    std::array<double, 4> SideKaq;   // the same on both sides of a shared side
};

struct TExternalPolygon {
    static constexpr double Kie = 2;
    int Node;
    double X, Y;
    bool River;                      // the south edge: lower water levels
};

class TGridBuilder {
public:
    explicit TGridBuilder(const TGridDatasetSize& size) : size_(size)
    {
        // Internal polygons row by row from the south-west: node = position.
        for (int j = 0; j < size.Ny; ++j)
            for (int i = 0; i < size.Nx; ++i)
                AddInternal(i, j);
        // External polygons: the south edge, then west and east of every row,
        // then the north edge.
        for (int i = 0; i < size.Nx; ++i)
            AddExternal(i + 2, 1, true);
        for (int j = 0; j < size.Ny; ++j) {
            AddExternal(1, j + 2, false);
            AddExternal(size.Nx + 2, j + 2, false);
        }
        for (int i = 0; i < size.Nx; ++i)
            AddExternal(i + 2, size.Ny + 2, false);
        ConnectNeighbours();
    }

    std::string Text() const;

private:
    void AddInternal(int i, int j)
    {
        TInternalPolygon p{};
        p.Node = static_cast<int>(internal_.size()) + 1;
        p.X = i + 2;
        p.Y = j + 2;
        p.SL = SurfaceLevel(p.X, p.Y);
        p.Drained = (i / 2 + j / 2) % 2 == 0;   // drained blocks of 2 × 2 polygons
        p.SemiConfined = !p.Drained && (i + 2 * j) % 5 == 0;
        p.Wells = !p.Drained;   // wells keep the undrained water tables down
        p.Reuse = p.Drained && (i + j) % 2 == 1;
        p.Responses = (i + 3 * j) % 11 == 5;
        p.Crops = &CropPatterns[(i + j) % 3];
        p.Kaq = p.SemiConfined ? 3.0 : 4.0 + (i + j) % 3;
        internal_.push_back(p);
    }

    void AddExternal(int x, int y, bool river)
    {
        const int node = static_cast<int>(internal_.size() + external_.size()) + 1;
        external_.push_back({node, static_cast<double>(x), static_cast<double>(y), river});
    }

    int NodeAt(double x, double y) const
    {
        for (const auto& p : internal_)
            if (p.X == x && p.Y == y)
                return p.Node;
        for (const auto& e : external_)
            if (e.X == x && e.Y == y)
                return e.Node;
        throw std::logic_error("grid dataset: no polygon at a grid neighbour");
    }

    void ConnectNeighbours()
    {
        constexpr std::array<std::array<int, 2>, 4> steps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
        for (auto& p : internal_)
            for (size_t k = 0; k < 4; ++k)
                p.Neighbour[k] = NodeAt(p.X + steps[k][0], p.Y + steps[k][1]);
        for (auto& p : internal_)
            for (size_t k = 0; k < 4; ++k) {
                const int n = p.Neighbour[k];
                p.SideKaq[k] = n <= size_.Nx * size_.Ny ? (p.Kaq + internal_[n - 1].Kaq) / 2
                                                        : p.Kaq;
            }
    }

    TGridDatasetSize size_;
    std::vector<TInternalPolygon> internal_;
    std::vector<TExternalPolygon> external_;
};

// The body lines: values separated by two blanks, as the program writes them.
class TLineWriter {
public:
    void Values(const std::vector<double>& values, int decimals)
    {
        for (double v : values)
            text_ += FormatFixed(v, 0, decimals) + "  ";
        text_ += '\n';
    }
    void Raw(const std::string& line) { text_ += line + '\n'; }
    std::string& Text() { return text_; }

private:
    std::string text_;
};

std::string TGridBuilder::Text() const
{
    const int ns = size_.Seasons;
    const int months = 12 / ns;
    TLineWriter out;
    using Poly = const TInternalPolygon&;

    auto row = [&](const std::function<double(Poly)>& value, int decimals = 3) {
        std::vector<double> values;
        for (Poly p : internal_)
            values.push_back(value(p));
        out.Values(values, decimals);
    };
    // One line per season; `value` receives the season index 0 … ns − 1.
    auto seasonal = [&](const std::function<double(Poly, int)>& value, int decimals = 3) {
        for (int s = 0; s < ns; ++s)
            row([&](Poly p) { return value(p, s); }, decimals);
    };
    // A line of the internal polygons, then one of the external polygons.
    auto overall = [&](auto value, int decimals) {
        std::vector<double> values;
        for (Poly p : internal_)
            values.push_back(value(p));
        out.Values(values, decimals);
        values.clear();
        for (const auto& e : external_)
            values.push_back(value(e));
        out.Values(values, decimals);
    };
    auto A = [](Poly p, int s) { return p.Crops->A[s]; };
    auto B = [](Poly p, int s) { return p.Crops->B[s]; };
    // A monthly amount over the season where the crop group is present.
    auto onA = [&](Poly p, int s, double perMonth) { return A(p, s) > 0 ? perMonth * months : NA; };
    auto onB = [&](Poly p, int s, double perMonth) { return B(p, s) > 0 ? perMonth * months : NA; };
    // The first of several seasons is the wet one, with rice; a single season
    // of twelve months has the year's mean rain and no rice.
    auto riceSeason = [ns](int s) { return ns > 1 && s == 0; };
    auto rainPerMonth = [ns](int s) { return ns == 1 ? 0.0325 : s == 0 ? 0.05 : 0.015; };

    // Header
    out.Raw("Generated grid: " + std::to_string(size_.Nx) + " x " + std::to_string(size_.Ny) +
            " internal polygons of 25 ha on a gently sloping irrigated plain");
    out.Raw("Drained and undrained blocks, A and B crops, rice, wells, re-use, semi-confined spots");
    out.Raw(std::to_string(size_.Years) + " " + std::to_string(ns) + " 0  99");
    std::string durations;
    for (int s = 0; s < ns; ++s)
        durations += FormatFixed(months, 7, 1);
    out.Raw(durations);
    const int ni = static_cast<int>(internal_.size()), ne = static_cast<int>(external_.size());
    out.Raw(std::to_string(ni + ne) + " " + std::to_string(ni) + " " + std::to_string(ne) + "   1");
    std::string sides;
    for (int p = 0; p < ni; ++p)
        sides += "4 ";
    out.Raw(sides);
    out.Raw(std::to_string(GridScale) + " 1 1");

    // Overall geometry: node numbers, X, Y, BL, Ki/e
    overall([](const auto& p) { return static_cast<double>(p.Node); }, 0);
    overall([](const auto& p) { return p.X; }, 2);
    overall([](const auto& p) { return p.Y; }, 2);
    overall([](const auto&) { return 0.0; }, 2);
    overall([](const auto& p) { return p.Kie; }, 0);

    // Internal geometry: SL, Dr, Dt, aquifer type
    row([](Poly p) { return p.SL; });
    row([](Poly) { return 1.0; });
    row([](Poly) { return 3.0; });
    row([](Poly p) { return p.SemiConfined ? 1.0 : 0.0; }, 0);

    // Hydraulic conductivity: neighbours with Kaq and Ktop, then Dtop, Kvert
    for (Poly p : internal_) {
        std::string line = std::to_string(p.Node);
        for (size_t k = 0; k < 4; ++k)
            line += FormatInt(p.Neighbour[k], 4) + FormatFixed(p.SideKaq[k], 8, 3) +
                    FormatFixed(p.SemiConfined ? 0.5 : NA, 8, 3);
        out.Raw(line);
    }
    std::string dtop, kvert;
    for (Poly p : internal_) {
        dtop += FormatFixed(p.SemiConfined ? 2.0 : NA, 8, 2);
        kvert += FormatFixed(p.SemiConfined ? 0.005 : NA, 10, 4);
    }
    out.Raw(dtop);
    out.Raw(kvert);

    // Porosities (Ptr, Ptx, Ptq; Per, Pex, Peq, Psq) and leaching efficiencies
    for (double v : {0.48, 0.45, 0.38, 0.08, 0.07, 0.12})
        row([v](Poly) { return v; });
    row([](Poly p) { return p.SemiConfined ? 0.010 : NA; });
    for (double v : {0.8, 1.0, 1.0})
        row([v](Poly) { return v; });

    // Storage efficiencies FsA, FsB, FsU per season
    seasonal([&](Poly p, int s) { return A(p, s) > 0 ? 0.75 : NA; });
    seasonal([&](Poly p, int s) { return B(p, s) > 0 ? (riceSeason(s) ? 0.60 : 0.75) : NA; });
    seasonal([](Poly, int) { return 0.70; });

    // Agricultural practices Kd, Kf, Kr, Krf and the drains Dd, QH1, QH2
    row([](Poly p) { return p.Drained ? 1.0 : 0.0; }, 0);
    row([](Poly p) { return p.Responses ? 1.0 : 0.0; }, 0);
    row([](Poly p) { return static_cast<double>(p.Crops->Kr); }, 0);
    row([](Poly) { return 1.0; }, 0);
    row([](Poly p) { return p.Drained ? 1.8 : NA; });
    row([](Poly p) { return p.Drained ? 0.004 : NA; });
    row([](Poly p) { return p.Drained ? 0.012 : NA; });

    // Rain, EpA, EpB, EpU (m per season: monthly rates × months)
    seasonal([&](Poly, int s) { return rainPerMonth(s) * months; });
    seasonal([&](Poly p, int s) { return onA(p, s, 0.12); });
    seasonal([&](Poly p, int s) { return onB(p, s, riceSeason(s) ? 0.16 : 0.08); });
    seasonal([&](Poly, int) { return 0.05 * months; });

    // Lc, Ci, IaA, IaB: undrained land is irrigated more sparingly
    seasonal([&](Poly, int) { return 0.012 * months; });
    seasonal([](Poly, int s) { return 0.8 + 0.1 * s; });
    seasonal([&](Poly p, int s) { return onA(p, s, p.Drained ? 0.12 : 0.085); });
    seasonal([&](Poly p, int s) { return onB(p, s, riceSeason(s) ? (p.Drained ? 0.24 : 0.2) : 0.09); });

    // SiU, SoU, SdA, SdB
    seasonal([](Poly, int) { return 0.0; });
    seasonal([](Poly, int) { return 0.0; });
    seasonal([&](Poly p, int s) { return onA(p, s, 0.003); });
    seasonal([&](Poly p, int s) { return onB(p, s, 0.005); });

    // A, B, rice indices of A and B
    seasonal(A);
    seasonal(B);
    seasonal([&](Poly p, int s) { return A(p, s) > 0 ? 0.0 : NA; }, 0);
    seasonal([&](Poly p, int s) { return B(p, s) > 0 ? (riceSeason(s) ? 1.0 : 0.0) : NA; }, 0);

    // Re-use Gu, Fw; wells Gw, drainage reduction Frd
    seasonal([&](Poly p, int) { return p.Drained ? (p.Reuse ? 0.01 * months : 0.0) : NA; });
    seasonal([](Poly p, int) { return p.Wells ? 0.5 : NA; });
    seasonal([&](Poly p, int) { return p.Wells ? 0.04 * months : 0.0; });
    seasonal([](Poly p, int) { return p.Drained ? 0.0 : NA; });

    // Initial heads Hw, Dc, Hp; salinities CrA, CrB, CrU; Cxa, Cxb, Cx, Cq
    row([](Poly p) { return p.SL - (p.Drained || p.SemiConfined ? 1.5 : 1.8); });
    row([](Poly) { return 1.8; });
    row([](Poly p) { return p.SemiConfined ? p.SL - 1.8 : NA; });
    row([](Poly p) { return 2.0 + 0.2 * ((static_cast<int>(p.X + p.Y)) % 5); });
    row([](Poly) { return 2.0; });
    row([](Poly) { return 6.0; });
    row([](Poly p) { return p.Drained ? 3.0 : NA; });
    row([](Poly p) { return p.Drained ? 4.0 : NA; });
    row([](Poly p) { return p.Drained ? NA : 4.0; });
    row([](Poly p) { return 3.5 + 0.1 * (static_cast<int>(p.X) % 5); });

    // Qinf, Cinf, Qout
    for (int k = 0; k < 3; ++k)
        row([](Poly) { return 0.0; });

    // Boundary conditions: Cq, then the water level of every season
    std::vector<double> values;
    for (const auto& e : external_)
        values.push_back(e.River ? 2.5 : 3.0);
    out.Values(values, 3);
    for (int s = 0; s < ns; ++s) {
        values.clear();
        for (const auto& e : external_)
            values.push_back(SurfaceLevel(e.X, e.Y) - (e.River ? 1.9 : 1.6) - (s % 2 ? 0.3 : 0.0));
        out.Values(values, 3);
    }
    return std::move(out.Text());
}

void CheckSize(const TGridDatasetSize& size)
{
    if (size.Nx < 1 || size.Ny < 1)
        throw std::invalid_argument("The grid needs at least one internal polygon in each direction.");
    if (GridPolygonCount(size.Nx, size.Ny) > 300)
        throw std::invalid_argument("A grid of " + std::to_string(size.Nx) + " x " +
                                    std::to_string(size.Ny) + " has " +
                                    std::to_string(GridPolygonCount(size.Nx, size.Ny)) +
                                    " polygons with its edge; at most 300 are allowed.");
    if (size.Seasons < 1 || size.Seasons > 4)
        throw std::invalid_argument("The number of seasons must be 1 ... 4.");
    if (size.Years < 1 || size.Years > 99)
        throw std::invalid_argument("The number of years must be 1 ... 99.");
}

} // namespace

std::string GridDatasetText(const TGridDatasetSize& size)
{
    CheckSize(size);
    return TGridBuilder(size).Text();
}

void WriteGridDataset(const std::filesystem::path& target, const TGridDatasetSize& size)
{
    WriteFileAtomically(target, GridDatasetText(size));
}

} // namespace varnelux
