// A synthetic input file of any size for benchmarks and tests: a grid of
// nx × ny internal polygons with four sides each, surrounded by a ring of
// 2 (nx + ny) external polygons, with values that differ from polygon to
// polygon (so that any mix-up of positions shows) and a mix of drained and
// undrained, phreatic and semi-confined polygons.
#pragma once

#include "data/NumText.h"

#include <string>
#include <vector>

namespace varnelux {

// Builds the whole input text in memory; the fields follow one fixed order, so their order here is
// the file format and must not be shuffled.
inline std::string SyntheticInputFile(int nx, int ny, int seasons)
{
    // For nx = 3, ny = 3: ni = 9 internal, ne = 12 external, n = 21 polygons.
    const int ni = nx * ny, ne = 2 * (nx + ny), n = ni + ne;
    // Internal polygons are numbered 1 to ni row by row, starting at the bottom row; for nx = 3,
    // ix = 2, iy = 1 gives 6.
    auto internal = [&](int ix, int iy) { return iy * nx + ix + 1; };
    // External ring: below the grid, above it, left of it, right of it.
    auto below = [&](int ix) { return ni + 1 + ix; };
    // The ring numbers run on without gaps after the internal ones: below from ni + 1, above from
    // ni + nx + 1, left from ni + 2nx + 1, right from ni + 2nx + ny + 1, so the last right polygon
    // is exactly n.
    auto above = [&](int ix) { return ni + 1 + nx + ix; };
    auto left = [&](int iy) { return ni + 1 + 2 * nx + iy; };
    auto right = [&](int iy) { return ni + 1 + 2 * nx + ny + iy; };
    // Only 17 different values come out, base + step·(i mod 17), so neighbours in a row or column
    // differ; i = 20 gives base + 3·step.
    auto value = [](double base, double step, int i) { return FormatFixed(base + step * (i % 17), 0, 3) + "  "; };

    std::string text = "Synthetic data set\nGrid of " + std::to_string(nx) + " x " +
                       std::to_string(ny) + " internal polygons\n";
    // Only the season count varies here; the other header numbers are fixed for every generated
    // set.
    text += "10 " + std::to_string(seasons) + " 0  99\n";
    // Every season gets an equal share of 12, so the lengths add up to 12; 4 seasons give 3.0
    // each.
    for (int s = 0; s < seasons; ++s)
        text += FormatFixed(12.0 / seasons, 7, 1);
    text += '\n' + std::to_string(n) + ' ' + std::to_string(ni) + ' ' + std::to_string(ne) + "   1\n";
    // One side count of 4 per internal polygon, matching the four neighbours written below.
    for (int i = 0; i < ni; ++i)
        text += "4 ";
    text += "\n10000 1 2\n";

    // One extra slot so that the 1-based polygon numbers index directly; slot 0 stays unused.
    std::vector<double> x(static_cast<size_t>(n) + 1), y(static_cast<size_t>(n) + 1);
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            // Centres lie 2 apart and start at 2, which leaves the coordinate 0 and the coordinate
            // 2·(n + 1) free for the ring.
            x[static_cast<size_t>(internal(ix, iy))] = 2.0 * (ix + 1);
            y[static_cast<size_t>(internal(ix, iy))] = 2.0 * (iy + 1);
        }
    for (int ix = 0; ix < nx; ++ix) {
        // Each ring polygon shares the coordinate of the column or row it closes and sits one
        // spacing outside the grid.
        x[static_cast<size_t>(below(ix))] = x[static_cast<size_t>(above(ix))] = 2.0 * (ix + 1);
        y[static_cast<size_t>(below(ix))] = 0;
        y[static_cast<size_t>(above(ix))] = 2.0 * (ny + 1);
    }
    for (int iy = 0; iy < ny; ++iy) {
        y[static_cast<size_t>(left(iy))] = y[static_cast<size_t>(right(iy))] = 2.0 * (iy + 1);
        x[static_cast<size_t>(left(iy))] = 0;
        x[static_cast<size_t>(right(iy))] = 2.0 * (nx + 1);
    }
    // Writes one field for all n polygons and breaks the line after the last internal and after
    // the last external polygon, so each field takes two lines.
    auto lines = [&](auto&& field) {
        for (int p = 1; p <= n; ++p) {
            text += field(p);
            if (p == ni || p == n)
                text += '\n';
        }
    };
    lines([](int p) { return std::to_string(p) + "  "; });
    lines([&](int p) { return FormatFixed(x[static_cast<size_t>(p)], 0, 2) + "  "; });
    lines([&](int p) { return FormatFixed(y[static_cast<size_t>(p)], 0, 2) + "  "; });
    // Values are taken from seven levels that repeat, by polygon number modulo 7.
    lines([](int p) { return FormatFixed(-20.0 - 0.1 * (p % 7), 0, 2) + "  "; });
    lines([&](int p) { return std::string(p <= ni ? "1  " : "2  "); });

