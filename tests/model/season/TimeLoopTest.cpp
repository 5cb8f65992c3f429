// Whole runs of the 3 × 3 grid under a table of configurations: the
// identities of every written block, the closure of the water balance, the
// symmetry of the flows between polygons.
#include "model/season/UMainCalc.h"
#include "model/season/UInitialCalc.h"
#include "tests/model/ModelRun.h"
#include "tests/model/OutputParse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

struct TConfiguration {
    const char* Name;
    TModelRun::TConfigure Configure;
};

void Years(TModelState& st, int years)
{
    st.NrOfYears = years;
    st.TimeStep = 1;
}

// The centre polygon semi-confined and pumped hard enough for its water
// table to fall into the aquifer within the first season.
void PumpedSemiConfinedCentre(TModelState& st)
{
    SemiConfined(st, 5);
    for (int s = 1; s <= st.NrOfSeasons; ++s) {
        st.Gw[s][5] = 3.0;
        st.Fw[s][5] = 0;
    }
}

// Areas of both seasons and the rotation key of polygon p.
void Rotation(TModelState& st, int p, int key, double a1, double b1, double a2, double b2)
{
    st.Kr[p] = key;
    st.A[1][p] = a1;
    st.B[1][p] = b1;
    st.A[2][p] = a2;
    st.B[2][p] = b2;
    for (int s = 1; s <= 2; ++s) {
        st.IaB[s][p] = 0.5;
        st.EpB[s][p] = 0.5;
        st.FsB[s][p] = 0.8;
    }
    st.CBo[p] = 5;
    st.CUo[p] = 7;
}

const TConfiguration Configurations[] = {
    {"phreatic, undrained", [](TModelState& st) { Years(st, 3); }},
    {"drained", [](TModelState& st) {
         Years(st, 3);
         for (int p = 1; p <= 9; ++p)
             Drained(st, p);
     }},
    {"semi-confined centre and corner", [](TModelState& st) {
         Years(st, 3);
         SemiConfined(st, 5);
         SemiConfined(st, 1);
     }},
    {"standing water and wells", [](TModelState& st) {
         Years(st, 3);
         st.Hw[5] = 10.3;
         st.Gw[1][2] = 0.3;
         st.Fw[1][2] = 0.5;
         for (int s = 1; s <= 2; ++s)
             st.Gu[s][2] = 0;
         Drained(st, 2);
     }},
    {"pumped semi-confined centre", [](TModelState& st) {
         Years(st, 3);
         PumpedSemiConfinedCentre(st);
     }},
    {"every rotation key", [](TModelState& st) {
         Years(st, 2);
         Rotation(st, 1, 0, 0.5, 0.3, 0.5, 0.3);
         Rotation(st, 2, 1, 0.5, 0.3, 0.3, 0.5);
         Rotation(st, 3, 2, 0.5, 0.3, 0.6, 0.0);
         Rotation(st, 4, 3, 0.3, 0.5, 0.0, 0.6);
         Rotation(st, 5, 4, 0.6, 0.2, 0.2, 0.6);
         Rotation(st, 6, 5, 0.5, 0.3, 0.2, 0.5);
         Rotation(st, 7, 6, 0.3, 0.1, 0.2, 0.4);
         Rotation(st, 8, 7, 0.1, 0.5, 0.3, 0.3);
         Rotation(st, 9, 10, 0.2, 0.3, 0.4, 0.2);
     }},
};

// Agreement of a printed value with its identity, within what three
// significant digits of the printed terms allow.
void ExpectPrintedSum(double printed, std::initializer_list<double> terms, const std::string& what)
{
    // Each printed value is within half a unit of its third digit.
    double sum = 0, rounding = std::fabs(printed);
    for (double t : terms) {
        sum += t;
        rounding += std::fabs(t);
    }
    EXPECT_NEAR(printed, sum, 0.0051 * rounding + 1e-12) << what;
}

} // namespace

