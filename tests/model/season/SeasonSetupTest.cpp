// Surface and root-zone water balance of one polygon, drains and recharge.
#include "model/season/GroundwaterFlow.h"
#include "model/season/WaterBalance.h"
#include "tests/model/season/WaterTestState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace varnelux {
namespace {

using test::MakeGridState;

// One internal polygon without neighbours.
TModelState SinglePolygon()
{
    TModelState S = MakeGridState({1, 1, false});
    PrepareWaterBalance(S);
    return S;
}

struct TBalanceCase {
    std::string Name;
    std::function<void(TModelState&)> Configure;
};

const TBalanceCase BalanceCases[] = {
    {"DeficitWithTableInRootZone", [](TModelState& S) { S.Hw[1] = 9.5; S.IaA[1][1] = 0.001; }},
    {"DeficitWithTableHalfwayToCriticalDepth", [](TModelState& S) { S.Hw[1] = 8.75; S.IaA[1][1] = 0.001; }},
    {"DeficitWithDeepTable", [](TModelState& S) { S.Hw[1] = 5.0; S.Pp[1][1] = 0.0; }},
    {"SurplusOfIrrigation", [](TModelState& S) { S.IaA[1][1] = 0.02; S.IaB[1][1] = 0.02; S.SiU[1][1] = 0.01; }},
    {"DrainedTableAboveDrains", [](TModelState& S) { S.Kd[1] = 1; S.Hw[1] = 9.0; S.Frd[1][1] = 0.25; }},
    {"DrainedTableBelowDrains", [](TModelState& S) { S.Kd[1] = 1; S.Hw[1] = 8.0; }},
    {"StandingWater", [](TModelState& S) { S.Hw[1] = 10.2; S.SoA[1][1] = 0.01; S.SoU[1][1] = 0.01; }},
    {"NoGroupBLand", [](TModelState& S) {
         S.B[1][1] = 0.0; S.IaB[1][1] = -1; S.EpB0[1][1] = -1; S.FsB[1][1] = -1; S.SoB[1][1] = -1; }},
    {"NothingIrrigated", [](TModelState& S) {
         S.A[1][1] = S.B[1][1] = 0.0; S.IaA[1][1] = S.IaB[1][1] = S.Lc[1][1] = -1;
         S.EpA0[1][1] = S.EpB0[1][1] = -1; S.Hw[1] = 9.2; }},
    {"FullyIrrigated", [](TModelState& S) {
         S.A[1][1] = 0.7; S.B[1][1] = 0.3; S.SiU[1][1] = S.SoU[1][1] = S.EpU0[1][1] = S.FsU[1][1] = -1; }},
    {"RunoffLimited", [](TModelState& S) { S.SoA[1][1] = 0.05; S.SoB[1][1] = 0.001; }},
    {"SalineRootZone", [](TModelState& S) { S.CrA[1] = 36; S.CrB[1] = 20; S.CrU[1] = 49; S.Hw[1] = 9.6; }},
    {"StorageEfficiencyBelowCriticalDepthRange", [](TModelState& S) { S.Dc[1] = 0.4; S.Hw[1] = 9.8; }},
};

void PrintTo(const TBalanceCase& c, std::ostream* out) { *out << c.Name; }

class SeasonSetupBalance : public testing::TestWithParam<TBalanceCase> {};

// Whatever the configuration: the root zone of every land type closes
// (W + Rr = Ep + Lr), at most one of Rr and Lr is above 0, the totals are the
// area-weighted sums, the drains add up and the recharge is what the balance
// leaves.
TEST_P(SeasonSetupBalance, ClosesRootZoneAndRecharge)
{
    TModelState S = SinglePolygon();
    GetParam().Configure(S);
    const double IaA = S.IaA[1][1], IaB = S.IaB[1][1];
    SeasonSetup(S, 1, 1);
    const TWaterBalanceState& W = S.Water;

    const double A = S.A[1][1], B = S.B[1][1], U = S.U[1][1];
    EXPECT_EQ(U, 1.0 - A - B);
    const double Pp = S.Pp[1][1];
    struct TLand { double Fraction, Water, Ep, Rr, Lr; };
    const TLand lands[] = {
        {A, Pp + IaA - W.SoAe[1][1], S.EpA[1][1], W.RrA[1], W.LrA[1]},
        {B, Pp + IaB - W.SoBe[1][1], S.EpB[1][1], W.RrB[1], W.LrB[1]},
        {U, Pp + S.SiU[1][1] - W.SoUe[1][1], S.EpU[1][1], W.RrU[1], W.LrU[1]},
    };
    const bool standingWater = W.Dw[1] < 0.0;
    for (const TLand& land : lands) {
        EXPECT_GE(land.Rr, 0.0);
        EXPECT_GE(land.Lr, 0.0);
        EXPECT_FALSE(land.Rr > 0.0 && land.Lr > 0.0);
        if (land.Fraction < 0.001) {
            EXPECT_EQ(land.Ep, 0.0);
            EXPECT_EQ(land.Rr, 0.0);
            EXPECT_EQ(land.Lr, 0.0);
        } else if (!standingWater) {
            EXPECT_NEAR(land.Water + land.Rr, land.Ep + land.Lr, 1e-15);
        }
    }
    EXPECT_DOUBLE_EQ(W.RrT[1], A * W.RrA[1] + B * W.RrB[1] + U * W.RrU[1]);
    EXPECT_DOUBLE_EQ(W.LrT[1], A * W.LrA[1] + B * W.LrB[1] + U * W.LrU[1]);
    EXPECT_EQ(W.Gd[1], W.Ga[1] + W.Gb[1]);
    EXPECT_GE(W.Gd[1], 0.0);
    if (!standingWater) {
        EXPECT_NEAR(W.Qv[1], W.LcEff[1] + W.LrT[1] - W.RrT[1] - W.Gd[1], 1e-15);
    }
    for (double runoff : {W.SoAe[1][1], W.SoBe[1][1], W.SoUe[1][1]}) EXPECT_GE(runoff, 0.0);
    EXPECT_GE(W.fc[1], 0.0);
    EXPECT_LE(W.fc[1], 1.0);
}

INSTANTIATE_TEST_SUITE_P(Configurations, SeasonSetupBalance, testing::ValuesIn(BalanceCases),
                         [](const auto& info) { return info.param.Name; });

// A shortfall of 0.0026 m/day with the capillary factor 0.5 brings 0.0007 up
// from the ground water: the rise is counted once, not twice.
TEST(SeasonSetup, CapillaryRiseCoversTheShortfallOnce)
{
    TModelState S = SinglePolygon();
    S.Hw[1] = 8.75;             // Dw = 1.25 halfway between Dr/2 and Dc = 2
    S.IaA[1][1] = 0.001;        // W = 0.003, FsA·W = 0.0024 < EpAe = 0.005
    SeasonSetup(S, 1, 1);
    EXPECT_DOUBLE_EQ(S.Water.fc[1], 0.5);
    EXPECT_NEAR(S.EpA[1][1], 0.0024 + 0.5 * 0.0026, 1e-15);
    EXPECT_NEAR(S.Water.RrA[1], 0.0007, 1e-15);
    EXPECT_EQ(S.Water.LrA[1], 0.0);
}

TEST(SeasonSetup, CapillaryFactorAtItsLimits)
{
    struct TCase { double Dw, Dc, Expected; };
    const TCase cases[] = {
        {2.0, 2.0, 0.0},    // at the critical depth
        {3.0, 2.0, 0.0},    // deeper
        {0.5, 2.0, 1.0},    // at half the root zone
        {0.2, 2.0, 1.0},    // higher
        {0.3, 0.5, 0.0},    // Dc ≤ Dr/2: no capillary factor at all
    };
    for (const TCase& c : cases) {
        TModelState S = SinglePolygon();
        S.Hw[1] = S.SL[1] - c.Dw;
        S.Dc[1] = c.Dc;
        SeasonSetup(S, 1, 1);
        EXPECT_EQ(S.Water.fc[1], c.Expected) << "Dw " << c.Dw << " Dc " << c.Dc;
    }
}

TEST(SeasonSetup, RunoffIsLimitedToWhatArrives)
{
    TModelState S = SinglePolygon();
    S.SoA[1][1] = 0.05;                        // more than 0.75 × (0.002 + 0.006)
    S.SoB[1][1] = 0.001;                       // less
    SeasonSetup(S, 1, 1);
    EXPECT_DOUBLE_EQ(S.Water.SoAe[1][1], 0.75 * 0.008);
    EXPECT_EQ(S.Water.SoBe[1][1], 0.001);

    S.Hw[1] = 10.1;                            // 0.1 m of water on the surface
    SeasonSetup(S, 1, 1);
    EXPECT_DOUBLE_EQ(S.Water.SoAe[1][1], 0.05);  // 0.9 × (0.008 + 0.1) is more
}

TEST(SeasonSetup, StandingWaterShowsNoRootZoneExchange)
{
    TModelState S = SinglePolygon();
    S.Hw[1] = 10.2;
    SeasonSetup(S, 1, 1);
    const TWaterBalanceState& W = S.Water;
    EXPECT_EQ(W.Dws[1], 10.0 - 10.2);
    for (double v : {W.RrA[1], W.RrB[1], W.RrU[1], W.RrT[1], W.LrA[1], W.LrB[1], W.LrU[1], W.LrT[1]})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(W.LcEff[1], 0.0);
    // The recharge keeps the surplus of the saturated root zone: 0.008 + 0.002 + 0.002
    // over 0.5, 0.3, 0.2 of land against Ep 0.005, 0.004, 0.003.
    const double surplus = 0.5 * (0.008 - 0.005) + 0.3 * (0.005 - 0.004) + 0.2 * (0.002 - 0.003);
    EXPECT_NEAR(W.Qv[1], surplus, 1e-15);
}

TEST(SeasonSetup, CanalPercolationReachingTheGroundWater)
{
    struct TCase { const char* Name; double Hw, A, B, Expected; };
    const TCase cases[] = {
        {"table below the root zone", 8.0, 0.5, 0.3, 0.001},
        {"table in the root zone", 9.5, 0.5, 0.3, 0.0005},
        {"water on the surface", 10.2, 0.5, 0.3, 0.0},
        {"hardly any irrigated land", 8.0, 0.0005, 0.0, 0.0},
    };
    for (const TCase& c : cases) {
        TModelState S = SinglePolygon();
        S.Hw[1] = c.Hw;
        S.A[1][1] = c.A;
        S.B[1][1] = c.B;
        for (int step = 0; step < 3; ++step) SeasonSetup(S, 1, 1);
        EXPECT_EQ(S.Water.LcEff[1], c.Expected) << c.Name;
        EXPECT_EQ(S.Lc[1][1], 0.001) << c.Name << ": the input value stays";
    }
}

TEST(SeasonSetup, DrainDischarge)
{
    struct TCase { const char* Name; int Kd; double Hw, Frd, Ga, Gb; };
    const TCase cases[] = {
        {"no drains", 0, 9.5, 0.0, 0.0, 0.0},
        {"table at drain level", 1, 8.2, 0.0, 0.0, 0.0},
        {"table below the drains", 1, 7.0, 0.0, 0.0, 0.0},
        {"0.8 m above the drains", 1, 9.0, 0.0, 0.001 * 0.64, 0.002 * 0.8},
        {"reduced by a quarter", 1, 9.0, 0.25, 0.75 * 0.001 * 0.64, 0.75 * 0.002 * 0.8},
    };
    for (const TCase& c : cases) {
        TModelState S = SinglePolygon();
        S.Kd[1] = c.Kd;
        S.Hw[1] = c.Hw;
        S.Frd[1][1] = c.Frd;
        SeasonSetup(S, 1, 1);
        EXPECT_NEAR(S.Water.Ga[1], c.Ga, 1e-15) << c.Name;
        EXPECT_NEAR(S.Water.Gb[1], c.Gb, 1e-15) << c.Name;
    }
}

TEST(SeasonSetup, PotentialEvapotranspirationReducedBySalinity)
{
    TModelState S = SinglePolygon();
    S.Hw[1] = 9.6;            // enough capillary rise that the crops take all they can
    S.CrA[1] = 25.0;          // 4/5 of EpA0
    S.CrB[1] = 16.0;          // threshold: unreduced
    S.CrU[1] = 36.0;          // 5/6 of EpU0
    S.EpA[1][1] = S.EpB[1][1] = S.EpU[1][1] = 0.0;
    SeasonSetup(S, 1, 1);
    EXPECT_DOUBLE_EQ(S.EpAe[1][1], 0.005 * 4.0 / 5.0);
    EXPECT_DOUBLE_EQ(S.EpBe[1][1], 0.004);
    EXPECT_DOUBLE_EQ(S.EpUe[1][1], 0.003 * 5.0 / 6.0);
    EXPECT_EQ(S.EpA0[1][1], 0.005);
}

// The step starts from the salinities of the reservoirs the water comes
// from; a drained polygon has no undivided transition zone (Cxf n.a.).
TEST(SeasonSetup, DefaultSalinitiesOfTheStep)
{
    for (int Kd : {0, 1}) {
        TModelState S = SinglePolygon();
        S.Kd[1] = Kd;
        if (Kd == 1) S.Cxf[1] = -1;
        SeasonSetup(S, 1, 1);
        const double Cx = Kd == 1 ? S.Cxb[1] : S.Cxf[1];
        const TWaterBalanceState& W = S.Water;
        EXPECT_EQ(W.Ci[1], S.Cic[1][1]);
        EXPECT_EQ(W.Cti[1], Cx) << "Kd " << Kd;
        EXPECT_EQ(W.Cd[1], Cx) << "Kd " << Kd;
        EXPECT_EQ(W.Cqi[1], S.Cqf[1]);
        EXPECT_EQ(W.Cw[1], S.Cqf[1]);
    }
}

TEST(SeasonSetup, AbsentLandTypeTakesNoPart)
{
    TModelState S = SinglePolygon();
    S.B[1][1] = 0.0005;
    S.IaB[1][1] = 0.003;
    SeasonSetup(S, 1, 1);
    EXPECT_EQ(S.IaB[1][1], 0.0);
    EXPECT_EQ(S.EpB[1][1], 0.0);
    EXPECT_EQ(S.Water.RrB[1], 0.0);
    EXPECT_EQ(S.Water.LrB[1], 0.0);
}

// The year-0 terms are season amounts throughout: the drain discharge is
// taken over the season's days like the flows, so that the recharge adds up.
TEST(InitialSeasonSetup, GivesSeasonAmountsAndKeepsInputCopies)
{
    TModelState S = MakeGridState({2, 1, false});
    PrepareWaterBalance(S);
    const int days = 90;
    for (int p = 1; p <= 2; ++p) {
        S.Kd[p] = 1;
        S.Pp[1][p] *= days;
        S.IaA[1][p] *= days;
        S.IaB[1][p] *= days;
        S.Lc[1][p] *= days;
        S.EpA[1][p] = 0.45;
        S.EpB[1][p] = 0.36;
        S.EpU[1][p] = 0.27;
        S.CrA[p] = 36.0;        // no salinity reduction before the time loop
    }
    S.Hw[1] = 9.0;
    S.Hw[2] = 8.5;

    TModelState daily = S;
    SeasonSetup(daily, 1, 1);   // the drain discharge per day at the same depth
    HorizontalFlows(daily, 1);

    InitialSeasonSetup(S, 1, 1, days);
    const TWaterBalanceState& W = S.Water;
    EXPECT_EQ(S.EpA0[1][1], 0.45);
    EXPECT_EQ(S.EpAe[1][1], 0.45);
    EXPECT_EQ(S.EpU0[1][1], 0.27);
    EXPECT_EQ(S.A0[1][1], 0.5);
    EXPECT_EQ(S.IaA0[1][1], 0.006 * days);
    EXPECT_EQ(S.Csw[1][1], S.Cic[1][1]);
    EXPECT_NEAR(W.Gd[1], days * daily.Water.Gd[1], 1e-15);
    EXPECT_NEAR(W.Gto[1], days * daily.Water.Gto[1], 1e-15);
    EXPECT_GT(W.Gto[1], 0.0);
    EXPECT_NEAR(S.SideFlow[1][1], days * daily.SideFlow[1][1], 1e-12);
    EXPECT_NEAR(W.Qv[1], W.LcEff[1] + W.LrT[1] - W.RrT[1] - W.Gd[1], 1e-15);
}

} // namespace
} // namespace varnelux
