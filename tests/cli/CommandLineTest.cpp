// What every command of the command-line programs has in common: --help, the
// one message for an input file that cannot be used, and --output-dir.
#ifdef VARNELUX_CALC

#include "model/datatest/UDataTest.h"
#include "tests/cli/CalcFixtures.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/InputFixture.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace varnelux::testing {
namespace {

// Runs the command-line programs from temporary start folders and checks what their commands
// share. Help prints a usage line and examples and exits 0. An unreadable input file gives one
// identical stderr line and status 2 in every command. --output-dir receives the result files and
// the error list, and a folder that cannot be made ends the program with status 2 before any run.
TEST(CommandLine, HelpOfEveryProgramShowsUsageAndExamplesAndExitsZero)
{
    TTempFolder start;
    for (const char* program : {VARNELUX_CALC, MAKE_GRID_DATASET})
        for (const char* option : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(program) + " " + option);
            const TProgramRun run = RunProgram(program, start, option);
            EXPECT_EQ(run.Status, 0);
            ASSERT_FALSE(run.Out.empty());
            // rfind with a start position of 0 tests only whether the line begins with "Usage: ".
            EXPECT_EQ(run.Out[0].rfind("Usage: ", 0), 0u) << run.Out[0];
            EXPECT_TRUE(run.Prints("Examples:"));
            EXPECT_TRUE(run.Err.empty());
        }
}

TEST(CommandLine, AnInputFileThatCannotBeReadGetsTheSameMessageInEveryCommand)
{
    TTempFolder start;
    // A directory named like an input file produces the "Is a directory" reason.
    std::filesystem::create_directory(start / "folder.inp");
    struct TCase { const char* File; const char* Reason; };
    for (const TCase& file : {TCase{"absent.inp", "No such file or directory"},
                              TCase{"folder.inp", "Is a directory"},
                              TCase{"nowhere/plot.inp", "No such file or directory"}})
        for (const std::string command : {"", "--check ", "--output-dir out "}) {
            SCOPED_TRACE(command + file.File);
            const TProgramRun run = RunCalc(start, command + file.File);
            EXPECT_EQ(run.Status, 2);
            EXPECT_EQ(run.Err, std::vector<std::string>{"varnelux-calc: the input file " +
                                                        std::string(file.File) + " cannot be read: " +
                                                        file.Reason});
            EXPECT_TRUE(run.Out.empty());
        }
}

// The results (the balance among them) and the error list go to the folder
// given, made with its parents where missing; nothing is written beside the
// input.
TEST(CommandLine, OutputDirTakesTheResultFilesAndTheErrorList)
{
    TTempFolder start;
    std::filesystem::create_directory(start / "data");
    WriteText(start / "data" / "grid.inp", Grid());
    const TProgramRun run = RunCalc(start, "--balance --output-dir results/first data/grid.inp");
    ASSERT_EQ(run.Status, 0) << ReadText(start / "err.txt");
    EXPECT_TRUE(run.Prints("Balance file: " + (start / "results" / "first" / "grid.bal.csv").string()));
    // Each result file is named after the input's base name, grid. It must exist under
    // results/first, which the run creates together with its parent, and must not exist beside the
    // input.
    for (const char* name : {"grid.out", "grid.frq", "grid.gwt", "grid.bal.csv"}) {
        EXPECT_TRUE(std::filesystem::exists(start / "results" / "first" / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(start / "data" / name)) << name;
    }
    EXPECT_TRUE(run.Prints("Result files in " + (start / "results" / "first").string() + ":"));

    TInputFixture broken;
    broken.Set("Flr", 0);
    WriteText(start / "data" / "broken.inp", broken.Text());
    for (const std::string command : {"", "--check "}) {
        SCOPED_TRACE(command);
        // The folder is removed before each pass, so the existence check below sees only this
        // run's list.
        std::filesystem::remove_all(start / "lists");
        // This also covers the --output-dir=FOLDER spelling. Status 1 marks input errors in both
        // the plain and the --check run.
        EXPECT_EQ(RunCalc(start, command + "--output-dir=lists data/broken.inp").Status, 1);
        EXPECT_TRUE(std::filesystem::exists(start / "lists" / ErrorListName));
        EXPECT_FALSE(std::filesystem::exists(start / ErrorListName));
        EXPECT_FALSE(std::filesystem::exists(start / "data" / ErrorListName));
    }
}

TEST(CommandLine, AnOutputDirThatCannotBeMadeEndsBeforeTheRun)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    // A plain file named taken blocks both making taken as a folder and making taken/below inside
    // it.
    WriteText(start / "taken", "a file, not a folder\n");
    for (const char* folder : {"taken", "taken/below"}) {
        SCOPED_TRACE(folder);
        const TProgramRun run = RunCalc(start, std::string("--output-dir ") + folder + " grid.inp");
        EXPECT_EQ(run.Status, 2);
        ASSERT_EQ(run.Err.size(), 1u);
        // Only the start of the message is compared, so the reason after "cannot be" is left
        // unchecked.
        EXPECT_EQ(run.Err[0].rfind("varnelux-calc: the folder " + std::string(folder) + " cannot be", 0), 0u)
            << run.Err[0];
        // A missing grid.out shows that the program stopped before the run.
        EXPECT_FALSE(std::filesystem::exists(start / "grid.out"));
    }
}

} // namespace
} // namespace varnelux::testing

#endif