TEST(TimeLoop, EveryWrittenBlockKeepsItsIdentities)
{
    for (const TConfiguration& c : Configurations) {
        SCOPED_TRACE(c.Name);
        TModelRun run(Grid3x3Text(), c.Configure);
        run.Initial();
        ASSERT_TRUE(run.Main());
        const std::string text = run.OutputText();
        EXPECT_EQ(text.find("NaN"), std::string::npos);
        EXPECT_EQ(text.find("Inf"), std::string::npos);
        std::vector<TOutputBlock> blocks = ParseOutput(text);
        ASSERT_EQ(blocks.size(), static_cast<size_t>(9 * 2 * (run.State.NrOfYears + 1)));
        for (const TOutputBlock& b : blocks) {
            SCOPED_TRACE("year " + std::to_string(b.Year) + " season " + std::to_string(b.Season)
                         + " node " + std::to_string(b.Node));
            EXPECT_EQ(b.Lines.size(), 24u);
            ExpectPrintedSum(b["Gaq"], {b["Gqi"], -b["Gqo"], -b["Gw"]}, "Gaq = Gqi - Gqo - Gw");
            ExpectPrintedSum(b["Gnt"], {b["Gaq"], b["Gti"], -b["Gto"], -b["Gd"]}, "Gnt");
            if (b.Shown("Gd"))
                ExpectPrintedSum(b["Gd"], {b["Ga"], b["Gb"]}, "Gd = Ga + Gb");
            if (b.Shown("A") && b.Shown("B") && b.Shown("U"))
                ExpectPrintedSum(1.0, {b["A"], b["B"], b["U"]}, "A + B + U = 1");
            const double A = b["A"], B = b["B"], U = 1 - A - B;
            ExpectPrintedSum(b["LrT"], {A * b["LrA"], B * b["LrB"], U * b["LrU"]}, "LrT");
            ExpectPrintedSum(b["RrT"], {A * b["RrA"], B * b["RrB"], U * b["RrU"]}, "RrT");
            for (const char* land : {"A", "B", "U"}) {
                const std::string lr = std::string("Lr") + land, rr = std::string("Rr") + land;
                EXPECT_FALSE(b[lr] > 0 && b[rr] > 0) << lr << " and " << rr << " both above 0";
            }
            for (const auto& [symbol, value] : b.Values) {
                EXPECT_TRUE(!value || std::isfinite(*value)) << symbol;
            }
        }
    }
}

TEST(TimeLoop, SideFlowsBetweenInternalPolygonsAreEqualAndOpposite)
{
    for (const TConfiguration& c : Configurations) {
        SCOPED_TRACE(c.Name);
        TModelRun run(Grid3x3Text(), c.Configure);
        run.Initial();
        ASSERT_TRUE(run.Main());
        int sides = 0;
        ForEachInternalSide(run.State, [&](int p, int k, int n, int kn) {
            ++sides;
            const double flow = run.State.SideFlow[p][k], back = run.State.SideFlow[n][kn];
            EXPECT_NEAR(flow, -back, 1e-9 * (std::fabs(flow) + 1)) << p << " side " << k << " to " << n;
        });
        EXPECT_EQ(sides, 24);
    }
}

namespace {

// The water stored in polygon p (m) with its water table at hw and its
// aquifer head at hq, from a fixed reference: each layer of the profile with
// its storage (aquifer Peq, transition zone Pex or Psq where semi-confined,
// root zone Per, standing water 1) and, while a semi-confined polygon's table
// is above its aquifer top, the aquifer's store against its full state.
double Stored(const TModelState& st, int p, double hw, double hq)
{
    const double ztop = st.SL[p] - st.Dr[p] - st.Dx[p];
    const bool semiConfined = st.AquiferType[p] == 1;
    auto within = [hw](double bottom, double top) { return std::clamp(hw, bottom, top) - bottom; };
    double stored = st.Peq[p] * (std::min(hw, ztop) - st.BL[p])
                    + (semiConfined ? st.Psq[p] : st.Pex[p]) * within(ztop, ztop + st.Dx[p])
                    + st.Per[p] * within(ztop + st.Dx[p], st.SL[p]) + std::max(0.0, hw - st.SL[p]);
    if (semiConfined && hw > ztop)
        stored += (hq >= ztop ? st.Psq[p] : st.Peq[p]) * (hq - ztop);
    return stored;
}

} // namespace

