// varnelux-calc on a data set with annual input changes (Ky = 1): the whole
// series from the command line, its questions answered by --yes / --no.
#ifdef VARNELUX_CALC

#include "tests/support/DataTestRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>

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

int Calc(const TTempFolder& start, const std::string& arguments)
{
    const std::string command = "cd '" + start.Path().string() + "' && '" VARNELUX_CALC "' " + arguments
                                + " </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

size_t CountStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(start, 0) == 0;
    }));
}

TEST(SeriesCommand, YesRunsTheWholeSeriesIntoOneSetOfResultFiles)
{
    TTempFolder start;
    WriteText(start / "plot.inp", SeriesGrid());
    ASSERT_EQ(Calc(start, "--yes plot.inp"), 0) << ReadText(start / "err.txt");
    const auto out = Lines(ReadText(start / "out.txt"));
    EXPECT_EQ(CountStarting(out, "By setting the yearly calculation index Ky equal to 1"), 2u);
    EXPECT_EQ(CountStarting(out, "The calculations are completed."), 1u);
    const auto results = Lines(ReadText(start / "plot.out"));
    for (const char* year : {"  YEAR:      0", "  YEAR:      1", "  YEAR:      2", "  YEAR:      3"})
        EXPECT_EQ(CountStarting(results, year), 18u) << year;   // 9 polygons, 2 seasons
    EXPECT_EQ(CountStarting(Lines(ReadText(start / "plot.frq")), "  YEAR:     3"), 2u);
}

TEST(SeriesCommand, NoEndsTheSeriesAfterItsFirstYear)
{
    TTempFolder start;
    WriteText(start / "plot.inp", SeriesGrid());
    ASSERT_EQ(Calc(start, "--no plot.inp"), 0) << ReadText(start / "err.txt");
    const auto out = Lines(ReadText(start / "out.txt"));
    EXPECT_EQ(CountStarting(out, "The calculations for the time series are discontinued."), 1u);
    EXPECT_EQ(CountStarting(out, "The calculations are completed."), 0u);
    const auto results = Lines(ReadText(start / "plot.out"));
    EXPECT_EQ(CountStarting(results, "  YEAR:      1"), 18u);
    EXPECT_EQ(CountStarting(results, "  YEAR:      2"), 0u);
}

} // namespace
} // namespace varnelux::testing

#endif
