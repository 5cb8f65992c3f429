// varnelux-calc FILE.inp, run as a program from a fresh start folder: the
// result files, "error.lst", what it prints and what it tells the shell.
#ifdef VARNELUX_CALC

#include "model/UDataTest.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>

namespace varnelux::testing {
namespace {

struct TCalcRun {
    int Status = -1;
    std::vector<std::string> Out, Err;
    bool Prints(const std::string& line) const { return std::find(Out.begin(), Out.end(), line) != Out.end(); }
};

TCalcRun Calc(const TTempFolder& start, const std::string& arguments)
{
    const std::string command = "cd '" + start.Path().string() + "' && '" VARNELUX_CALC "' " + arguments
                                + " </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    TCalcRun run;
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = Lines(ReadText(start / "out.txt"));
    run.Err = Lines(ReadText(start / "err.txt"));
    return run;
}

std::string Grid()
{
    return ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests/fixtures/grid3x3.inp");
}

// The grid with conductivities far too large for polygons of one hectare.
std::string UnstableGrid()
{
    std::string text = Grid();
    for (size_t at = text.find("   2.000  -1.000"); at != std::string::npos; at = text.find("   2.000  -1.000", at))
        text.replace(at, 16, "   9000.000  -1.000");
    return text;
}

bool NoTemporaryFiles(const std::filesystem::path& folder)
{
    return RunLeftovers(folder).empty();
}

} // namespace

TEST(RunCommand, ACompletedRunPutsTheResultsBesideTheInput)
{
    TTempFolder start;
    std::filesystem::create_directory(start / "data");
    WriteText(start / "data" / "grid.inp", Grid());
    const TCalcRun run = Calc(start, "data/grid.inp");
    EXPECT_EQ(run.Status, 0);
    const std::filesystem::path out = start / "data" / "grid.out";
    for (const char* extension : {".out", ".frq", ".gwt"})
        EXPECT_TRUE(std::filesystem::exists(start / "data" / ("grid" + std::string(extension)))) << extension;
    EXPECT_TRUE(NoTemporaryFiles(start / "data"));
    EXPECT_FALSE(std::filesystem::exists(start / ErrorListName));
    EXPECT_TRUE(run.Prints("The calculations are completed. The results can be seen in the output file: grid.out"));
    EXPECT_TRUE(run.Prints("Output file: " + out.string()));
    auto table = std::find(run.Out.begin(), run.Out.end(), " Last written season: year   10, season   2");
    ASSERT_NE(table, run.Out.end());
    ASSERT_EQ(run.Out.end() - table, 11);   // the line, the heading, nine polygons
    EXPECT_EQ(table[1], "  Node         Dw         Gd        CrA        Cqf");
    EXPECT_EQ(table[2].substr(0, 5), "    1");
    EXPECT_EQ(table[2].substr(17, 10), "      -   ");   // undrained: no Gd
    EXPECT_TRUE(run.Err.empty()) << run.Err.front();   // not a terminal: no wait texts
}

TEST(RunCommand, InputErrorsArePrintedAndNothingIsCalculated)
{
    TTempFolder start;
    std::string text = Grid();
    text.replace(text.find("6.0    6.0"), 10, "6.0    5.0");
    WriteText(start / "grid.inp", text);
    const TCalcRun run = Calc(start, "grid.inp");
    EXPECT_EQ(run.Status, 1);
    ASSERT_GE(run.Out.size(), 5u);
    EXPECT_EQ(run.Out[0], ErrorListHeader + (start / "grid.inp").string());
    EXPECT_EQ(run.Out[run.Out.size() - 2], " CALCULATIONS COULD NOT BE DONE");
    EXPECT_EQ(run.Out.back(), " Please correct the input");
    EXPECT_TRUE(std::filesystem::exists(start / ErrorListName));
    EXPECT_FALSE(std::filesystem::exists(start / "grid.out"));
    EXPECT_TRUE(NoTemporaryFiles(start.Path()));
}

TEST(RunCommand, ARunTimeErrorKeepsTheResultsOfTheRunBefore)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    ASSERT_EQ(Calc(start, "--quiet grid.inp").Status, 0);
    const std::string earlier = ReadText(start / "grid.out");
    WriteText(start / "grid.inp", UnstableGrid());
    const TCalcRun run = Calc(start, "grid.inp");
    EXPECT_EQ(run.Status, 1);
    ASSERT_GE(run.Out.size(), 3u);
    EXPECT_EQ(run.Out[2].rfind(" The calculation became unstable in year 1, season 1, node 1: the water table moved by", 0), 0u)
        << run.Out[2];
    EXPECT_EQ(ReadText(start / "grid.out"), earlier);
    EXPECT_TRUE(NoTemporaryFiles(start.Path()));
}

TEST(RunCommand, UsageAndFileErrorsExitTwoWithOneLine)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    struct Case { const char* arguments; const char* line; };
    const Case cases[] = {
        {"", "varnelux-calc: no input file given (see varnelux-calc --help)"},
        {"grid.inp other.inp", "varnelux-calc: give one input file only (see varnelux-calc --help)"},
        {"--yes --no grid.inp", "varnelux-calc: give --yes or --no, not both (see varnelux-calc --help)"},
        {"--fast grid.inp", "varnelux-calc: unknown option --fast (see varnelux-calc --help)"},
        {"missing.inp", "varnelux-calc: the input file missing.inp cannot be read."},
    };
    for (const Case& c : cases) {
        const TCalcRun run = Calc(start, c.arguments);
        EXPECT_EQ(run.Status, 2) << c.arguments;
        EXPECT_EQ(run.Err, std::vector<std::string>{c.line}) << c.arguments;
        EXPECT_TRUE(run.Out.empty()) << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(start / "grid.out"));
}

} // namespace varnelux::testing

#endif