TEST(TimeLoop, TheWaterBalanceOfEveryPolygonClosesOverTheSeason)
{
    // One season of a whole year, so that the season's storage change is the
    // change from the initial levels, wherever the water table goes: onto the
    // surface, off it, into the aquifer.
    for (const TConfiguration& c : Configurations) {
        SCOPED_TRACE(c.Name);
        TModelRun run(Grid3x3Text(), [&](TModelState& st) {
            c.Configure(st);
            st.NrOfYears = 1;
            st.NrOfSeasons = 1;
            st.Ts[1] = 12;
        });
        const std::vector<double> hw0 = run.State.Hw, hq0 = run.State.Hp;
        run.Initial();
        ASSERT_TRUE(run.Main());
        const TModelState& st = run.State;
        const TWaterBalanceState& w = st.Water;
        for (int p = 1; p <= st.NrOfIntPoly; ++p) {
            SCOPED_TRACE("polygon " + std::to_string(p));
            const TSeasonSums& sum = st.Sums[p];
            const double change = Stored(st, p, st.Hw[p], st.Hq[p]) - Stored(st, p, hw0[p], hq0[p]);
            EXPECT_NEAR(change, sum.Gnet + sum.Nq, 1e-9);
            if (st.AquiferType[p] == 0) {
                const double terms = w.Qv[p] + w.Gqi[p] + w.Gti[p] + st.Qinf[p] - w.Gqo[p] - w.Gto[p]
                                     - st.Gw[1][p] - st.Qout[p];
                EXPECT_NEAR(sum.Gnet, terms, 1e-9);
            }
        }
    }
}

TEST(TimeLoop, WaterStandingOnTheSurfaceAndATableFallingIntoTheAquiferAreBothReached)
{
    // The closure above covers layer crossings only if the configurations
    // make them: standing water that sinks, and a table pumped into the aquifer.
    for (const char* name : {"standing water and wells", "pumped semi-confined centre"}) {
        SCOPED_TRACE(name);
        const TConfiguration& c = *std::find_if(std::begin(Configurations), std::end(Configurations),
                                                [&](const TConfiguration& k) { return k.Name == std::string(name); });
        TModelRun run(Grid3x3Text(), [&](TModelState& st) {
            c.Configure(st);
            st.NrOfYears = 1;
            st.NrOfSeasons = 1;
            st.Ts[1] = 12;
        });
        const double start = run.State.Hw[5];
        run.Initial();
        ASSERT_TRUE(run.Main());
        const TModelState& st = run.State;
        const double ztop = st.SL[5] - st.Dr[5] - st.Dx[5];
        if (start > st.SL[5])
            EXPECT_LT(st.Hw[5], st.SL[5]);
        else
            EXPECT_LT(st.Hw[5], ztop);
    }
}

TEST(TimeLoop, UniformHeadsWithoutFluxesStayExactlySteady)
{
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        Years(st, 5);
        for (int s = 1; s <= st.NrOfSeasons; ++s) {
            for (int p = 1; p <= st.NrOfIntPoly; ++p) {
                for (auto* q : {&st.Pp, &st.EpA, &st.EpB, &st.EpU, &st.IaA, &st.IaB, &st.Lc,
                                &st.SiU, &st.SoU, &st.SoA, &st.SoB, &st.Gw, &st.Gu})
                    (*q)[s][p] = 0;
            }
        }
    });
    run.Initial();
    ASSERT_TRUE(run.Main());
    for (int p = 1; p <= run.State.NrOfIntPoly; ++p) {
        EXPECT_EQ(run.State.Hw[p], 8.0);
        EXPECT_EQ(run.State.Water.Gqi[p], 0.0);
        EXPECT_EQ(run.State.Water.Gqo[p], 0.0);
        EXPECT_EQ(run.State.Water.Qv[p], 0.0);
        for (double flow : run.State.SideFlow[p])
            EXPECT_EQ(flow, 0.0);
    }
}

TEST(TimeLoop, AMirrorSymmetricNetworkGivesSymmetricResults)
{
    // Columns x = 2 and x = 4 mirror each other about the column x = 3.
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        Years(st, 4);
        for (int s = 1; s <= 2; ++s) {
            st.Gw[s][2] = 0.2;       // the axis pumps
            st.Fw[s][2] = 0;
            st.IaA[s][1] = st.IaA[s][3] = 0.9;
            st.IaA[s][7] = st.IaA[s][9] = 0.3;
        }
        Drained(st, 4);
        Drained(st, 6);
        SemiConfined(st, 8);
        st.Hw[1] = st.Hw[3] = 8.6;
    });
    run.Initial();
    ASSERT_TRUE(run.Main());
    const TModelState& st = run.State;
    const TWaterBalanceState& w = st.Water;
    for (auto [left, right] : {std::pair{1, 3}, {4, 6}, {7, 9}}) {
        SCOPED_TRACE(std::to_string(left) + " and " + std::to_string(right));
        ASSERT_EQ(st.X[left] + st.X[right], 2 * st.X[2]);
        for (auto [l, r] : {std::pair{st.Hw[left], st.Hw[right]}, {w.Qv[left], w.Qv[right]},
                            {w.Gqi[left], w.Gqi[right]}, {w.Gqo[left], w.Gqo[right]},
                            {w.Gti[left], w.Gti[right]}, {w.Gd[left], w.Gd[right]},
                            {w.Dw[left], w.Dw[right]}}) {
            EXPECT_NEAR(l, r, 1e-9 * (std::fabs(l) + 1));
        }
    }
    EXPECT_GT(std::fabs(st.Hw[1] - st.Hw[7]), 1e-3); // the rows differ: the test is not trivial
}

