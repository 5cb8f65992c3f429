// The guards of a calculation run that keep runs sharing a folder, or a
// process, from spoiling each other's results: the lock per data set, the
// refusal of an input that is one of its own result files, the verdict taken
// from the run's own test, and counts that stop a run before it starts.
#include "model/runs/RunCalculation.h"
#include "model/runs/RunLock.h"

#include "model/datatest/UDataTest.h"
#include "tests/model/ModelRun.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/InputFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

struct TRunIn {
    TDataMod Data;
    TModelState State;

    TRunIn(const std::filesystem::path& folder, const std::string& name)
    {
        Data.StartFolder = Data.DataFolder = folder;
        Data.SaveFileName = Data.InputFileName = Data.RunInputFile = (folder / name).string();
    }
    TRunOutcome Run() { return RunCalculation(Data, State); }
};

// The 3 × 3 grid with a total porosity that no soil has.
std::string BrokenGrid()
{
    std::string text = Grid3x3Text();
    const size_t at = text.find("0.400", text.find("-1.0000"));   // the first Ptr after the Kvert line
    return text.replace(at, 5, "7.480");
}

} // namespace

TEST(RunGuards, ASecondRunOfTheSameInputIsRefusedAndTouchesNothing)
{
    TTempFolder folder;
    WriteText(folder / "grid.inp", Grid3x3Text());
    WriteText(folder / "grid.out", "an earlier run\n");
    TRunLock first;
    ASSERT_TRUE(first.Acquire(folder / "grid.inp"));
    EXPECT_TRUE(std::filesystem::exists(RunLockFile(folder / "grid.inp")));

    TRunIn second(folder.Path(), "grid.inp");
    const TRunOutcome refused = second.Run();
    EXPECT_EQ(refused.Result, TRunResult::FileError);
    ASSERT_EQ(refused.ErrorLines.size(), 1u);
    EXPECT_NE(refused.ErrorLines[0].find("Another run of " + (folder / "grid.inp").string() + " is in progress"),
              std::string::npos) << refused.ErrorLines[0];
    EXPECT_EQ(ReadText(folder / "grid.out"), "an earlier run\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "grid.frq"));
    EXPECT_FALSE(std::filesystem::exists(folder / ErrorListName));

    // Another data set in the same folder is not held up; nor is the same one
    // once the lock is let go, which also removes the lock file.
    WriteText(folder / "other.inp", Grid3x3Text());
    EXPECT_EQ(TRunIn(folder.Path(), "other.inp").Run().Result, TRunResult::Completed);
    first.Release();
    EXPECT_FALSE(std::filesystem::exists(RunLockFile(folder / "grid.inp")));
    EXPECT_EQ(second.Run().Result, TRunResult::Completed);
    EXPECT_NE(ReadText(folder / "grid.out"), "an earlier run\n");
    EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
}

// A run that dies keeps its lock only as long as it lives: the kernel lets
// go of it, and the lock file it leaves blocks nobody.
TEST(RunGuards, TheLockOfADeadProcessIsFree)
{
    TTempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TRunLock lock;
        _exit(lock.Acquire(folder / "grid.inp") ? 0 : 1);   // dies holding it, without clean-up
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "grid.lock"));
    TRunLock lock;
    EXPECT_TRUE(lock.Acquire(folder / "grid.inp"));
    TRunLock again;   // within one process, a second holder is refused as well
    EXPECT_FALSE(again.Acquire(folder / "grid.inp"));
}

