// Axis scales of the graphs: the range factors, the power of ten of small
// values, the axis table and the pixel mapping.
#include "output/GraphScales.h"

#include <gtest/gtest.h>

using namespace varnelux;
using C = TOutputCategory;

namespace {

// A selection of `category` whose quantity k holds columns[k] (missing
// quantities hold −1), per season unless years are given.
TOutputValues Values(C category, const std::vector<std::vector<double>>& columns, bool perSeason = true)
{
    // Builds a selection from the given columns. Rows come from the first column's length, so
    // columns must not be empty and each given column must be at least that long. Quantities past
    // the given columns are filled with -1. Row r gets node r+1, year r/2 and season r%2+1, so
    // rows 0 to 3 are year 0 seasons 1 and 2, then year 1 seasons 1 and 2; both seasons last six
    // months.
    TOutputValues values;
    values.Category = category;
    values.PerSeasonData = perSeason;
    values.Quantity = CategoryQuantities(category, perSeason);
    values.OutputValueCount = static_cast<int>(values.Quantity.size());
    values.OutputRowCount = static_cast<int>(columns.front().size());
    for (int k = 0; k < values.OutputValueCount; ++k)
        values.OutputValues[static_cast<size_t>(k)] =
            k < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(k)]
                                                 : std::vector<double>(columns.front().size(), -1.0);
    values.Duration = {6, 6};
    for (int r = 0; r < values.OutputRowCount; ++r) {
        values.Node.push_back(r + 1);
        values.Year.push_back(r / 2);
        values.Season.push_back(r % 2 + 1);
    }
    return values;
}

} // namespace

TEST(GraphScales, AxisOfTheLargestAndSmallestValue)
{
    struct TCase {
        const char* Name;
        TOutputValues Selection;
        int Multiplier;
        double Low, High;
        int Intervals, Decimals;
    };
    const TCase cases[] = {
        // 7.3 × 1.1 × 1.1 = 8.833, 1.2 × 0.95 = 1.14: from nearest(0.64) to nearest(9.833).
        {"one to ten", Values(C::SubsoilSalinity, {{7.3, 1.2, 3}}), 1, 1, 10, 9, 1},
        {"hundredths", Values(C::SoilSalinity, {{0.05, 0.02, 0.03}}), 100, 1, 7, 6, 1},
        // 0.0005 → 0.000605 × 1000 stays below 1: the first row of the table.
        {"tiny", Values(C::Percolation, {{0.0005, 0.0004}}), 1000, 0, 2, 5, 2},
        {"tens", Values(C::Discharge, {{12, 30, 5}}), 1, 0, 40, 8, 1},
        {"hundreds", Values(C::Discharge, {{130, 10}}), 1, 0, 175, 7, 0},
        {"thousands", Values(C::Discharge, {{4000, 1500}}), 1, 1000, 5000, 4, 0},
        // Flows keep their sign, in hundredths, six intervals.
        {"flows",
         Values(C::GroundwaterFlow, {{-0.02, 0.03}, {0.01, 0.01}, {0.01, 0.01}, {0.01, 0.01}, {0.01, 0.01},
                                     {0.01, 0.01}, {0.01, 0.01}}),
         100, -3, 4, 6, 1},
        // Depths below the surface: the axis from below them up to 0.
        {"depths", Values(C::WaterTableDepth, {{-1.2, -2.5, -0.8}}), 1, -3, 0, 4, 1},
        {"fractions", Values(C::CropArea, {{0.6, 0.3}, {0.4, 0.7}}), 100, 0, 120, 6, 1},
    };
    // Each case checks the power-of-ten multiplier of the first drawn quantity, then the axis
    // ends, the interval count and the decimals the plan chose.
    for (const TCase& c : cases) {
        const TGraphPlan plan = PlanGraph(c.Selection);
        ASSERT_TRUE(plan.Made) << c.Name << ": " << plan.Problem;
        EXPECT_EQ(plan.Scales[static_cast<size_t>(plan.Drawn.front())].Multiplier, c.Multiplier) << c.Name;
        EXPECT_EQ(plan.AxisLow, c.Low) << c.Name;
        EXPECT_EQ(plan.AxisHigh, c.High) << c.Name;
        EXPECT_EQ(plan.Intervals, c.Intervals) << c.Name;
        EXPECT_EQ(plan.Decimals, c.Decimals) << c.Name;
    }
}

TEST(GraphScales, NoGraphWithoutDataAboveZero)
{
    // Selections holding only zeros or -1 are expected to give no plan and the fixed "Only zero
    // data" problem text.
    for (const TOutputValues& selection :
         {Values(C::Discharge, {{0, 0, 0}, {-1, -1, -1}}), Values(C::WaterTableDepth, {{0, 0}}),
          Values(C::AverageSalinity, {{1, 1}, {0, 0}, {0, 0}}), Values(C::CanalIrrigation, {{-1, -1}})}) {
        const TGraphPlan plan = PlanGraph(selection);
        EXPECT_FALSE(plan.Made);
        EXPECT_EQ(plan.Problem, "Only zero data present. Graph is not made");
    }
}