TEST(TimeLoop, OutputYearsFollowTheTimeStep)
{
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        st.NrOfYears = 10;
        st.TimeStep = 3;
    });
    run.Initial();
    ASSERT_TRUE(run.Main());
    std::set<int> years;
    for (const TOutputBlock& b : ParseOutput(run.OutputText()))
        years.insert(b.Year);
    EXPECT_EQ(years, (std::set<int>{0, 1, 3, 6, 9}));
    EXPECT_EQ(run.Data.CurrentYear, 0); // a completed run leaves no year behind
}

TEST(TimeLoop, StepsFollowTheDurationsAndNoWaterIsLostBetweenThem)
{
    TModelState st;
    st.NrOfSeasons = 4;
    st.Ts = {0, 6, 3, 1.55, 1.45};
    EXPECT_EQ(StepsInSeason(st, 1), 180);
    EXPECT_EQ(StepsInSeason(st, 2), 90);
    EXPECT_EQ(StepsInSeason(st, 3), 47);
    EXPECT_EQ(StepsInSeason(st, 4), 44);

    // Durations that are no whole months: the daily rates over the steps run
    // give back the season's amounts.
    TModelRun run(Grid3x3Text(), [](TModelState& s) {
        Years(s, 1);
        s.Ts[1] = 1.55;
        s.Ts[2] = 10.45;
        for (int season = 1; season <= 2; ++season) {
            s.Gw[season][5] = 0.31;
            s.Fw[season][5] = 0;
        }
        s.Qout[5] = 0.36;
    });
    run.Initial();
    const std::vector<double> qout = run.State.Qout;
    ASSERT_TRUE(run.Main());
    EXPECT_NEAR(run.State.Sums[5].Gw, 0.31, 1e-12);
    for (int p = 1; p <= run.State.NrOfIntPoly; ++p)
        EXPECT_DOUBLE_EQ(run.State.Qout[p], qout[p]); // back in m/year
}

TEST(TimeLoop, YearZeroRecordsAreSeasonAmountsLikeEveryOtherYear)
{
    // A drained grid: the drain discharge of the initial water table, a daily
    // rate by nature, over the 180 days of the season; the irrigation
    // indicators computed as in any written season.
    TModelRun run(Grid3x3Text(), [](TModelState& st) {
        Years(st, 1);
        for (int p = 1; p <= st.NrOfIntPoly; ++p) {
            Drained(st, p);
            st.Dd[p] = 2.5;   // half a metre below the initial water table
        }
    });
    const TModelState& st = run.State;
    const double h = st.Dd[5] - (st.SL[5] - st.Hw[5]);
    const double daily = st.QH1[5] * h + st.QH2[5] * h * h;
    run.Initial();
    ASSERT_TRUE(run.Main());
    std::vector<TOutputBlock> blocks = ParseOutput(run.OutputText());
    const TOutputBlock& zero = blocks[4];   // year 0, season 1, node 5
    ASSERT_EQ(zero.Year, 0);
    ASSERT_EQ(zero.Node, 5);
    EXPECT_NEAR(zero["Gd"], 180 * daily, 0.005 * 180 * daily);
    ExpectPrintedSum(zero["Gd"], {zero["Ga"], zero["Gb"]}, "Gd = Ga + Gb");
    EXPECT_GT(zero["FfA"], 0);
    EXPECT_GT(zero["JsA"], 0);
    EXPECT_LE(zero["JsA"], 1);
    const TOutputBlock& first = blocks[18 + 4]; // year 1, season 1, node 5
    ASSERT_EQ(first.Year, 1);
    EXPECT_NEAR(first["Gd"], zero["Gd"], 0.5 * zero["Gd"]); // same unit, same order
}
