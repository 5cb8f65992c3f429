// varnelux-calc --check, run as a program from a fresh start folder: what it
// prints, where "error.lst" goes and what it tells the shell.
#ifdef VARNELUX_CALC

#include "model/datatest/UDataTest.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/InputFixture.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace varnelux::testing {
namespace {

// Runs varnelux-calc --check in a fresh temporary start folder and checks the exit status, stdout,
// stderr and error.lst. A clean fixture gives status 0, one line and no list left behind. An input
// with two errors gives status 1, with the problems printed and listed in the start folder.
// Unusable argument lists give status 2 and one stderr line.
TEST(CheckCommand, CleanInputExitsZero)
{
    TTempFolder start;
    WriteText(start / "clean.inp", TInputFixture().Text());
    TProgramRun run = RunCalc(start, "--check clean.inp");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, std::vector<std::string>{"No errors found in " + (start / "clean.inp").string()});
    EXPECT_TRUE(run.Err.empty());
    EXPECT_FALSE(std::filesystem::exists(start / ErrorListName));   // two lines only: removed
}

TEST(CheckCommand, InputErrorsArePrintedAndListedInTheStartFolder)
{
    TTempFolder start;
    std::filesystem::create_directory(start / "data");
    TInputFixture fixture;
    // Zeroing Flr and Dc gives two problems, each naming its node and input line.
    fixture.Set("Flr", 0);
    fixture.Set("Dc", 0);
    WriteText(start / "data" / "broken.inp", fixture.Text());
    TProgramRun run = RunCalc(start, "--check data/broken.inp");
    const std::vector<std::string> problems = {
        " The leaching efficiency Flr of the root zone must be >0 (node 1, line 32)",
        " The critical depth Dc of the water table must be >0 (node 1, line 89)",
    };
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, problems);
    std::vector<std::string> list = Lines(ReadText(start / ErrorListName));
    // The list holds the header with the full input path, a second line that is not checked, then
    // the two problems in the order they were printed.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], std::string(ErrorListHeader) + (start / "data" / "broken.inp").string());
    EXPECT_EQ(std::vector<std::string>(list.begin() + 2, list.end()), problems);
    // The list is written to the start folder, not beside the input in data/.
    EXPECT_FALSE(std::filesystem::exists(start / "data" / ErrorListName));
}

TEST(CheckCommand, UnusableCommandLinesExitTwoWithOneLine)
{
    TTempFolder start;
    // The cases are no arguments at all, --check without a file, an unknown option, two input
    // files, and --output-dir without a folder.
    for (const char* arguments : {"", "--check", "--frobnicate x.inp", "--check a.inp b.inp",
                                  "--check --output-dir"}) {
        SCOPED_TRACE(arguments);
        TProgramRun run = RunCalc(start, arguments);
        EXPECT_EQ(run.Status, 2);
        ASSERT_EQ(run.Err.size(), 1u);
        EXPECT_NE(run.Err[0].find("(see varnelux-calc --help)"), std::string::npos) << run.Err[0];
        EXPECT_TRUE(run.Out.empty());
    }
}

} // namespace
} // namespace varnelux::testing

#endif