TEST(GraphScales, OnlyQuantitiesWithPositiveValuesAreDrawn)
{
    // Quantity 0 is all -1 and quantity 2 all zeros, so only 1 and 3 are drawn. Quantity 1 stays
    // below 1 and is scaled by 10, while quantity 3 needs no scaling.
    const TGraphPlan plan = PlanGraph(Values(C::Discharge, {{-1, -1}, {0.5, 0.2}, {0, 0}, {2, 1}}));
    EXPECT_EQ(plan.Drawn, (std::vector<int>{1, 3}));
    EXPECT_EQ(plan.Scales[1].Multiplier, 10); // each quantity its own power of ten
    EXPECT_EQ(plan.Scales[3].Multiplier, 1);
    // Of the seven Evaporation quantities only quantity 6 is expected to be drawn, scaled by 10
    // for its values below 1.
    const TGraphPlan evaporation = PlanGraph(Values(C::Evaporation, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0.3, 0.2}}));
    EXPECT_EQ(evaporation.Drawn, std::vector<int>{6});
    EXPECT_EQ(evaporation.Scales[6].Multiplier, 10);
}

TEST(GraphScales, PixelsOfPolygonsAndOfMonths)
{
    const TGraphPlan perSeason = PlanGraph(Values(C::SubsoilSalinity, {{7.3, 1.2, 3}}));
    EXPECT_EQ(perSeason.Span, 3);
    EXPECT_EQ(perSeason.X(perSeason.Abscissa[0]), 270);
    EXPECT_EQ(perSeason.X(perSeason.Abscissa[2]), 670);
    // The y axis maps the values 1 to 10 onto pixels 370 to 70, 300 pixels over 9 units. So 5.5
    // lies 4.5 × 300 / 9 = 150 above 370, which is 220.
    EXPECT_EQ(perSeason.Y(1), 370);   // axis low
    EXPECT_EQ(perSeason.Y(10), 70);   // axis high
    EXPECT_EQ(perSeason.Y(5.5), 220);

    // Ten years of two six-month seasons span 132 months; with a time step
    // of 3 the records stand at the months of their own years.
    TOutputValues time = Values(C::Discharge, {std::vector<double>(22, 0.5)}, false);
    // A record's month is year × 12 plus 6 for season 2. Row 21 is year 10, season 2, giving 126,
    // and the span runs to the end of year 10, which is 132.
    TGraphPlan plan = PlanGraph(time);
    EXPECT_EQ(plan.Span, 132);
    EXPECT_EQ(plan.Abscissa[21], 126);
    // Year 9 as the last year gives a span of 120. Row 5 is year 3, season 2, month 42. At 5
    // pixels per month this lands 210 pixels right of the axis at 70.
    time.Year = {0, 0, 1, 1, 3, 3, 6, 6, 9, 9};
    time.Season = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    // The row count and every value list are cut to 10 so that they match the new Year and Season
    // lists.
    time.OutputRowCount = 10;
    for (auto& list : time.OutputValues)
        list.resize(10);
    plan = PlanGraph(time);
    EXPECT_EQ(plan.Span, 120);
    EXPECT_EQ(plan.Abscissa[5], 42);
    EXPECT_EQ(plan.X(plan.Abscissa[5]), 70 + 210);
}

#include "output/PolygonSelection.h"

// Entries are serial numbers typed per node, and blanks leave a node out. Serials 1, 2 and 3 pick
// nodes 9, 7 and 10 in that order; the leading blank of " 3" is accepted. Each other case is
// refused with its own message, and rows are counted from 1.
TEST(PolygonSelection, SerialNumbersGiveTheOrder)
{
    const std::vector<int> nodes = {7, 8, 9, 10, 11};
    struct TCase { std::vector<std::string> Entries; std::vector<int> Selection; std::string Problem; };
    const TCase cases[] = {
        {{"2", "", "1", " 3", ""}, {9, 7, 10}, ""},
        {{"1", "2", "", "", ""}, {}, "The number selected should be at least 3. Graph is not shown"},
        {{"1", "2", "4", "", ""}, {}, "The serial numbers must be in the range of 1 to 3"},
        {{"1", "2", "2", "3", ""}, {}, "There should be no duplicate serial numbers."},
        {{"1", "x", "", "", ""}, {}, "The entry in row 2 is not a valid integer."},
        {{"1", "-2", "2", "3", ""}, {}, "The serial numbers should be greater than zero and less than the total number selected."},
    };
    for (const TCase& c : cases) {
        const TPolygonSelection selection = CheckPolygonSelection(nodes, c.Entries);
        EXPECT_EQ(selection.SelectedPolygons, c.Selection);
        EXPECT_EQ(selection.Problem, c.Problem);
    }
}
