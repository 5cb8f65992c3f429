// The example, the fixture and generated grids run through their years in
// daily explicit steps without a run-time error; every seasonal water table
// stays in the soil, not at the surface and not sinking away, and by the last
// year the seasons repeat: no drift and no oscillation of the steps.
#include "data/GridDataset.h"
#include "tests/model/ModelRun.h"
#include "tests/model/OutputParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>

namespace varnelux::testing {
namespace {

struct TRunCase {
    std::string Name;
    std::string InputText;
};

std::vector<TRunCase> RunCases()
{
    const auto source = std::filesystem::path(VARNELUX_SOURCE_DIR);
    return {
        {"example", ReadText(source / "examples/example.inp")},
        {"fixture", ReadText(source / "tests/fixtures/grid3x3.inp")},
        {"grid 6 x 5, one season", GridDatasetText({6, 5, 1, 10})},
        {"grid 7 x 7, two seasons", GridDatasetText({7, 7, 2, 10})},
        {"grid 8 x 6, four seasons", GridDatasetText({8, 6, 4, 10})},
    };
}

} // namespace

TEST(ShippedDataSetsRun, WaterTablesStayInTheSoilAndSettle)
{
    for (const TRunCase& c : RunCases()) {
        SCOPED_TRACE(c.Name);
        TModelRun run(c.InputText);
        run.Initial();
        ASSERT_TRUE(run.Main()) << (run.ErrorList().size() > 2 ? run.ErrorList()[2] : "");
        const int lastYear = run.State.NrOfYears;
        std::map<std::tuple<int, int, int>, double> depth; // (year, season, node) → Dw
        double shallowest = 1e9, deepest = -1e9;
        for (const TOutputBlock& block : ParseOutput(run.OutputText())) {
            if (block.Year < 1)
                continue;
            const double dw = block["Dw"];
            ASSERT_TRUE(std::isfinite(dw));
            depth[{block.Year, block.Season, block.Node}] = dw;
            shallowest = std::min(shallowest, dw);
            deepest = std::max(deepest, dw);
        }
        EXPECT_GT(shallowest, 0.3);
        EXPECT_LT(deepest, 2.5);
        for (const auto& [key, dw] : depth) {
            const auto& [year, season, node] = key;
            if (year == lastYear) {
                EXPECT_NEAR(dw, depth.at({year - 1, season, node}), 0.05)
                    << "season " << season << " node " << node;
            }
        }
    }
}

} // namespace varnelux::testing
