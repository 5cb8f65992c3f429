/*
 * Works out how a selection is plotted. ValueRanges finds and widens each quantity's range.
 * PlanGraph then picks a power-of-ten multiplier and an axis for each quantity it keeps, chooses
 * the drawn quantities and the axis they share, and places every record along the horizontal axis.
 * The plan's X, Y and Scaled need Scales, Base, AxisHigh and Span as PlanGraph leaves them.
 */
#include "output/GraphScales.h"

#include <algorithm>
#include <cmath>

namespace varnelux {

namespace {

using C = TOutputCategory;

// The one quantity a single-series category draws, or −1.
int SingleQuantity(C category)
{
    // These indices match the single column that TableColumns gives each of these categories.
    switch (category) {
    case C::WaterTableDepth: return 0;
    case C::AverageSalinity: return 2;
    case C::SaltStorage: return 4;
    case C::Evaporation: return 6;
    default: return -1;
    }
}

bool IsFraction(C category) { return category == C::CropArea || category == C::IrrigationEfficiency; }

// Months from the start of year 0 to the start of `season`, and of a whole
// year; a season without a duration counts as an equal share of the year.
double SeasonMonths(const TOutputValues& values, int season)
{
    // Returns the length in months of one season (1-based), not a sum. It is the season's duration
    // when positive; otherwise it is 12 divided in whole numbers by the number of seasons, for
    // example 3 for four seasons without durations.
    const int seasons = std::max(1, static_cast<int>(values.Duration.size()));
    const double d = season >= 1 && season <= static_cast<int>(values.Duration.size())
                         ? values.Duration[static_cast<size_t>(season - 1)]
                         : 0;
    return d > 0 ? d : static_cast<double>(12 / seasons);
}

} // namespace

double Nearest(double value) { return std::nearbyint(value); }

TQuantityScales ValueRanges(const TOutputValues& values)
{
    TQuantityScales scales;
    const int single = SingleQuantity(values.Category);
    const bool everyValue = values.Category == C::GroundwaterFlow || values.Category == C::WaterTableDepth;
    for (int k = 0; k < values.OutputValueCount; ++k) {
        // A single-series category leaves the scale of every other quantity at its defaults, so
        // that scale stays invalid.
        if (single >= 0 && k != single)
            continue;
        TQuantityScale& scale = scales[static_cast<size_t>(k)];
        for (double v : values.OutputValues[static_cast<size_t>(k)]) {
            if (!everyValue && v < 0)
                continue;
            scale.Largest = std::max(scale.Largest, v);
            scale.Smallest = std::min(scale.Smallest, v);
        }
        // A scale is valid only when some value moved the default bounds. With no value counted,
        // Largest stays −1000000.
        scale.Valid = scale.Largest > -1000000 && scale.Smallest < 1000000;
        if (!scale.Valid)
            continue;
        scale.Largest *= 1.1;
        // Both bounds move outward. A range of 2 … 10 becomes 1.9 … 11, and a smallest value of −2
        // becomes −2.1.
        scale.Smallest *= scale.Smallest > 0 ? 0.95 : 1.05;
    }
    return scales;
}

void SetAxis(TQuantityScale& scale)
{
    const double u = scale.Largest, s = scale.Smallest;
    struct TRow { double Below; double Step; int Decimals; };
    // Ranges of the largest value and the step of their axis; below 1 the
    // first row holds (a multiplied tiny value can stay below 1).
    static constexpr TRow Rows[] = {{10, 1, 1},    {25, 4, 1},    {50, 5, 1},     {125, 10, 0},
                                    {250, 25, 0},  {500, 50, 0},  {1000, 100, 0}, {1e300, 1000, 0}};
    const TRow* row = Rows;
    // Picks the first row whose bound exceeds the largest value, or the last row for a largest
    // value of 1000 and up.
    while (u >= row->Below && row + 1 < std::end(Rows))
        ++row;
    scale.Decimals = row->Decimals;
    if (row->Step == 1) {
        // With a step of 1 the bounds are rounded to whole numbers. For example, 1.9 … 8.8 gives
        // an axis of 1 … 10 with 9 intervals.
        scale.AxisLow = Nearest(s - 0.5);
        scale.AxisHigh = Nearest(u + 1);
        scale.Intervals = static_cast<int>(scale.AxisHigh - scale.AxisLow);
        if (scale.Intervals > 10)
            scale.Intervals /= 2;
    } else {
        const double half = row->Step / 2;
        // Here the bounds are rounded to multiples of the step. A largest value of 30 and a
        // smallest of 1.9 use the step-5 row and give an axis of 0 … 30 with 6 intervals, because
        // 6.5 rounds to the even 6.
        scale.AxisLow = row->Step * Nearest((s - half) / row->Step);
        scale.AxisHigh = row->Step * Nearest((u + half) / row->Step);
        scale.Intervals = static_cast<int>((scale.AxisHigh - scale.AxisLow) / row->Step);
    }
    // An interval count outside 4 … 10 is forced into that range, and one more decimal is shown.
    if (scale.Intervals > 10) {
        scale.Intervals = 10;
        ++scale.Decimals;
    } else if (scale.Intervals < 4) {
        scale.Intervals = 5;
        ++scale.Decimals;
    }
}

TGraphPlan PlanGraph(const TOutputValues& values)
{
    TGraphPlan plan;
    plan.Scales = ValueRanges(values);
    const C category = values.Category;
    const int single = SingleQuantity(category);
    const bool flows = category == C::GroundwaterFlow;
    auto positive = [&](int k) { return (category == C::WaterTableDepth && k == 0) || values.HasPositive(k); };

    for (int k = 0; k < values.OutputValueCount; ++k) {
        TQuantityScale& scale = plan.Scales[static_cast<size_t>(k)];
        if (!scale.Valid || (single >= 0 && k != single))
            continue;
        // This widens the range a second time, after ValueRanges already did, so the largest value
        // ends at 1.21 times the largest counted value.
        scale.Largest *= 1.1;
        if (flows) {
            // Flows in hundredths of a metre, the axis on whole numbers out from the extremes.
            scale.Multiplier = 100;
            scale.Largest *= 100;
            scale.Smallest *= 100;
            // Rounds away from zero, past the value. For example, 21.4 becomes 22 and −12.4
            // becomes −13.
            auto outward = [](double v) { return std::copysign(Nearest(std::abs(v) + 0.5), v); };
            scale.AxisHigh = outward(scale.Largest);
            scale.AxisLow = outward(scale.Smallest);
            scale.Intervals = 6;
        } else if (positive(k)) {
            if (category != C::WaterTableDepth) {
                const double u = scale.Largest;
                // A largest value of 0.05 gets a multiplier of 100 and becomes 5. Fractions always
                // get 100, which makes them percentages.
                scale.Multiplier = IsFraction(category) ? 100 : u < 0.01 ? 1000 : u < 0.1 ? 100 : u < 1 ? 10 : 1;
                scale.Largest *= scale.Multiplier;
                scale.Smallest *= scale.Multiplier;
            }
            if (single >= 0) {
                scale.Decimals = 1;
                scale.AxisLow = Nearest(scale.Smallest - 0.5);
                // A largest value of 0 or less puts the top of the axis at 0.
                scale.AxisHigh = scale.Largest > 0 ? Nearest(scale.Largest + 0.5) : 0;
                scale.Intervals = static_cast<int>(scale.AxisHigh - scale.AxisLow);
            } else if (IsFraction(category)) {
                scale.AxisLow = 0;
                scale.AxisHigh = 100;
            } else {
                SetAxis(scale);
            }
        }
        // Flows keep their 6 intervals; for every other quantity the count is brought into 4 … 10.
        scale.Intervals = std::clamp(scale.Intervals, 4, 10);
    }

    // The quantities drawn, and the axis they share.
    for (int k = 0; k < values.OutputValueCount; ++k) {
        const TQuantityScale& scale = plan.Scales[static_cast<size_t>(k)];
        // A single series needs a valid and positive scale, flows need only a valid one, and other
        // categories need a positive quantity.
        if (single >= 0 ? k == single && scale.Valid && positive(k) : flows ? scale.Valid : positive(k))
            plan.Drawn.push_back(k);
    }
    if (plan.Drawn.empty()) {
        plan.Problem = OnlyZeroDataMessage;
        return plan;
    }
    const TQuantityScale* leading = nullptr;
    plan.AxisHigh = -1e300;
    plan.AxisLow = 1e300;
    for (int k : plan.Drawn) {
        const TQuantityScale& scale = plan.Scales[static_cast<size_t>(k)];
        // The drawn quantity with the highest axis top gives the shared axis its intervals and
        // decimals; on a tie, the first such quantity wins.
        if (!leading || scale.AxisHigh > leading->AxisHigh)
            leading = &scale;
        plan.AxisHigh = std::max(plan.AxisHigh, scale.AxisHigh);
        plan.AxisLow = std::min(plan.AxisLow, scale.AxisLow);
    }
    plan.Intervals = leading->Intervals;
    plan.Decimals = leading->Decimals;
    if (IsFraction(category)) {
        plan.AxisLow = 0;
        plan.AxisHigh = 120;
        plan.Intervals = 6;
    }
    // Irrigation is drawn up from 0 as the fractions are: its axis starts there too.
    plan.Base = IsFraction(category) || category == C::CanalIrrigation ? 0 : plan.AxisLow;
    if (category == C::CanalIrrigation)
        plan.AxisLow = 0;
    // This check also keeps Y from dividing by zero or by a negative span.
    if (plan.AxisHigh <= plan.Base) {
        plan.Problem = OnlyZeroDataMessage;
        plan.Drawn.clear();
        return plan;
    }

    // Abscissae: polygons 1 … n, or months from the start of year 0.
    if (values.PerSeasonData) {
        for (int r = 0; r < values.OutputRowCount; ++r)
            plan.Abscissa.push_back(r + 1);
        plan.Span = std::max(1, values.OutputRowCount);
    } else {
        const int seasons = std::max(1, static_cast<int>(values.Duration.size()));
        double year = 0;
        for (int s = 1; s <= seasons; ++s)
            year += SeasonMonths(values, s);
        int lastYear = 0;
        for (int r = 0; r < values.OutputRowCount; ++r) {
            const int season = values.Season[static_cast<size_t>(r)];
            double before = 0;
            for (int s = 1; s < season; ++s)
                before += SeasonMonths(values, s);
            // Gives the months since the start of year 0. With seasons of 4 and 8 months, season 2
            // of year 2 lies at 2 × 12 + 4 = 28.
            plan.Abscissa.push_back(values.Year[static_cast<size_t>(r)] * year + before);
            lastYear = std::max(lastYear, values.Year[static_cast<size_t>(r)]);
        }
        // Span covers whole years up to the last year held, so X(Span) falls on the right edge of
        // the plot.
        plan.Span = (lastYear + 1) * year;
    }
    plan.Made = true;
    return plan;
}

// An abscissa of 0 maps to pixel 70, and Span maps to pixel 670.
int TGraphPlan::X(double abscissa) const { return static_cast<int>(Nearest(abscissa * 600 / Span)) + 70; }

int TGraphPlan::Y(double scaledValue) const
{
    // Base maps to pixel 370 and AxisHigh to pixel 70, since upward on the picture means a smaller
    // y.
    return 370 - static_cast<int>(Nearest((scaledValue - Base) * 300 / (AxisHigh - Base)));
}

double TGraphPlan::Scaled(const TOutputValues& values, int k, int r) const
{
    return values.Value(k, r) * Scales[static_cast<size_t>(k)].Multiplier;
}

} // namespace varnelux
