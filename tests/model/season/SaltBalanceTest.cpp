/*
 * Tests the rule that updates one salt reservoir and the salt balance of a single polygon in
 * season 1 as it is stepped through time, for the listed rotation keys with and without drains.
 * The test-state helpers build a one-polygon state, RunSteps applies SaltBalance repeatedly, and
 * each step starts from the salinities the previous step left. The checks cover invariance of
 * zero, scaling with the salinities, closure of the salt budget through StoredSalt, bounds on
 * mixed water, special cases of rotated land, standing water and aquifer inflow, and the season
 * averages built from per-step sums.
 */
#include "model/season/SaltBalance.h"
#include "model/season/SaltReservoir.h"
#include "tests/model/season/SaltTestState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varnelux {
namespace {

using testing::ReportedSalinities;
using testing::SaltTestState;
using testing::ScaleSalinities;

// Each test that loops over these keys combines every one of them with Kd 0 and Kd 1.
constexpr int AllKeys[] = {0, 1, 2, 3, 4, 5, 6, 7, 10};

// Every call advances polygon 1 of season 1 by one step, so the steps build on each other's
// results.
void RunSteps(TModelState& m, int steps)
{
    for (int t = 0; t < steps; ++t)
        SaltBalance(m, 1, 1);
}

TEST(SaltReservoir, UpdateRuleCases)
{
    struct Case { double c0, dS, W; bool guard; double c, mean; };
    // Worked rows: 2.0 + 0.4/0.4 = 3.0 with mean (2+3)/2 = 2.5; 4.0 − 0.6/0.4 = 2.5 with mean
    // √(4·2.5); 1.0 − 0.8/0.4 = −1 falls back to 0.1 with mean √0.1; and 0.001 − 0.1/0.4 < 0 falls
    // back to 0.0001 with mean √(0.001·0.0001).
    const Case cases[] = {
        {2.0, 0.4, 0.4, true, 3.0, 2.5},                    // salt in: arithmetic mean
        {4.0, -0.6, 0.4, true, 2.5, std::sqrt(10.0)},      // salt out: geometric mean
        {0.0, 0.4, 0.4, true, 1.0, 0.0},                    // guarded empty start
        {0.0, 0.4, 0.4, false, 1.0, 0.5},
        {1.0, -0.8, 0.4, false, 0.1, std::sqrt(0.1)},       // overshoot falls back to C0/10
        {0.0, -0.1, 0.4, false, 0.0001, std::sqrt(1e-7)},   // start raised to 0.001
    };
    for (const Case& c : cases) {
        // The third argument is the reciprocal of W, so that the table can list the water depth
        // itself.
        const auto r = UpdateReservoir(c.c0, c.dS, 1.0 / c.W, c.guard);
        EXPECT_NEAR(r.C, c.c, 1e-12) << c.c0 << " " << c.dS;
        EXPECT_NEAR(r.Mean, c.mean, 1e-12) << c.c0 << " " << c.dS;
    }
}

TEST(SaltBalance, ZeroSalinityStaysZeroForEveryKey)
{
    for (int kd : {0, 1})
        for (int kr : AllKeys) {
            TModelState m = SaltTestState(kr, kd);
            ScaleSalinities(m, 0.0);
            RunSteps(m, 90);
            for (double c : ReportedSalinities(m))
                EXPECT_EQ(c, 0.0) << "Kr " << kr << " Kd " << kd;
        }
}

// Arithmetic and geometric means both scale with their inputs, so with the water unchanged every
// reported salinity must triple. The tolerance is relative, because salinities differ widely in
// size.
TEST(SaltBalance, ScalingSalinitiesScalesEveryResult)
{
    for (int kd : {0, 1})
        for (int kr : AllKeys) {
            TModelState base = SaltTestState(kr, kd);
            TModelState scaled = SaltTestState(kr, kd);
            ScaleSalinities(scaled, 3.0);
            RunSteps(base, 90);
            RunSteps(scaled, 90);
            const auto b = ReportedSalinities(base), s = ReportedSalinities(scaled);
            for (size_t i = 0; i < b.size(); ++i) {
                EXPECT_TRUE(std::isfinite(b[i]));
                EXPECT_NEAR(s[i], 3.0 * b[i], 1e-9 * (1.0 + std::fabs(s[i])))
                    << "Kr " << kr << " Kd " << kd << " value " << i;
            }
        }
}

// Salt stored in the polygon (m·dS/m) for the keys whose classes cover the
// land once: A, B, U land apart (0) or one fully rotated class (4).
double StoredSalt(const TModelState& m)
{
    // With Kr 0, the root zone is A, B and U land weighted by area, and U takes the remainder 1 −
    // A − B. With any other key, CrA is the single rotated salinity.
    const double root = m.Kr[1] == 0
        ? m.A[1][1] * m.CrA[1] + m.B[1][1] * m.CrB[1] + (1 - m.A[1][1] - m.B[1][1]) * m.CrU[1]
        : m.CrA[1];
    // With drains, the transition zone is split at Dd: Cxa holds from Dr down to Dd, and Cxb from
    // Dd to Dr + Dx.
    const double transition = m.Kd[1] == 1
        ? (m.Dd[1] - m.Dr[1]) * m.Cxa[1] + (m.Dr[1] + m.Dx[1] - m.Dd[1]) * m.Cxb[1]
        : m.Dx[1] * m.Cxf[1];
    return 0.4 * (m.Dr[1] * root + transition + m.Dq[1] * m.Cqf[1]) + m.Zs[1];
}

TEST(SaltBalance, PolygonSaltBalanceClosesOverASeason)
{
    for (int kd : {0, 1})
        for (int kr : {0, 4}) {
            TModelState m = SaltTestState(kr, kd);
            m.CrU[1] = 2.5;
            const TWaterBalanceState& w = m.Water;
            const double before = StoredSalt(m);
            double in = 0, out = 0;
            for (int t = 0; t < 90; ++t) {
                // The aquifer's outflow is booked at the salinity it had before the step.
                const double cq = m.Cqf[1];
                SaltBalance(m, 1, 1);
                in += m.It[1][1] * w.Ci[1] + w.SaltInAq[1] + m.Qinf[1] * m.Cinf[1];
                out += w.Gd[1] * w.Cd[1] + m.Gw[1][1] * w.Cw[1] + (w.Gqo[1] + m.Qout[1]) * cq;
            }
            const double change = StoredSalt(m) - before;
            // The change must be at least 0.5 % of the salt moved, so the balance check below
            // cannot pass only because nothing happened.
            EXPECT_GT(std::fabs(change), 0.005 * (in + out)) << "the season must move salt";
            EXPECT_NEAR(change, in - out, 0.001 * (in + out)) << "Kr " << kr << " Kd " << kd;
        }
}

TEST(SaltBalance, DrainWaterLiesBetweenTheDrainedLayers)
{
    TModelState m = SaltTestState(0, 1);
    m.Flx[1] = 1.0;
    for (int t = 0; t < 90; ++t) {
        const double a0 = m.Cxa[1], b0 = m.Cxb[1];
        SaltBalance(m, 1, 1);
        // The drain water's salinity must lie within the range of both drained layers, taken
        // before and after the step.
        const double lo = std::min({a0, b0, m.Cxa[1], m.Cxb[1]});
        const double hi = std::max({a0, b0, m.Cxa[1], m.Cxb[1]});
        EXPECT_GE(m.Water.Cd[1], lo);
        EXPECT_LE(m.Water.Cd[1], hi);
    }
}

TEST(SaltBalance, RotatedLandWithoutAreaKeepsItsSalinity)
{
    // Keys 5, 6 and 7 spread the rotated land's salt over its area, which is
    // 0 when the seasons do not change A and B.
    struct Case { int kr; double A, B; };
    // Each case leaves zero rotated area: A + B = 1 with Uc 0. Spreading the salt must still give
    // finite values, and Cstar must stay at 3.5.
    for (const Case c : {Case{5, 0.6, 0.4}, Case{6, 1.0, 0.0}, Case{7, 0.0, 1.0}}) {
        TModelState m = SaltTestState(c.kr, 0);
        m.A[1][1] = m.Ac[1] = c.A;
        m.B[1][1] = m.Bc[1] = c.B;
        m.Uc[1] = 0.0;
        RunSteps(m, 30);
        for (double v : ReportedSalinities(m))
            EXPECT_TRUE(std::isfinite(v)) << "Kr " << c.kr;
        EXPECT_DOUBLE_EQ(m.Cstar[1], 3.5) << "Kr " << c.kr;
    }
}

TEST(SaltBalance, RotatedLandCarriesItsSalinityFromStepToStep)
{
    TModelState m = SaltTestState(10, 0);
    TWaterBalanceState& w = m.Water;
    // With leaching, rise and irrigation all zero, nothing reaches the rotated land, so Cstar must
    // keep 5.0 rather than take up CrU's 1.0.
    for (auto* v : {&w.LrA, &w.LrB, &w.LrU, &w.LrT, &w.RrU, &w.RrT, &w.LcEff})
        (*v)[1] = 0.0;
    m.IaA[1][1] = m.IaB[1][1] = 0.0;
    m.Cstar[1] = 5.0;
    m.CrU[1] = 1.0;
    RunSteps(m, 3);
    EXPECT_DOUBLE_EQ(m.Cstar[1], 5.0);
}

TEST(SaltBalance, IrrigationSaltCountsReusedAndWellWaterOnce)
{
    // Full rotation, nothing but irrigation: IaA and IaB already hold the
    // re-used drain water and the well water.
    TModelState m = SaltTestState(4, 0);
    TWaterBalanceState& w = m.Water;
    for (auto* v : {&w.LrA, &w.LrB, &w.LrU, &w.LrT, &w.RrU, &w.RrT})
        (*v)[1] = 0.0;
    m.Gu[1][1] = 0.001;
    m.Fw[1][1] = 1.0;
    const double before = m.CrA[1];
    SaltBalance(m, 1, 1);
    const double applied = 0.4 * m.IaA[1][1] + 0.3 * m.IaB[1][1];
    // The expected rise is the applied water times Ci, over the factor 0.4. There is no extra term
    // for Gu or Fw, which would count that water a second time.
    EXPECT_NEAR(m.CrA[1] - before, applied * w.Ci[1] / 0.4, 1e-12);
}

TEST(SaltBalance, StandingWaterKeepsItsSalinityWhenNothingMoves)
{
    TModelState m = SaltTestState(0, 0);
    TWaterBalanceState& w = m.Water;
    w.Dw[1] = w.Dws[1] = -0.1;
    for (auto* v : {&w.Gqi, &w.Gqo, &w.Gd})
        (*v)[1] = 0.0;
    m.Gw[1][1] = 0.0;
    m.IaA[1][1] = m.IaB[1][1] = 0.0;
    m.Csw[1][1] = 2.0;
    RunSteps(m, 10);
    EXPECT_DOUBLE_EQ(m.Csw[1][1], 2.0);
    // With no flows, Zs must equal the standing-water depth 0.1 times Csw 2.0, step after step.
    EXPECT_DOUBLE_EQ(m.Zs[1], 0.1 * 2.0);
}

TEST(SaltBalance, AquiferTendsToTheSalinityOfItsOnlySource)
{
    // Inflow through the base and outflow through cracks, nothing else: the
    // aquifer is flushed towards Cinf, losing salt at its own salinity.
    TModelState m = SaltTestState(0, 0);
    TWaterBalanceState& w = m.Water;
    for (auto* v : {&w.Gqi, &w.Gqo, &w.SaltInAq})
        (*v)[1] = 0.0;
    m.Gw[1][1] = 0.0;
    // Inflow equals outflow, so the aquifer's water stays the same. Cqf must fall at every step,
    // never drop to Cinf, and come within 0.01 of it after 2000 steps.
    m.Qinf[1] = m.Qout[1] = 0.05;
    double previous = m.Cqf[1];
    for (int t = 0; t < 2000; ++t) {
        SaltBalance(m, 1, 1);
        EXPECT_LT(m.Cqf[1], previous);
        EXPECT_GT(m.Cqf[1], m.Cinf[1]);
        previous = m.Cqf[1];
    }
    EXPECT_NEAR(m.Cqf[1], m.Cinf[1], 0.01);
}

TEST(SaltBalance, AquiferLosingSaltKeepsItsNewSalinity)
{
    TModelState m = SaltTestState(0, 0);
    TWaterBalanceState& w = m.Water;
    for (auto* v : {&w.Gqi, &w.Gqo, &w.SaltInAq})
        (*v)[1] = 0.0;
    m.Qinf[1] = 0.0;
    m.Qout[1] = m.Gw[1][1] = 0.01;   // drawn from the transition zone above
    const double c0 = m.Cqf[1], cx = m.Cxf[1];
    SaltBalance(m, 1, 1);
    // The inflow is averaged geometrically if the transition zone freshened and arithmetically
    // otherwise. The well takes 0.9 of c0 and Qout takes c0 itself, and the change is spread over
    // 0.4 × 20.
    const double mean = m.Cxf[1] < cx ? std::sqrt(cx * m.Cxf[1]) : (cx + m.Cxf[1]) / 2;
    const double dS = 0.02 * 0.8 * mean - (0.01 * 0.9 + 0.01) * c0;
    EXPECT_NEAR(m.Cqf[1], c0 + dS / (0.4 * 20), 1e-12);
}

TEST(SaltBalance, WellWaterAlwaysCarriesTheAquiferSalinity)
{
    TModelState m = SaltTestState(0, 0);
    m.Gw[1][1] = 0.0005;   // below 1 mm a day
    SaltBalance(m, 1, 1);
    // Even below 1 mm a day, the well water must carry 0.9 times the aquifer salinity of 7.0.
    EXPECT_DOUBLE_EQ(m.Water.Cw[1], 0.9 * 7.0);
}

TEST(SaltBalance, LeakageBringsTheSalinityOfTheLayerItLeaves)
{
    // Positive L mixes aquifer water into Cti and leaves Cqi at 6.0. Negative L mixes
    // transition-zone water into Cqi and leaves Cti at 4.5.
    for (double L : {0.002, -0.002}) {
        TModelState m = SaltTestState(0, 0);
        m.Water.L[1] = L;
        SaltBalance(m, 1, 1);
        const TWaterBalanceState& w = m.Water;
        if (L > 0) {   // aquifer water (0.9 × 7) joins the lateral inflow (4.5)
            EXPECT_NEAR(w.Cti[1], (0.0002 * 4.5 + L * 0.9 * 7.0) / (0.0002 + L), 1e-12);
            EXPECT_NEAR(w.Cqi[1], 6.0, 1e-12);
        } else {       // transition-zone water (0.8 × 5) joins the lateral inflow (6)
            EXPECT_NEAR(w.Cqi[1], (0.0006 * 6.0 - L * 0.8 * 5.0) / (0.0006 - L), 1e-12);
            EXPECT_NEAR(w.Cti[1], 4.5, 1e-12);
        }
    }
}

TEST(SaltBalance, SeasonSalinitiesAreSaltOverTheWaterThatCarriedIt)
{
    TModelState m = SaltTestState(0, 1);
    TWaterBalanceState& w = m.Water;
    TSeasonSums& sum = m.Sums[1];
    const auto step = [&] {
        SaltBalance(m, 1, 1);
        AddSaltToSums(m.Steps[1], sum);
        sum.It += m.It[1][1];
        sum.Ga += w.Ga[1];
        sum.Gb += w.Gb[1];
        sum.Gw += m.Gw[1][1];
    };
    step();
    const double firstCd = w.Cd[1];
    // In the second step the drains carry no water, so the season's Cd must equal the first
    // step's. The aquifer inflow doubles to 0.0006 lateral plus 0.0006 leakage, giving weights 1
    // and 2 in Cqi.
    w.Ga[1] = w.Gb[1] = w.Gd[1] = 0.0;   // drains fall dry
    w.L[1] = -0.0006;                     // leakage down into the aquifer
    step();
    const double secondCqi = w.Cqi[1];
    SeasonSalinities(m, 1);
    EXPECT_NEAR(w.Cd[1], firstCd, 1e-12);
    EXPECT_NEAR(w.Cqi[1], (6.0 + secondCqi * 2.0) / 3.0, 1e-12);
    EXPECT_NEAR(w.Cti[1], 4.5, 1e-12);
    EXPECT_NEAR(w.Cw[1], 0.9 * 7.0, 0.01);

    m.Sums[1] = {};
    // With every sum zero, each season salinity must come out 0 rather than a division by zero.
    SeasonSalinities(m, 1);
    for (double c : {w.Ci[1], w.Cd[1], w.Cw[1], w.Cti[1], w.Cqi[1]})
        EXPECT_EQ(c, 0.0);
}

} // namespace
} // namespace varnelux
