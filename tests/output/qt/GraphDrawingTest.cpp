// Pixel probes of drawn graphs: a curve passes through the pixel of a known
// value in its series' colour.
#include "output/qt/GraphDrawing.h"

#include <gtest/gtest.h>

#include <QImage>

namespace varnelux {

namespace {

TOutputValues Discharge(bool perSeason)
{
    TOutputValues values;
    values.Category = TOutputCategory::Discharge;
    values.PerSeasonData = perSeason;
    values.Quantity = CategoryQuantities(values.Category, perSeason);
    values.OutputValueCount = 4;
    values.OutputRowCount = 6;
    values.OutputValues[0] = {2, 3, 5, 4, 6, 3};   // Gd, blue
    values.OutputValues[1] = std::vector<double>(6, -1);
    values.OutputValues[2] = std::vector<double>(6, -1);
    values.OutputValues[3] = {1, 1, 2, 2, 1, 1};    // Gw, purple
    values.Duration = {6, 6};
    for (int r = 0; r < 6; ++r) {
        values.Node.push_back(r + 1);
        values.Year.push_back(r / 2);
        values.Season.push_back(r % 2 + 1);
    }
    return values;
}

} // namespace

TEST(GraphDrawing, CurvesPassThroughTheirValues)
{
    for (bool perSeason : {true, false}) {
        const TOutputValues values = Discharge(perSeason);
        const TGraphPlan plan = PlanGraph(values);
        std::string problem;
        const QImage image = GraphImage(values, {" YEAR-1", " SEASON-2", "\"t3\"", "\"t4\""}, &problem);
        ASSERT_FALSE(image.isNull()) << problem;
        EXPECT_EQ(image.size(), QSize(749, 480));
        // Series s (0, 1 …) is drawn 2s pixels to the right and up.
        struct TSeries { int K; int Shift; QColor Colour; };
        for (const TSeries& series : {TSeries{0, 0, QColor(0, 0, 255)}, TSeries{3, 2, QColor(128, 0, 128)}}) {
            for (int r = 1; r < 5; ++r) {
                const int x = plan.X(plan.Abscissa[static_cast<size_t>(r)]) + series.Shift;
                const int y = plan.Y(plan.Scaled(values, series.K, r)) - series.Shift;
                // Per season the line runs from point to point; in time the
                // steps run level from each record to the next.
                EXPECT_EQ(image.pixelColor(perSeason ? x : x + 3, y), series.Colour)
                    << perSeason << " k " << series.K << " r " << r;
            }
        }
    }
}

TEST(GraphDrawing, AllZeroDataMakesNoGraph)
{
    TOutputValues values = Discharge(true);
    values.OutputValues[0].assign(6, 0);
    values.OutputValues[3].assign(6, 0);
    std::string problem;
    EXPECT_TRUE(GraphImage(values, {}, &problem).isNull());
    EXPECT_EQ(problem, "Only zero data present. Graph is not made");
}

} // namespace varnelux
