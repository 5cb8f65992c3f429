// varnelux-calc --check, run as a program from a fresh start folder: what it
// prints, where "error.lst" goes and what it tells the shell.
#ifdef VARNELUX_CALC

#include "model/UDataTest.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/InputFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace varnelux::testing {
namespace {

struct TProgramRun {
    int Status = -1;
    std::vector<std::string> Out, Err;
};

// Runs varnelux-calc with `arguments` (already quoted for the shell) with
// `startFolder` as the current folder.
TProgramRun RunCalc(const TTempFolder& startFolder, const std::string& arguments)
{
    const std::string command = "cd '" + startFolder.Path().string() + "' && '" VARNELUX_CALC "' " +
                                arguments + " >out.txt 2>err.txt";
    TProgramRun run;
    int status = std::system(command.c_str());
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = Lines(ReadText(startFolder / "out.txt"));
    run.Err = Lines(ReadText(startFolder / "err.txt"));
    return run;
}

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
    fixture.Set("Flr", 0);
    fixture.Set("Dc", 0);
    WriteText(start / "data" / "broken.inp", fixture.Text());
    TProgramRun run = RunCalc(start, "--check data/broken.inp");
    const std::vector<std::string> problems = {
        " The leaching efficiency Flr of the root zone must be >0",
        " The critical depth Dc of the water water table must be >0",
    };
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, problems);
    std::vector<std::string> list = Lines(ReadText(start / ErrorListName));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], std::string(ErrorListHeader) + (start / "data" / "broken.inp").string());
    EXPECT_EQ(std::vector<std::string>(list.begin() + 2, list.end()), problems);
    EXPECT_FALSE(std::filesystem::exists(start / "data" / ErrorListName));
}

TEST(CheckCommand, UnusableFilesAndCommandLinesExitTwoWithOneLine)
{
    TTempFolder start;
    std::filesystem::create_directory(start / "folder.inp");
    for (const char* arguments : {"--check absent.inp", "--check folder.inp", "", "--check",
                                  "--frobnicate x.inp", "x.inp", "--check a.inp b.inp"}) {
        SCOPED_TRACE(arguments);
        TProgramRun run = RunCalc(start, arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err.size(), 1u);
        EXPECT_TRUE(run.Out.empty());
    }
    EXPECT_EQ(RunCalc(start, "--check absent.inp").Err,
              std::vector<std::string>{"varnelux-calc: absent.inp: no such file"});
}

TEST(CheckCommand, HelpDescribesTheCheck)
{
    TTempFolder start;
    TProgramRun run = RunCalc(start, "--help");
    EXPECT_EQ(run.Status, 0);
    ASSERT_FALSE(run.Out.empty());
    EXPECT_EQ(run.Out[0], "Usage: varnelux-calc --check FILE.inp");
}

} // namespace
} // namespace varnelux::testing

#endif
