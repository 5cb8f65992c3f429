// varnelux-calc on a data set with annual input changes (Ky = 1): the whole
// series from the command line without a terminal and without questions,
// the year files that change a year's input, and a series stopped by
// --until-year and taken up again as the program says.
#ifdef VARNELUX_CALC

#include "tests/model/OutputParse.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace varnelux::testing {
namespace {

// The 3 × 3 grid as a series of 3 years with annual input changes.
std::string SeriesGrid()
{
    std::string text = ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests/fixtures/grid3x3.inp");
    const size_t line3 = text.find("10 2 0  99");
    EXPECT_NE(line3, std::string::npos);
    return text.replace(line3, 10, "3 2 1  99");
}

// The series' input with irrigation water of 5 dS/m instead of 1 in season 1:
// the canal losses of season 2 (0.05) are followed by the salinity line.
std::string SalineIrrigation(std::string text)
{
    auto repeated = [](const std::string& value) {
        std::string line;
        for (int p = 0; p < 9; ++p)
            line += value + "  ";
        return line + "\n";
    };
    const std::string from = repeated("0.050") + repeated("1.000");
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    return text.replace(at, from.size(), repeated("0.050") + repeated("5.000"));
}

// Season 1's irrigation-water salinity Ci of the first polygon, by year.
std::map<int, double> IrrigationSalinity(const std::filesystem::path& outputFile)
{
    std::map<int, double> ci;
    for (const TOutputBlock& block : ParseOutput(ReadText(outputFile)))
        if (block.Season == 1 && block.Node == 1 && block.Year > 0)
            ci[block.Year] = block["Ci"];
    return ci;
}

TEST(SeriesCommand, RunsTheWholeSeriesWithoutATerminalOrQuestions)
{
    TTempFolder start;
    WriteText(start / "plot.inp", SeriesGrid());
    const TProgramRun run = RunCalc(start, "plot.inp");
    ASSERT_EQ(run.Status, 0) << ReadText(start / "err.txt");
    EXPECT_TRUE(run.Prints("Year 1 of the series is computed; year 2 reads plot.inp."));
    EXPECT_TRUE(run.Prints("Year 2 of the series is computed; year 3 reads plot.inp."));
    EXPECT_EQ(run.CountStarting("The calculations are completed."), 1u);
    for (const std::string& line : run.Out) {
        EXPECT_EQ(line.find("tab sheet"), std::string::npos) << line;   // the window's wording
        EXPECT_EQ(line.find("Do you wish"), std::string::npos) << line;
    }
    const auto results = Lines(ReadText(start / "plot.out"));
    for (const char* year : {"  YEAR:      0", "  YEAR:      1", "  YEAR:      2", "  YEAR:      3"})
        EXPECT_EQ(std::count_if(results.begin(), results.end(),
                                [&](const std::string& l) { return l.rfind(year, 0) == 0; }),
                  18)
            << year;   // 9 polygons, 2 seasons
    EXPECT_EQ(IrrigationSalinity(start / "plot.out"), (std::map<int, double>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST(SeriesCommand, AYearFileChangesItsYearAndTheYearsAfter)
{
    TTempFolder start;
    WriteText(start / "plot.inp", SeriesGrid());
    WriteText(start / "plot2.inp", SalineIrrigation(SeriesGrid()));
    const TProgramRun run = RunCalc(start, "plot.inp");
    ASSERT_EQ(run.Status, 0) << ReadText(start / "err.txt");
    EXPECT_TRUE(run.Prints("Year 1 of the series is computed; year 2 reads plot2.inp."));
    EXPECT_TRUE(run.Prints("Year 2 of the series is computed; year 3 reads plot2.inp."));
    EXPECT_EQ(IrrigationSalinity(start / "plot.out"), (std::map<int, double>{{1, 1}, {2, 5}, {3, 5}}));
}

// Stopped after year 1, the series is taken up by following the printed
// steps; the years computed again give the same results.
TEST(SeriesCommand, UntilYearStopsAndSaysHowToGoOn)
{
    TTempFolder start;
    WriteText(start / "plot.inp", SeriesGrid());
    const TProgramRun first = RunCalc(start, "--until-year 1 plot.inp");
    ASSERT_EQ(first.Status, 0) << ReadText(start / "err.txt");
    EXPECT_EQ(first.CountStarting("The calculations for the time series are discontinued."), 1u);
    EXPECT_EQ(first.CountStarting("The calculations are completed."), 0u);
    EXPECT_TRUE(first.Prints("The series stopped after year 1. To go on:"));
    EXPECT_EQ(first.CountStarting("  1. Save the input of year 2 as " + (start / "plot2.inp").string()), 1u);
    EXPECT_TRUE(first.Prints("  2. Run the series again: varnelux-calc --until-year 2 plot.inp"));
    EXPECT_EQ(IrrigationSalinity(start / "plot.out"), (std::map<int, double>{{1, 1}}));
    const std::vector<TOutputBlock> year1 = ParseOutput(ReadText(start / "plot.out"));

    WriteText(start / "plot2.inp", SalineIrrigation(SeriesGrid()));
    const TProgramRun second = RunCalc(start, "--until-year 2 plot.inp");
    ASSERT_EQ(second.Status, 0) << ReadText(start / "err.txt");
    EXPECT_TRUE(second.Prints("The series stopped after year 2. To go on:"));
    const std::vector<TOutputBlock> both = ParseOutput(ReadText(start / "plot.out"));
    ASSERT_GT(both.size(), year1.size());
    for (size_t b = 0; b < year1.size(); ++b)
        EXPECT_EQ(both[b].Lines, year1[b].Lines) << "block " << b;
    EXPECT_EQ(IrrigationSalinity(start / "plot.out"), (std::map<int, double>{{1, 1}, {2, 5}}));
}

} // namespace
} // namespace varnelux::testing

#endif
