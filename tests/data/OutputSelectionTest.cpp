// Selections of an output file: the values per season and per polygon come
// from the same blocks, each record carries the year of its block, and the
// depths of the water table read negative.
#include "data/OutputSelection.h"

#include "data/TextFile.h"
#include "tests/data/OutputRunSupport.h"

#include <gtest/gtest.h>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

// An alias of the shared fixture, so every TEST_F here reads the one example output.
class OutputSelection : public TExampleOutputTest {};

} // namespace

TEST_F(OutputSelection, PerSeasonAndPerPolygonAgree)
{
    for (const TCategoryInfo& info : OutputCategories()) {
        // Categories without a symbol have no values to read.
        if (info.Symbol.empty())
            continue;
        // Year 4, season 2, for each of the 9 internal polygons. The time data of polygon 15 gives
        // one record for each of the 22 seasons.
        const TOutputValues season = ReadSeasonData(File(), info.Category, 4, 2);
        const TOutputValues time = ReadTimeData(File(), info.Category, 15);
        ASSERT_EQ(season.OutputRowCount, 9) << info.Symbol;
        ASSERT_EQ(time.OutputRowCount, 22) << info.Symbol;
        // Polygon 15 is the 7th internal polygon; year 4 season 2 the 10th record.
        EXPECT_EQ(season.Node[6], 15);
        // Record index (4 - 0) × 2 + (2 - 1) = 9, counting from year 0 with two seasons a year.
        EXPECT_EQ(time.Year[9], 4);
        EXPECT_EQ(time.Season[9], 2);
        // Only the quantities both selections hold are compared. Value takes (quantity, row).
        const int common = std::min(season.OutputValueCount, time.OutputValueCount);
        for (int k = 0; k < common; ++k)
            EXPECT_EQ(season.Value(k, 6), time.Value(k, 9)) << info.Symbol << " " << k;
    }
}

TEST_F(OutputSelection, QuantitiesOfTheCategories)
{
    // PerSeason picks which list of quantities a category gives. CropArea has 4 per season and 3
    // otherwise.
    struct TCase { TOutputCategory Category; bool PerSeason; int Count; const char* First; const char* Last; };
    const TCase cases[] = {
        {TOutputCategory::SoilSalinity, true, 8, "CrA", "C3*"},
        {TOutputCategory::AverageSalinity, false, 3, "Uc", "AvC"},
        {TOutputCategory::SaltStorage, true, 5, "Dw", "Zs"},
        {TOutputCategory::Evaporation, true, 7, "FfA", "EaU"},
        {TOutputCategory::IrrigationEfficiency, false, 5, "FfA", "JsB"},
        {TOutputCategory::CropArea, true, 4, "A", "Uc"},
        {TOutputCategory::CropArea, false, 3, "A", "U"},
    };
    for (const TCase& c : cases) {
        const std::vector<int> q = CategoryQuantities(c.Category, c.PerSeason);
        ASSERT_EQ(static_cast<int>(q.size()), c.Count);
        EXPECT_EQ(OutputSymbolName(q.front()), c.First);
        EXPECT_EQ(OutputSymbolName(q.back()), c.Last);
    }
    EXPECT_EQ(CategoryOfSymbol("Gd"), TOutputCategory::Discharge);
    // The caption is compared exactly as the code spells it.
    EXPECT_EQ(CategoryInfo(TOutputCategory::Characteristics).Caption, "Polygonal characteristcs");
}

TEST_F(OutputSelection, DepthsAreNegativeOnceAndPositiveForMaps)
{
    // SaltStorage's first quantity is Dw, the depth with its stored positive sign. The water table
    // depth category holds the same value negated.
    TOutputValues depth = ReadSeasonData(File(), TOutputCategory::WaterTableDepth, 10, 1);
    const TOutputValues stored = ReadSeasonData(File(), TOutputCategory::SaltStorage, 10, 1);
    EXPECT_TRUE(depth.DepthsNegated);
    for (int r = 0; r < depth.OutputRowCount; ++r) {
        EXPECT_GT(stored.Value(0, r), 0); // the example's water tables lie below the surface
        EXPECT_EQ(depth.Value(0, r), -stored.Value(0, r));
        // Quantity 1 is a level, so it is not negated.
        EXPECT_EQ(depth.Value(1, r), stored.Value(1, r)); // levels keep their sign
    }
    // The argument is the sign wanted, not a toggle, so asking twice changes nothing.
    depth.NegateDepths(true); // already negative: unchanged
    EXPECT_EQ(depth.Value(0, 0), -stored.Value(0, 0));
    depth.NegateDepths(false);
    EXPECT_EQ(depth.Value(0, 0), stored.Value(0, 0));
}

TEST_F(OutputSelection, SelectedPolygonsInTheirOrderAndTheTableOfPolygons)
{
    // Rows come in the order asked, not in file order. In `all`, polygon 19 is row 8 and polygon
    // 11 is row 4.
    const TOutputValues some = ReadSelectedPolygons(File(), TOutputCategory::AverageSalinity, 2, 1, {19, 7, 11});
    const TOutputValues all = ReadSeasonData(File(), TOutputCategory::AverageSalinity, 2, 1);
    EXPECT_EQ(some.Node, (std::vector<int>{19, 7, 11}));
    EXPECT_EQ(some.Value(2, 0), all.Value(2, 8));
    EXPECT_EQ(some.Value(2, 2), all.Value(2, 4));
    // An external polygon (1), year 11 (past the last, 10) and polygon 3 (not in the file) each
    // refuse the read.
    EXPECT_THROW(ReadSelectedPolygons(File(), TOutputCategory::AverageSalinity, 2, 1, {19, 1, 7}), TFileError);
    EXPECT_THROW(ReadSeasonData(File(), TOutputCategory::AverageSalinity, 11, 1), TFileError);
    EXPECT_THROW(ReadTimeData(File(), TOutputCategory::AverageSalinity, 3), TFileError);

    // One row for each internal polygon, in file order, starting with 7.
    const std::vector<TPolygonRow> table = ReadPolygonTable(File());
    ASSERT_EQ(table.size(), 9u);
    EXPECT_EQ(table[0].Node, 7);
    EXPECT_EQ(table[0].X, 3.0);
    EXPECT_EQ(table[0].Y, 4.0);
    EXPECT_GT(table[0].Area, 0);
}
