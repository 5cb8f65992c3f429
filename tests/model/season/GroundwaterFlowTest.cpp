// Horizontal flows between polygons, leakage and the net inflow to the water table.
#include "model/season/GroundwaterFlow.h"
#include "model/season/WaterBalance.h"
#include "tests/model/season/WaterTestState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace varnelux {
namespace {

using test::GridPosition;
using test::MakeGridState;
using test::TGridShape;

// A reproducible spread of values in [low, high) for polygon q.
double Spread(int q, double low, double high, double phase = 0.0)
{
    const double f = std::fmod(q * 0.6180339887 + phase, 1.0);
    return low + (high - low) * f;
}

void VaryHeads(TModelState& S)
{
    for (int q = 1; q <= S.TotNrOfPoly; ++q) S.Hw[q] = Spread(q, 7.5, 9.8);
    for (int p = 1; p <= S.NrOfIntPoly; ++p) S.Hq[p] = Spread(p, 7.0, 10.0, 0.3);
}

void MakeSemiConfined(TModelState& S, int p, double Ktop)
{
    S.AquiferType[p] = 1;
    for (int k = 1; k <= S.NrOfSides[p]; ++k) S.Ktop[p][k] = Ktop;
}

// One step of the time loop's water part: every polygon's balance with the
// heads of the previous step, then all heads move together.
void Step(TModelState& S)
{
    for (int p = 1; p <= S.NrOfIntPoly; ++p) {
        SeasonSetup(S, p, 1);
        NetFlow(S, p, 1);
    }
    for (int p = 1; p <= S.NrOfIntPoly; ++p) MoveHeads(S, p);
}

void ClearSideFlows(TModelState& S)
{
    for (auto& row : S.SideFlow) row.fill(0.0);
}

struct TNetworkCase {
    std::string Name;
    TGridShape Shape;
    std::function<void(TModelState&)> Configure;
};

const TNetworkCase NetworkCases[] = {
    {"Phreatic", {3, 3, false}, [](TModelState& S) { VaryHeads(S); }},
    {"PhreaticWithBoundary", {3, 3, true}, [](TModelState& S) { VaryHeads(S); }},
    {"SemiConfined", {3, 3, false}, [](TModelState& S) {
         for (int p = 1; p <= 9; ++p) MakeSemiConfined(S, p, 0.5 + 0.1 * p);
         VaryHeads(S); }},
    {"SemiConfinedNextToPhreatic", {3, 3, false}, [](TModelState& S) {
         for (int p = 1; p <= 9; p += 2) MakeSemiConfined(S, p, 0.4);
         VaryHeads(S); }},
    {"SemiConfinedTableBelowAquiferTop", {3, 3, true}, [](TModelState& S) {
         for (int p = 1; p <= 9; p += 2) MakeSemiConfined(S, p, 0.4);
         VaryHeads(S);
         S.Hw[5] = 6.0;        // below Ztop = 7
         S.Hw[3] = 6.5; }},
    {"UnequalConductancesOverOneSide", {3, 3, false}, [](TModelState& S) {
         for (int p = 1; p <= 9; ++p)
             for (int k = 1; k <= S.NrOfSides[p]; ++k) S.Kaq[p][k] = Spread(p * 7 + k, 1.0, 9.0);
         MakeSemiConfined(S, 5, 2.0);
         VaryHeads(S); }},
    {"WaterTablesBelowAquiferBottom", {3, 3, true}, [](TModelState& S) {
         VaryHeads(S);
         S.Hw[2] = -0.5;
         S.Hw[5] = -1.5;
         S.Hw[6] = 0.4; }},
    {"StandingWaterAndDrains", {3, 3, false}, [](TModelState& S) {
         VaryHeads(S);
         for (int p = 1; p <= 9; ++p) S.Kd[p] = p % 2;
         S.Hw[4] = 10.3;
         MakeSemiConfined(S, 7, 1.0);
         S.Hw[7] = 10.2; }},
    {"WellsAndDeepInflow", {3, 3, false}, [](TModelState& S) {
         VaryHeads(S);
         for (int p = 1; p <= 9; ++p) {
             S.Gw[1][p] = 0.0005 * (p % 3);
             S.Qinf[p] = 0.0002;
             S.Qout[p] = 0.0001 * (p % 2);
         }
         MakeSemiConfined(S, 2, 0.3); }},
};

void PrintTo(const TNetworkCase& c, std::ostream* out) { *out << c.Name; }

class NetworkFlows : public testing::TestWithParam<TNetworkCase> {
protected:
    void SetUp() override
    {
        S = MakeGridState(GetParam().Shape);
        GetParam().Configure(S);
        PrepareWaterBalance(S);
        ClearSideFlows(S);
        for (int p = 1; p <= S.NrOfIntPoly; ++p) {
            SeasonSetup(S, p, 1);
            NetFlow(S, p, 1);
        }
    }
    TModelState S;
};

// Water is neither created nor lost between polygons: the flow over a side
// is the same number seen from either polygon, with opposite signs.
TEST_P(NetworkFlows, SideFlowsAreEqualAndOpposite)
{
    int pairs = 0;
    for (int p = 1; p <= S.NrOfIntPoly; ++p)
        for (int k = 1; k <= S.NrOfSides[p]; ++k) {
            const int n = S.Water.Sides[p][k].Neighbour;
            if (n > S.NrOfIntPoly) continue;
            for (int j = 1; j <= S.NrOfSides[n]; ++j)
                if (S.Water.Sides[n][j].Neighbour == p) {
                    EXPECT_NEAR(S.SideFlow[p][k], -S.SideFlow[n][j], 1e-12)
                        << "polygons " << p << " and " << n;
                    ++pairs;
                }
        }
    EXPECT_EQ(pairs, 24);   // 12 internal sides of a 3 × 3 grid, seen from both polygons
}

// Every inflow and outflow sum is made of flows from high to low head, also
// where a water table lies below the aquifer bottom.
TEST_P(NetworkFlows, FlowsRunFromHighToLowHead)
{
    for (int p = 1; p <= S.NrOfIntPoly; ++p) {
        const TWaterBalanceState& W = S.Water;
        for (double flow : {W.Gti[p], W.Gto[p], W.Gqi[p], W.Gqo[p]}) {
            EXPECT_GE(flow, 0.0) << "polygon " << p;
            EXPECT_TRUE(std::isfinite(flow));
        }
        EXPECT_GE(W.SaltInTop[p], 0.0);
        EXPECT_GE(W.SaltInAq[p], 0.0);
    }
}

// The network's water changes only by what enters and leaves vertically and
// over its boundary: every flow between internal polygons ends up in the
// storage of one of them.
TEST_P(NetworkFlows, NetworkConservesWater)
{
    double stored = 0, vertical = 0, boundary = 0;
    for (int p = 1; p <= S.NrOfIntPoly; ++p) {
        const TWaterBalanceState& W = S.Water;
        stored += S.Area[p] * (S.Gnet[p] + W.Nq[p]);
        vertical += S.Area[p] * (W.Qv[p] + S.Qinf[p] - S.Gw[1][p] - S.Qout[p]);
        for (int k = 1; k <= S.NrOfSides[p]; ++k)
            if (W.Sides[p][k].Neighbour > S.NrOfIntPoly) boundary += S.SideFlow[p][k];
    }
    EXPECT_NEAR(stored, vertical + boundary, 1e-9);
    if (!GetParam().Shape.Boundary) {
        EXPECT_EQ(boundary, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, NetworkFlows, testing::ValuesIn(NetworkCases),
                         [](const auto& info) { return info.param.Name; });

// Equal heads everywhere and no water entering or leaving: nothing flows and
// the state stays exactly as it is, step after step.
TEST(GroundwaterFlow, UniformHeadsWithoutFluxesStayExactlySteady)
{
    struct TCase { const char* Name; bool Boundary; int SemiConfinedEvery; double Level; };
    const TCase cases[] = {
        {"phreatic", false, 0, 8.3},
        {"semi-confined", false, 1, 8.3},
        {"mixed with boundary", true, 2, 8.3},
        {"mixed, table in the aquifer", true, 3, 6.2},
        {"standing water", false, 2, 10.4},
    };
    for (const TCase& c : cases) {
        TModelState S = MakeGridState({3, 3, c.Boundary});
        test::RemoveVerticalFluxes(S);
        for (int q = 1; q <= S.TotNrOfPoly; ++q) S.Hw[q] = c.Level;
        for (int p = 1; p <= S.NrOfIntPoly; ++p) {
            S.Hq[p] = c.Level;
            if (c.SemiConfinedEvery > 0 && p % c.SemiConfinedEvery == 0) MakeSemiConfined(S, p, 0.7);
        }
        PrepareWaterBalance(S);
        for (int step = 0; step < 200; ++step) Step(S);
        for (int p = 1; p <= S.NrOfIntPoly; ++p) {
            EXPECT_EQ(S.Hw[p], c.Level) << c.Name << ", polygon " << p;
            EXPECT_EQ(S.Hq[p], c.Level) << c.Name << ", polygon " << p;
            EXPECT_EQ(S.Gnet[p], 0.0) << c.Name;
            EXPECT_EQ(S.Water.Nq[p], 0.0) << c.Name;
            for (int k = 1; k <= S.NrOfSides[p]; ++k) EXPECT_EQ(S.SideFlow[p][k], 0.0) << c.Name;
        }
    }
}

// A network that is its own mirror image (left to right) gives mirrored results.
TEST(GroundwaterFlow, MirrorSymmetricNetworkGivesSymmetricResults)
{
    const TGridShape g{3, 3, true};
    TModelState S = MakeGridState(g);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int p = GridPosition(g, c, r);
            const int distance = c == 1 ? 0 : 1;
            S.Hw[p] = 8.0 + 0.4 * r + 0.3 * distance;
            S.Hq[p] = S.Hw[p] + 0.2;
            if (r == 1) MakeSemiConfined(S, p, 0.6);
        }
    PrepareWaterBalance(S);
    for (int step = 0; step < 50; ++step) Step(S);
    for (int r = 0; r < 3; ++r) {
        const int left = GridPosition(g, 0, r);
        const int right = GridPosition(g, 2, r);
        EXPECT_NEAR(S.Hw[left], S.Hw[right], 1e-12) << "row " << r;
        EXPECT_NEAR(S.Hq[left], S.Hq[right], 1e-12) << "row " << r;
        EXPECT_NEAR(S.Gnet[left], S.Gnet[right], 1e-15) << "row " << r;
    }
}

TEST(GroundwaterFlow, StorageCoefficientByLayerOfTheWaterTable)
{
    // BL 0, aquifer top 7, transition zone to 9, root zone to the surface at 10.
    struct TCase { double Hw; int AquiferType; double Expected; };
    const TCase cases[] = {
        {6.99, 0, 0.15}, {7.0, 0, 0.1}, {7.0, 1, 0.005}, {8.99, 0, 0.1},
        {9.0, 0, 0.05}, {9.99, 1, 0.05}, {10.0, 0, 1.0}, {10.5, 1, 1.0},
    };
    for (const TCase& c : cases) {
        TModelState S = MakeGridState({1, 1, false});
        S.AquiferType[1] = c.AquiferType;
        S.Hw[1] = c.Hw;
        PrepareWaterBalance(S);
        SeasonSetup(S, 1, 1);
        NetFlow(S, 1, 1);
        EXPECT_EQ(S.Water.Mu[1], c.Expected) << "Hw " << c.Hw << " type " << c.AquiferType;
    }
}

// The recharge Qv already holds the canal percolation: more canal losses
// raise the net inflow by exactly as much, not twice as much.
TEST(GroundwaterFlow, CanalPercolationEntersTheWaterTableOnce)
{
    auto netInflow = [](double Lc) {
        TModelState S = MakeGridState({1, 1, false});
        S.Lc[1][1] = Lc;
        PrepareWaterBalance(S);
        SeasonSetup(S, 1, 1);
        NetFlow(S, 1, 1);
        return S.Gnet[1];
    };
    EXPECT_NEAR(netInflow(0.005) - netInflow(0.001), 0.004, 1e-15);
}

TEST(GroundwaterFlow, LeakageThroughTheSemiConfiningLayer)
{
    struct TCase { const char* Name; double Hw, Hq, Kvert, Dtop, L; };
    const TCase cases[] = {
        {"upward", 8.0, 9.0, 0.01, 1.5, 0.01 / 1.5},
        {"downward", 8.5, 8.0, 0.03, 2.0, -0.5 * 0.03 / 1.0},
        {"no vertical conductivity", 8.0, 9.0, 0.0, 1.5, 0.0},
        {"no layer thickness", 8.0, 9.0, 0.01, 3.0, 0.0},
        {"water table below the aquifer top", 6.5, 9.0, 0.01, 1.5, 0.0},
    };
    for (const TCase& c : cases) {
        TModelState S = MakeGridState({1, 1, false});
        MakeSemiConfined(S, 1, 1.0);
        S.Hw[1] = c.Hw;
        S.Hq[1] = c.Hq;
        S.Kvert[1] = c.Kvert;
        S.Dtop[1] = c.Dtop;
        S.Gw[1][1] = 0.0004;
        S.Qinf[1] = 0.0001;
        PrepareWaterBalance(S);
        SeasonSetup(S, 1, 1);
        NetFlow(S, 1, 1);
        const TWaterBalanceState& W = S.Water;
        EXPECT_NEAR(W.L[1], c.L, 1e-15) << c.Name;
        EXPECT_NEAR(S.Gnet[1] + W.Nq[1], W.Qv[1] + 0.0001 - 0.0004, 1e-15) << c.Name;
        const double Nq = c.Hw > 7.0 ? 0.0001 - 0.0004 - c.L : 0.0;
        EXPECT_NEAR(W.Nq[1], Nq, 1e-15) << c.Name;
    }
}

// Over a side between a phreatic and a semi-confined polygon the aquifer
// flow is driven by the pressure head of the one and the water table of the
// other, and the transition zone by the two water tables.
TEST(GroundwaterFlow, SemiConfinedNextToPhreatic)
{
    TModelState S = MakeGridState({2, 1, false});
    MakeSemiConfined(S, 2, 0.25);   // top-layer conductance 0.25 against the aquifer's 1
    S.Hw[1] = 9.0;                  // phreatic: Dq 7, Dt 2
    S.Hw[2] = 8.8;                  // above the layer top 8.5: Dt 0.3
    S.Hq[2] = 9.4;                  // Dq 7
    PrepareWaterBalance(S);
    HorizontalFlows(S, 1);
    HorizontalFlows(S, 2);
    const double Qq = (9.4 - 9.0) * 1.0 * 7.0;
    const double Kt = 2.0 * 1.0 * 0.25 / 1.25;
    const double Qt = (8.8 - 9.0) * Kt * (2.0 + 0.3) / 2.0;
    EXPECT_NEAR(S.SideFlow[1][1], Qq + Qt, 1e-12);
    EXPECT_NEAR(S.SideFlow[2][1], -(Qq + Qt), 1e-12);
    EXPECT_NEAR(S.Water.Gqi[1] * S.Area[1], Qq, 1e-12);
    EXPECT_NEAR(S.Water.Gqo[2] * S.Area[2], Qq, 1e-12);
    EXPECT_NEAR(S.Water.Gti[2] * S.Area[2], -Qt, 1e-12);
    EXPECT_NEAR(S.Water.Gto[1] * S.Area[1], -Qt, 1e-12);
}

// A boundary polygon whose level lies below p's aquifer top sends nothing
// through the transition zone; p's own saturated transition zone still drains
// towards it, and the aquifer flow uses the thickness down from its level.
TEST(GroundwaterFlow, BoundaryBelowTheAquiferTop)
{
    TModelState S = MakeGridState({1, 1, true});
    for (int q = 2; q <= S.TotNrOfPoly; ++q) S.Hw[q] = 5.0;
    S.Hw[1] = 8.0;                  // Dt 1 above the aquifer top at 7, Dq 7
    PrepareWaterBalance(S);
    HorizontalFlows(S, 1);
    const double Qt = (5.0 - 8.0) * 1.0 * (1.0 + 0.0) / 2.0;
    const double Qq = (5.0 - 8.0) * 1.0 * (7.0 + 5.0) / 2.0;
    EXPECT_EQ(S.Water.Gti[1], 0.0);
    EXPECT_NEAR(S.Water.Gto[1], -4.0 * Qt / S.Area[1], 1e-15);
    EXPECT_NEAR(S.Water.Gqo[1], -4.0 * Qq / S.Area[1], 1e-15);
    EXPECT_NEAR(S.SideFlow[1][1], Qt + Qq, 1e-12);
}

} // namespace
} // namespace varnelux
