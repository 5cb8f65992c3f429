// The flows on a network as the data test loads it: node numbers, sides and
// conductances after the geometry, with a map spacing that is not 1 cm so
// that the side conductances are scaled.
#include "model/season/GroundwaterFlow.h"
#include "model/season/WaterBalance.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/InputFixture.h"

#include <gtest/gtest.h>

namespace varnelux {
namespace {

TEST(LoadedNetworkFlows, SideFlowsAreEqualAndOppositeOverEveryInternalSide)
{
    varnelux::testing::TInputFixture f(3, 1, 1.5);
    for (int p = 0; p < 9; ++p) f.Set("Hw", p, 7.2 + 0.21 * p);
    for (int p : {1, 4, 6}) {
        f.MakeSemiConfined(p);
        f.Set("Hp", p, 8.6 - 0.1 * p);
    }
    // Polygon 1 (position 0) and its east neighbour give the side between
    // them different conductivities.
    f.Kaq[0][1] = 3.0;
    f.Kaq[1][3] = 1.2;
    const varnelux::testing::TDataTestRun run = varnelux::testing::RunDataTestOn(f.Text());
    ASSERT_EQ(run.End, TDataTestEnd::Read);
    ASSERT_EQ(run.Problems, std::vector<std::string>{});

    TModelState S = run.State;
    S.Hq = S.Hp;
    S.Cqf = S.Cq0;
    S.Cxf = S.Cx0;
    S.Cxb = S.Cxb0;
    PrepareWaterBalance(S);
    for (int p = 1; p <= S.NrOfIntPoly; ++p) HorizontalFlows(S, p);

    int pairs = 0;
    double largest = 0;
    for (int p = 1; p <= S.NrOfIntPoly; ++p)
        for (int k = 1; k <= S.NrOfSides[p]; ++k) {
            const int n = S.Water.Sides[p][k].Neighbour;
            ASSERT_EQ(S.Node[n], S.Neighbour[p][k]);
            if (n > S.NrOfIntPoly) continue;
            for (int j = 1; j <= S.NrOfSides[n]; ++j)
                if (S.Water.Sides[n][j].Neighbour == p) {
                    EXPECT_NEAR(S.SideFlow[p][k], -S.SideFlow[n][j], 1e-9)
                        << "nodes " << S.Node[p] << " and " << S.Node[n];
                    largest = std::max(largest, std::abs(S.SideFlow[p][k]));
                    ++pairs;
                }
        }
    EXPECT_EQ(pairs, 24);
    EXPECT_GT(largest, 1.0);
}

} // namespace
} // namespace varnelux
