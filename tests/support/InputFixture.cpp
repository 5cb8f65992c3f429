/*
 * Builds, in code, the text of a complete input file for a square grid of internal polygons ringed
 * by external ones, with sound defaults that tests then alter. The constructor lays out the grid
 * geometry and fills Values with one line per polygonal quantity and one line per season for
 * seasonal ones. The Set methods and MakeSemiConfined change entries, and Text writes header,
 * geometry and blocks in the order and sizes that ReadInputLayout walks.
 */
#include "tests/support/InputFixture.h"

#include "data/NumText.h"

#include <stdexcept>

namespace varnelux::testing {

namespace {

// Polygonal quantities in file order with their sound values: a phreatic,
// drained polygon (Kd = 1) with rotation key 0 and no aquifer inflow.
const std::vector<std::pair<std::string, double>> PolygonDefaults = {
    {"SL", 10}, {"Dr", 1}, {"Dt", 3}, {"AquiferType", 0},
    {"Dtop", -1}, {"Kvert", -1},
    {"Ptr", 0.4}, {"Ptx", 0.4}, {"Ptq", 0.35},
    {"Per", 0.1}, {"Pex", 0.1}, {"Peq", 0.1}, {"Psq", 0.05},
    {"Flr", 0.8}, {"Flx", 0.8}, {"Flq", 0.8},
    {"Kd", 1}, {"Kf", 0}, {"Kr", 0}, {"Krf", 1},
    {"Dd", 2}, {"QH1", 0.005}, {"QH2", 0.001},
    {"Hw", 8}, {"Dc", 1.5}, {"Hp", -1},
    {"CrA", 2}, {"CrB", 2}, {"CrU", 2},
    {"Cxa", 2}, {"Cxb", 2}, {"Cx", -1}, {"Cq", 2},
    {"Qinf", 0}, {"Cinf", -1}, {"Qout", 0},
};

// Each of these keeps one line per season, all seasons starting equal.
const std::vector<std::pair<std::string, double>> SeasonDefaults = {
    {"FsA", 0.8}, {"FsB", 0.8}, {"FsU", 0.8},
    {"Rain", 0.2}, {"EpA", 0.6}, {"EpB", 0.6}, {"EpU", 0.4},
    {"Lc", 0.1}, {"Ci", 1}, {"IaA", 0.8}, {"IaB", 0.8},
    {"SiU", 0}, {"SoU", 0}, {"SdA", 0}, {"SdB", 0},
    {"A", 0.4}, {"B", 0.3}, {"RiceA", 0}, {"RiceB", 0},
    {"Gu", 0}, {"Fw", 0}, {"Gw", 0}, {"Frd", 1},
};

// Key quantities are written as whole numbers rather than in fixed-point form.
bool IsKey(const std::string& symbol)
{
    return symbol == "AquiferType" || symbol == "Kd" || symbol == "Kf" || symbol == "Kr" ||
           symbol == "Krf";
}

std::string Number(double value) { return FormatFixed(value, 8, 3); }

} // namespace

// Ts splits 12 evenly among the seasons, e.g. 3.0 each for 4 seasons.
TInputFixture::TInputFixture(int gridSize, int seasons, double spacing)
    : Ns(seasons), Ts(static_cast<size_t>(seasons), 12.0 / seasons)
{
    const int m = gridSize;
    // With gridSize m there are m * m internal and 4 * m external polygons; for m = 2 that is 4 +
    // 8 = 12.
    Ni = m * m;
    Ne = 4 * m;
    N = Ni + Ne;
    // Grid indices (i, k) of every position; internal polygons first.
    std::vector<std::pair<int, int>> at;
    // Internal positions run row by row from (1, 1); node numbers are positions plus one.
    for (int k = 1; k <= m; ++k)
        for (int i = 1; i <= m; ++i)
            at.push_back({i, k});
    // Each row and column gets one external position beyond each edge, and the corners get none;
    // for m = 2, positions 4 to 7 are (1, 0), (1, 3), (0, 1), (3, 1).
    for (int i = 1; i <= m; ++i) {
        at.push_back({i, 0});
        at.push_back({i, m + 1});
        at.push_back({0, i});
        at.push_back({m + 1, i});
    }
    // Linear search over all positions; throws when asked for a point with no node.
    auto nodeAt = [&](int i, int k) {
        for (size_t p = 0; p < at.size(); ++p)
            if (at[p] == std::pair{i, k})
                return static_cast<int>(p) + 1;
        throw std::logic_error("no node in the grid there");
    };
    for (int p = 0; p < N; ++p) {
        Node.push_back(p + 1);
        X.push_back(at[p].first * spacing);
        Y.push_back(at[p].second * spacing);
        BL.push_back(0);
        Kie.push_back(p < Ni ? 1 : 2);
    }
    for (int p = 0; p < Ni; ++p) {
        auto [i, k] = at[p];
        Sides.push_back(4);
        // Neighbours are north, east, south, west, as GridNetworkProblems expects; for m = 2, node
        // 1 at (1, 1) names 3, 2, 5 and 7.
        Neighbours.push_back({nodeAt(i, k + 1), nodeAt(i + 1, k), nodeAt(i, k - 1), nodeAt(i - 1, k)});
        // Equal Kaq on every side, so each shared side carries the same value from both polygons.
        Kaq.push_back({10, 10, 10, 10});
        Ktop.push_back({-1, -1, -1, -1});
    }
    // Polygonal quantities hold a single line of Ni values; seasonal ones hold Ns lines.
    for (const auto& [symbol, value] : PolygonDefaults)
        Values[symbol] = {std::vector<double>(static_cast<size_t>(Ni), value)};
    for (const auto& [symbol, value] : SeasonDefaults)
        Values[symbol].assign(static_cast<size_t>(Ns), std::vector<double>(static_cast<size_t>(Ni), value));
    // Boundary quantities hold Ne values, ExtHw one line per season.
    Values["ExtCq"] = {std::vector<double>(static_cast<size_t>(Ne), 2.0)};
    Values["ExtHw"].assign(static_cast<size_t>(Ns), std::vector<double>(static_cast<size_t>(Ne), 8.0));
}

// Sets every entry in all lines of the symbol; an unknown symbol makes at() throw
// std::out_of_range.
void TInputFixture::Set(const std::string& symbol, double value)
{
    for (auto& line : Values.at(symbol))
        for (double& v : line)
            v = value;
}

// p is a position index from 0, not a node number, and for ExtCq and ExtHw it counts external
// positions; the value is set in every season line.
void TInputFixture::Set(const std::string& symbol, int p, double value)
{
    for (auto& line : Values.at(symbol))
        line.at(static_cast<size_t>(p)) = value;
}

// season counts from 1.
void TInputFixture::Set(const std::string& symbol, int p, int season, double value)
{
    Values.at(symbol).at(static_cast<size_t>(season - 1)).at(static_cast<size_t>(p)) = value;
}

// Besides the polygonal values, sets Ktop to 1 on every side of p; Ktop is written in the
// hydraulic conductivity block.
void TInputFixture::MakeSemiConfined(int p)
{
    Set("AquiferType", p, 1);
    Set("Hp", p, 8);
    Set("Dtop", p, 2);
    Set("Kvert", p, 0.01);
    for (double& k : Ktop.at(static_cast<size_t>(p)))
        k = 1;
}

std::string TInputFixture::Text() const
{
    std::string text = "Fixture of the data test\nbuilt in code\n";
    // The counts line ends with the marker 99 and the polygon-count line with 1, as
    // ReadInputLayout checks.
    text += std::to_string(Ny) + " " + std::to_string(Ns) + " " + std::to_string(Ky) + "  99\n";
    for (double t : Ts)
        text += FormatFixed(t, 7, 1);
    text += "\n" + std::to_string(N) + " " + std::to_string(Ni) + " " + std::to_string(Ne) + "   1\n";
    for (int n : Sides)
        text += std::to_string(n) + " ";
    text += "\n" + std::to_string(Scale) + " " + std::to_string(TimeStep) + " " +
            std::to_string(Accuracy) + "\n";

    auto line = [&](const std::vector<double>& values, bool key = false) {
        for (double v : values)
            text += (key ? std::to_string(static_cast<int>(v)) : Number(v)) + "  ";
        text += "\n";
    };
    // Internal line, then external. The lists hold one value per polygon of
    // the grid, whatever count a broken header claims.
    auto split = [&](const auto& values, auto write) {
        std::string internal, external;
        for (size_t p = 0; p < values.size(); ++p)
            (static_cast<int>(p) < Ni ? internal : external) += write(values[p]) + "  ";
        text += internal + "\n" + external + "\n";
    };
    auto integer = [](int v) { return std::to_string(v); };
    auto real = [](double v) { return Number(v); };
    split(Node, integer);
    split(X, real);
    split(Y, real);
    split(BL, real);
    split(Kie, integer);

    auto polygonal = [&](const std::string& symbol) { line(Values.at(symbol)[0], IsKey(symbol)); };
    auto seasonal = [&](const std::string& symbol) {
        for (const auto& values : Values.at(symbol))
            line(values);
    };
    // These four lines form the internal-geometry block that ReadInputLayout reads first after the
    // geometry.
    for (const char* symbol : {"SL", "Dr", "Dt", "AquiferType"})
        polygonal(symbol);
    // Each line holds the node number, then neighbour, Kaq and Ktop per side, giving the 1 + 3 *
    // sides values the reader expects.
    for (int p = 0; p < Ni; ++p) {
        text += std::to_string(Node[p]);
        for (size_t j = 0; j < Neighbours[p].size(); ++j)
            text += FormatInt(Neighbours[p][j], 4) + FormatFixed(Kaq[p][j], 8, 3) +
                    FormatFixed(Ktop[p][j], 8, 3);
        text += "\n";
    }
    for (const char* symbol : {"Dtop", "Kvert", "Ptr", "Ptx", "Ptq", "Per", "Pex", "Peq", "Psq",
                               "Flr", "Flx", "Flq"})
        polygonal(symbol);
    for (const char* symbol : {"FsA", "FsB", "FsU"})
        seasonal(symbol);
    for (const char* symbol : {"Kd", "Kf", "Kr", "Krf", "Dd", "QH1", "QH2"})
        polygonal(symbol);
    for (const char* symbol : {"Rain", "EpA", "EpB", "EpU", "Lc", "Ci", "IaA", "IaB", "SiU", "SoU",
                               "SdA", "SdB", "A", "B", "RiceA", "RiceB", "Gu", "Fw", "Gw", "Frd"})
        seasonal(symbol);
    for (const char* symbol : {"Hw", "Dc", "Hp", "CrA", "CrB", "CrU", "Cxa", "Cxb", "Cx", "Cq",
                               "Qinf", "Cinf", "Qout"})
        polygonal(symbol);
    // Boundary block: one ExtCq line, then an ExtHw line per season.
    line(Values.at("ExtCq")[0]);
    seasonal("ExtHw");
    return text;
}

} // namespace varnelux::testing