TEST(RunGuards, AnInputNamedLikeItsOwnResultsIsNotRun)
{
    for (const char* extension : {".out", ".frq", ".gwt", ".frs"}) {
        SCOPED_TRACE(extension);
        TTempFolder folder;
        const std::string name = std::string("grid") + extension;
        WriteText(folder / name, Grid3x3Text());
        const TRunOutcome outcome = TRunIn(folder.Path(), name).Run();
        EXPECT_EQ(outcome.Result, TRunResult::FileError);
        ASSERT_EQ(outcome.ErrorLines.size(), 1u);
        EXPECT_NE(outcome.ErrorLines[0].find("which is the input file itself"), std::string::npos);
        EXPECT_EQ(ReadText(folder / name), Grid3x3Text());
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()), 1);
    }
    // The same file under another name, through a link, is refused too.
    TTempFolder folder;
    WriteText(folder / "grid.out", Grid3x3Text());
    std::filesystem::create_symlink(folder / "grid.out", folder / "grid.inp");
    EXPECT_EQ(TRunIn(folder.Path(), "grid.inp").Run().Result, TRunResult::FileError);
    EXPECT_EQ(ReadText(folder / "grid.out"), Grid3x3Text());
}

// Years beyond what the program is for, and counts at the edge of the
// integer range, stop the run at the data test, at once.
TEST(RunGuards, CountsOutOfRangeStopTheRunBeforeItStarts)
{
    struct TCase { const char* Years; const char* Counts; const char* Expected; };
    const TCase cases[] = {
        {"100", nullptr, " The number of years Ny must be at least 1 and not more than 99"},
        {"2147483647", nullptr, " The number of years Ny must be at least 1 and not more than 99"},
        {"0", nullptr, " The number of years Ny must be at least 1 and not more than 99"},
        {"10", "-2 2147483647 2147483647", " The total number of nodes must be the number of internal plus external nodes"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Years) + (c.Counts ? c.Counts : ""));
        TTempFolder folder;
        std::string text = Grid3x3Text();
        text.replace(text.find("10 2 0  99"), 2, c.Years);
        if (c.Counts)
            text.replace(text.find("21 9 12"), 7, c.Counts);
        WriteText(folder / "grid.inp", text);
        TRunIn run(folder.Path(), "grid.inp");
        std::vector<int> progress;
        run.Data.FrontEnd.Progress = [&](int position) { progress.push_back(position); };
        const TRunOutcome outcome = run.Run();
        EXPECT_EQ(outcome.Result, TRunResult::InputErrors);
        // The rule's wording, then where the value stands.
        EXPECT_NE(std::find_if(outcome.ErrorLines.begin(), outcome.ErrorLines.end(),
                               [&](const std::string& line) { return line.rfind(c.Expected, 0) == 0; }),
                  outcome.ErrorLines.end());
        EXPECT_TRUE(progress.empty());
        EXPECT_FALSE(std::filesystem::exists(folder / "grid.out"));
    }
}

// Runs of one process in threads, as a batch of scenarios runs them: each
// decides on its own test, whatever the other wrote into the shared
// "error.lst" meanwhile.
TEST(RunGuards, RunsInThreadsSharingAFolderKeepTheirOwnVerdicts)
{
    TTempFolder folder;
    WriteText(folder / "sound.inp", Grid3x3Text());
    WriteText(folder / "broken.inp", BrokenGrid());
    for (int round = 0; round < 5; ++round) {
        TRunIn sound(folder.Path(), "sound.inp"), broken(folder.Path(), "broken.inp");
        TRunOutcome soundOutcome, brokenOutcome;
        std::thread a([&] { soundOutcome = sound.Run(); });
        std::thread b([&] { brokenOutcome = broken.Run(); });
        a.join();
        b.join();
        EXPECT_EQ(soundOutcome.Result, TRunResult::Completed);
        ASSERT_EQ(brokenOutcome.Result, TRunResult::InputErrors);
        EXPECT_EQ(brokenOutcome.ErrorLines.back(), " The total porosity must be >0 and <1 (node 1, line 33)");
        EXPECT_FALSE(std::filesystem::exists(folder / "broken.out"));
    }
    EXPECT_EQ(Lines(ReadText(folder / ErrorListName)).back(), " The total porosity must be >0 and <1 (node 1, line 33)");
    EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
}
