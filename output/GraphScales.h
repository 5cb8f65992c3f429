// The numbers behind a graph of a selection: the value range of every
// quantity (also used by the colour maps), the power of ten that makes small
// values readable, the scale of the axis and the pixel of every point on the
// 749 × 480 picture (plot from x 70 to 670, y 370 up to 70).
#pragma once

#include "data/OutputSelection.h"

#include <array>
#include <string>
#include <vector>

namespace varnelux {

struct TQuantityScale {
    double Largest = -1000000;
    double Smallest = 1000000;
    bool Valid = false;       // some record contributed to the range
    int Multiplier = 1;       // 1, 10, 100 or 1000
    double AxisHigh = 0, AxisLow = 0;
    int Intervals = 5;
    int Decimals = 1;
};
using TQuantityScales = std::array<TQuantityScale, MaxOutputValueCount>;

// Largest and smallest value of each quantity, widened (largest × 1.1,
// smallest × 0.95 when positive, × 1.05 otherwise). Only values ≥ 0 count,
// except for the groundwater flows and the depth of the water table, where
// every value counts.
TQuantityScales ValueRanges(const TOutputValues& values);

// Round to the nearest whole number, halves to the even neighbour.
double Nearest(double value);

// Axis of one quantity from its largest and smallest value: the axis table
// by the size of the largest value (below 1 as from 1 to 10), 4 … 10
// intervals.
void SetAxis(TQuantityScale& scale);

struct TGraphPlan {
    bool Made = false;
    std::string Problem;          // why no graph is made
    TQuantityScales Scales;
    std::vector<int> Drawn;       // quantities drawn, as positions in OutputValues
    double AxisHigh = 0, AxisLow = 0, Base = 0;
    int Intervals = 5, Decimals = 1;
    std::vector<double> Abscissa; // per record: polygon 1, 2 … or months from the start
    double Span = 1;              // polygons drawn, or months of the years held

    int X(double abscissa) const;
    int Y(double scaledValue) const;
    // Value k of record r times its multiplier.
    double Scaled(const TOutputValues& values, int k, int r) const;
};

inline constexpr char OnlyZeroDataMessage[] = "Only zero data present. Graph is not made";

TGraphPlan PlanGraph(const TOutputValues& values);

} // namespace varnelux
