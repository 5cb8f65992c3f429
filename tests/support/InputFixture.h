// Builds the text of an input file from a few parameters: a square grid of
// internal polygons with their border of external ones, and hydrologically
// sound values for every quantity, which a test then breaks one at a time.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace varnelux::testing {

struct TInputFixture {
    // An m × m grid of internal nodes `spacing` cm apart on the map, each with
    // its neighbours north, east, south and west (clockwise), inside a border
    // of 4m external nodes (the corners left out). Node number = position.
    explicit TInputFixture(int gridSize = 1, int seasons = 2, double spacing = 1.0);

    // General data.
    int Ny = 10, Ns = 2, Ky = 0;
    std::vector<double> Ts;               // one per season
    int N = 0, Ni = 0, Ne = 0;
    int Scale = 10000, TimeStep = 1, Accuracy = 1;

    // Network, one entry per polygon position (0-based, internal first).
    std::vector<int> Node, Kie;
    std::vector<double> X, Y, BL;
    std::vector<int> Sides;                          // per internal polygon
    std::vector<std::vector<int>> Neighbours;        // per internal polygon and side
    std::vector<std::vector<double>> Kaq, Ktop;      // per internal polygon and side

    // Every other quantity by its symbol: Values[symbol][season − 1][p] for the
    // seasonal ones, Values[symbol][0][p] for the polygonal ones; "ExtCq" and
    // "ExtHw" hold the external polygons' values.
    std::map<std::string, std::vector<std::vector<double>>> Values;

    // A quantity of internal polygon p (0-based), in every season or one.
    void Set(const std::string& symbol, double value);              // all polygons and seasons
    void Set(const std::string& symbol, int p, double value);       // all seasons
    void Set(const std::string& symbol, int p, int season, double value);

    std::string Text() const;

    // Makes internal polygon p semi-confined with a sound top layer.
    void MakeSemiConfined(int p);
};

} // namespace varnelux::testing
