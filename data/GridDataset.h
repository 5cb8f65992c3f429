// A generated input data set on a regular network, for benchmarks, tests and
// trials of any size: Nx × Ny internal polygons on a square grid of 1 cm on a
// 1:50 000 map (25 ha each), closed by the external polygons that face their
// outer sides (no corners: a corner touches no internal polygon along a side).
//
// The values are those of an irrigated plain sloping gently to the south:
// drained and undrained blocks, group A and B crops with rice in the first
// season, three rotation keys, wells, re-use of drainage water, a few
// semi-confined polygons and a few with farmers' responses, all varying a
// little with position so that the ground water flows. Every value passes the
// data test, and the daily explicit steps stay stable: a day's lateral
// exchange stays below 0.05 of a water table's storage and below 0.7 of the
// storage of a semi-confined aquifer (small storativity, leaky clay).
#pragma once

#include <filesystem>
#include <string>

namespace varnelux {

struct TGridDatasetSize {
    int Nx = 3;       // internal polygons per row (west to east)
    int Ny = 3;       // rows of internal polygons (south to north)
    int Seasons = 2;  // 1 … 4, of equal whole months
    int Years = 10;   // 1 … 99
};

// Internal plus external polygons: Nx·Ny + 2·Nx + 2·Ny. The data set allows
// 300, which 14 × 17 reaches exactly; 15 × 15 (285) is the largest square.
constexpr int GridPolygonCount(int nx, int ny) { return nx * ny + 2 * (nx + ny); }

// The input file as text. Throws std::invalid_argument, naming the rule, for
// a size outside the limits above.
std::string GridDatasetText(const TGridDatasetSize& size);

// Writes the input file through a temporary file; throws TFileError when the
// file cannot be written and std::invalid_argument for a bad size.
void WriteGridDataset(const std::filesystem::path& target, const TGridDatasetSize& size);

} // namespace varnelux
