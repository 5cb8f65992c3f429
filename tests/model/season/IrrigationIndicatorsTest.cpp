// Irrigation efficiencies and sufficiencies of a season.
#include "model/season/WaterBalance.h"
#include "tests/model/season/WaterTestState.h"

#include <gtest/gtest.h>

namespace varnelux {
namespace {

// The fields up to It are the inputs the test writes into the state; FfA, JsA and FfT are the
// results expected from IrrigationIndicators for group A.
struct TIndicatorCase {
    const char* Name;
    double EpA, EpAe, RrA, IaA, Pp, It;
    double FfA, JsA, FfT;
};

// Season amounts in m/season for group A land on 0.5 of the polygon (no B land).
const TIndicatorCase Cases[] = {
    {"short of water", 0.40, 0.50, 0.10, 0.50, 0.10, 0.30, 0.5, 0.8, 0.5 * 0.30 / 0.40},
    {"just sufficient", 0.50, 0.50, 0.0, 0.60, 0.10, 0.30, 0.5 / 0.7, 1.0, 0.25 / 0.40},
    {"sufficient but for rounding", 0.5 * (1 + 1e-12), 0.50, 0.0, 0.60, 0.10, 0.30,
     0.5 * (1 + 1e-12) / 0.7, 1.0, 0.25 * (1 + 1e-12) / 0.40},
    {"salinity eased during the season", 0.55, 0.50, 0.0, 0.60, 0.10, 0.30, 0.55 / 0.7, 1.0, 0.275 / 0.40},
    {"more used than given", 0.90, 0.95, 0.0, 0.30, 0.05, 0.10, 1.0, 0.9 / 0.95, 1.0},
    {"rise beyond the use", 0.20, 0.50, 0.30, 0.30, 0.05, 0.20, 0.0, 0.4, 0.0},
    {"hardly any evapotranspiration", 0.0005, 0.50, 0.0, 0.30, 0.05, 0.20, 0.0005 / 0.35, 0.0, 0.00025 / 0.25},
    {"no irrigation", 0.40, 0.50, 0.0, 0.0, 0.10, 0.0005, 0.0, 0.0, 0.0},
};

// Only A land is used: it covers half the polygon, and B land and its irrigation are zero, so FfB
// and JsB must come out exactly 0 in every row.
TEST(IrrigationIndicators, StayWithinZeroAndOne)
{
    // The rows compare JsA against the ratio EpA/EpAe: 0.40/0.50 = 0.8 when short of water, but
    // exactly 1.0 in every row where EpA reaches or exceeds EpAe, even by only 1e-12.
    for (const TIndicatorCase& c : Cases) {
        TModelState S = test::MakeGridState({1, 1, false});
        PrepareWaterBalance(S);
        S.A[1][1] = 0.5;
        S.B[1][1] = 0.0;
        S.IaB[1][1] = 0.0;
        S.EpA[1][1] = c.EpA;
        S.EpAe[1][1] = c.EpAe;
        S.Water.RrA[1] = c.RrA;
        S.IaA[1][1] = c.IaA;
        S.Pp[1][1] = c.Pp;
        S.It[1][1] = c.It;
        IrrigationIndicators(S, 1, 1);
        const TWaterBalanceState& W = S.Water;
        EXPECT_NEAR(W.FfA[1], c.FfA, 1e-15) << c.Name;
        EXPECT_NEAR(W.FfT[1], c.FfT, 1e-15) << c.Name;
        EXPECT_NEAR(W.JsA[1], c.JsA, 1e-15) << c.Name;
        EXPECT_EQ(W.FfB[1], 0.0) << c.Name;
        EXPECT_EQ(W.JsB[1], 0.0) << c.Name;
        // Besides the exact values, each indicator must stay within [0, 1], including where use
        // exceeds the water given (FfA 1.0) and where the rise exceeds the use (FfA 0).
        for (double v : {W.FfA[1], W.FfT[1], W.JsA[1]}) {
            EXPECT_GE(v, 0.0) << c.Name;
            EXPECT_LE(v, 1.0) << c.Name;
        }
    }
}

// A full sufficiency is exactly 1, so that the farmers' responses recognise it.
TEST(IrrigationIndicators, FullSufficiencyIsExactlyOne)
{
    TModelState S = test::MakeGridState({1, 1, false});
    PrepareWaterBalance(S);
    // In floating point 0.3 * 0.1 * 3 need not equal 0.09 bit for bit, so EXPECT_EQ below demands
    // exactly 1.0 rather than a ratio that is merely close to it.
    S.EpA[1][1] = 0.3 * 0.1 * 3;        // the same amount summed another way
    S.EpAe[1][1] = 0.09;
    // B has the same value in both fields, so JsB checks the plain case of exact equality next to
    // the rounded product on A.
    S.EpB[1][1] = S.EpBe[1][1] = 0.27;
    S.It[1][1] = 0.5;
    IrrigationIndicators(S, 1, 1);
    EXPECT_EQ(S.Water.JsA[1], 1.0);
    EXPECT_EQ(S.Water.JsB[1], 1.0);
}

} // namespace
} // namespace varnelux
