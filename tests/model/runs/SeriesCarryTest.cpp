#include "model/runs/SeriesCarry.h"
#include "tests/model/season/SaltTestState.h"

#include <gtest/gtest.h>

namespace varnelux {
namespace {

// Year 1 of a series with one polygon: its input remembered, then what the
// year made of it (farmers' area, irrigation with re-use, re-use cut).
struct TSeriesYears {
    TDataMod data;
    TModelState st = testing::SaltTestState(0, 0);

    TSeriesYears()
    {
        st.AnnualMode = true;
        data.CurrentYear = 1;
        CarryOverSeriesState(data, st);
        st.A[1][1] = 0.3;
        st.IaA[1][1] = 0.009;
        st.Gu[1][1] = 0.0002;
        st.EpA0[1][1] = 0.005;
    }
    // The run of year 2: working values kept, then the year's input loaded.
    void LoadYear2(double inputIaB)
    {
        data.CurrentYear = 2;
        KeepWorkingValues(st, 2);
        st.A[1][1] = 0.4;
        st.IaA[1][1] = 0.006;
        st.IaB[1][1] = inputIaB;
        st.Gu[1][1] = 0.0;
        CarryOverSeriesState(data, st);
    }
};

TEST(SeriesCarry, UnchangedInputKeepsWhatTheYearBeforeMadeOfIt)
{
    TSeriesYears series;
    series.LoadYear2(0.004);
    const TModelState& st = series.st;
    EXPECT_EQ(st.A[1][1], 0.3);
    EXPECT_EQ(st.A0[1][1], 0.4) << "the input area";
    EXPECT_EQ(st.IaA[1][1], 0.009);
    EXPECT_EQ(st.Gu[1][1], 0.0002);
    EXPECT_EQ(st.EpA0[1][1], 0.005);
}

TEST(SeriesCarry, ChangedIrrigationIsPreparedAsInAFirstYear)
{
    TSeriesYears series;
    series.LoadYear2(0.005);   // IaB raised from 0.004
    const TModelState& st = series.st;
    // The re-used and well water of the season join the new field irrigation.
    const double reuse = st.Gu[1][1] + st.Fw[1][1] * st.Gw[1][1];
    EXPECT_NEAR(st.IaB[1][1], 0.005 + reuse * 0.3 / (0.3 + 0.3), 1e-15);
    EXPECT_NEAR(st.It[1][1], 0.3 * 0.006 + 0.3 * 0.005 + st.Lc[1][1] + reuse, 1e-15)
        << "the canal supply of the new input on the farmers' area";
    EXPECT_EQ(st.A[1][1], 0.3);
}

TEST(SeriesCarry, ARepeatedRunOfAYearKeepsTheFirstKeptValues)
{
    TSeriesYears series;
    series.data.CurrentYear = 2;
    KeepWorkingValues(series.st, 2);
    series.st.A[1][1] = 0.4;   // a data test that then failed
    KeepWorkingValues(series.st, 2);
    EXPECT_EQ(series.st.Salt.Series.A[1][1], 0.3);
}

} // namespace
} // namespace varnelux
