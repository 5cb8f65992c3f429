// The shipped example and the 3 × 3 grid fixture pass the data test clean.
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

namespace varnelux::testing {
namespace {

TEST(ShippedInputsDataTest, PassWithOnlyTheTwoHeaderLines)
{
    for (const char* name : {"examples/example.inp", "tests/fixtures/grid3x3.inp"}) {
        SCOPED_TRACE(name);
        std::filesystem::path file = std::filesystem::path(VARNELUX_SOURCE_DIR) / name;
        TDataTestRun run = RunDataTestOn(ReadText(file));
        EXPECT_EQ(run.End, TDataTestEnd::Read);
        EXPECT_EQ(run.Problems, std::vector<std::string>{});
        ASSERT_EQ(run.Header.size(), 2u);
        for (int p = 1; p <= run.State.NrOfIntPoly; ++p)
            EXPECT_GT(run.State.Area[p], 0) << "polygon " << p;
    }
}

} // namespace
} // namespace varnelux::testing