    // Both lambdas take the 0-based index: aquifer type 1 falls on polygons 1, 4, 7, …, drained on
    // polygons 1, 3, 5, ….
    auto aquiferType = [](int i) { return i % 3 == 0 ? 1 : 0; };
    auto drained = [](int i) { return i % 2 == 0 ? 1 : 0; };
    // One value per internal polygon only, on one line; the ring gets none of these fields.
    auto row = [&](auto&& field) {
        for (int i = 0; i < ni; ++i)
            text += field(i);
        text += '\n';
    };
    // Internal: SL, Dr, Dt, aquifer type.
    row([&](int i) { return value(10.0, 0.01, i); });
    row([&](int) { return std::string("0.500  "); });
    row([&](int i) { return value(1.5, 0.05, i); });
    row([&](int i) { return std::to_string(aquiferType(i)) + "  "; });
    // Conductivities: node, then neighbour, Kaq, Ktop for the four sides.
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            int i = internal(ix, iy) - 1;
            // Neighbours in the order below, right, above, left, with the ring polygon at an edge
            // of the grid; for a 3 × 3 grid, polygon 1 gets 10, 2, 4, 16.
            int neighbours[4] = {iy > 0 ? internal(ix, iy - 1) : below(ix),
                                 ix + 1 < nx ? internal(ix + 1, iy) : right(iy),
                                 iy + 1 < ny ? internal(ix, iy + 1) : above(ix),
                                 ix > 0 ? internal(ix - 1, iy) : left(iy)};
            text += std::to_string(i + 1);
            for (int s = 0; s < 4; ++s)
                text += FieldInt(neighbours[s], 4) + FieldFixed(10.0 + 0.125 * ((i + s) % 9), 8, 3) +
                        FieldFixed(aquiferType(i) ? 0.5 + 0.01 * s : -1.0, 8, 3);
            text += '\n';
        }
    row([&](int i) { return FieldFixed(aquiferType(i) ? 3.5 : -1.0, 8, 2); });
    row([&](int i) { return FieldFixed(aquiferType(i) ? 0.0125 : -1.0, 10, 4); });

    auto quantity = [&](double base, double step) { row([&](int i) { return value(base, step, i); }); };
    // One row per season, the base raised by 0.01 for each later season.
    auto seasonal = [&](double base, double step) {
        for (int s = 0; s < seasons; ++s)
            quantity(base + 0.01 * s, step);
    };
    quantity(0.45, 0.001); quantity(0.40, 0.001); quantity(0.35, 0.001);           // Totpor
    quantity(0.08, 0.001); quantity(0.10, 0.001); quantity(0.15, 0.001);           // Effpor
    row([&](int i) { return aquiferType(i) ? value(0.0004, 0.00001, i) : std::string("-1  "); });
    quantity(0.8, 0.01); quantity(1.0, 0.0); quantity(1.0, 0.0);                  // Leaching
    seasonal(0.7, 0.01); seasonal(0.8, 0.01); seasonal(0.6, 0.01);                 // Storeff
    row([&](int i) { return std::to_string(drained(i)) + "  "; });                 // Kd
    row([&](int i) { return std::to_string(i % 5 == 0 ? 1 : 0) + "  "; });         // Kf
    row([&](int i) { return std::to_string(i % 4) + "  "; });                      // Kr
    // Krf is 1 exactly where Kf is 1, on every fifth polygon.
    row([&](int i) { return std::string(i % 5 == 0 ? "1  " : "-1  "); });          // Krf
    // These three rows carry values only for drained polygons, -1 for the rest.
    row([&](int i) { return drained(i) ? value(1.2, 0.01, i) : std::string("-1  "); }); // Dd
    row([&](int i) { return drained(i) ? value(0.0035, 0.0001, i) : std::string("-1  "); });
    row([&](int i) { return drained(i) ? value(0.012, 0.0001, i) : std::string("-1  "); });
    seasonal(0.3, 0.01); seasonal(0.6, 0.01); seasonal(0.5, 0.01); seasonal(0.35, 0.01); // Climate
    seasonal(0.1, 0.01); seasonal(1.2, 0.01); seasonal(0.8, 0.01); seasonal(0.6, 0.01);  // Irrigation
    seasonal(0.0, 0.001); seasonal(0.02, 0.001); seasonal(0.05, 0.001); seasonal(0.03, 0.001); // Surfdrain
    seasonal(0.5, 0.01); seasonal(0.3, 0.01); seasonal(0.0, 0.0); seasonal(0.0, 0.0);  // Areas
    seasonal(0.05, 0.001); seasonal(0.5, 0.01);                                      // Reuse
    seasonal(0.1, 0.001); seasonal(1.0, 0.0);                                        // Welldis
    quantity(9.0, 0.01); quantity(1.2, 0.01);                                        // Hw, Dc
    row([&](int i) { return aquiferType(i) ? value(8.9, 0.01, i) : std::string("-1  "); }); // Hp
    quantity(2.5, 0.1); quantity(3.0, 0.1); quantity(4.0, 0.1);                      // Saltroot
    quantity(2.0, 0.1); quantity(2.5, 0.1); quantity(2.1, 0.1); quantity(3.0, 0.1);  // Saltdeep
    quantity(0.0, 0.0); quantity(0.0, 0.0); quantity(0.0, 0.0);                      // Qinflow
    // Row 0 plus one row per season, each across the external polygons; the season rows start from
    // 8.5 − 0.1·r, so r = 2 starts from 8.3.
    for (int r = 0; r <= seasons; ++r) {                                             // Boundary
        for (int e = 0; e < ne; ++e)
            text += value(r == 0 ? 3.5 : 8.5 - 0.1 * r, 0.01, e);
        text += '\n';
    }
    return text;
}

} // namespace varnelux
