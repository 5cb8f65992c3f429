// varnelux-calc started several times at once in one folder, interrupted, or
// pointed at what is no input file: every verdict is the run's own, every
// result file that is in place is whole, every refused run says why, and an
// interrupted run leaves nothing behind.
#ifdef VARNELUX_CALC

#include "data/GridDataset.h"
#include "model/datatest/UDataTest.h"
#include "tests/cli/CalcFixtures.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

extern char** environ;

namespace varnelux::testing {
namespace {

// One varnelux-calc started in `folder`, its output in NAME.stdout and
// NAME.stderr there; `limits` are shell ulimit options.
struct TCalcProcess {
    pid_t Pid = -1;
    std::filesystem::path Folder;
    std::string Name;

    TCalcProcess(const std::filesystem::path& folder, const std::string& name, const std::string& arguments,
                 const std::string& limits = "")
        : Folder(folder), Name(name)
    {
        const std::string script = "cd '" + folder.string() + "' && " + (limits.empty() ? "" : "ulimit " + limits + " && ")
                                   + "exec '" VARNELUX_CALC "' " + arguments + " </dev/null >" + name + ".stdout 2>" + name
                                   + ".stderr";
        const char* argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};
        if (posix_spawn(&Pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            Pid = -1;
    }
    // The exit status, or 128 + the signal that ended it.
    int Wait()
    {
        int status = 0;
        waitpid(Pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string Out() const { return ReadText(Folder / (Name + ".stdout")); }
    std::string Err() const { return ReadText(Folder / (Name + ".stderr")); }
};

std::string BrokenGrid()
{
    std::string text = Grid();
    const size_t at = text.find("0.400", text.find("-1.0000"));   // the first Ptr
    return text.replace(at, 5, "7.480");
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// Rounds of five runs started together: a sound data set twice, another sound
// one, and a broken one run and checked. The output file of a completed run
// must equal that of a run alone; a run refused for the lock must say so.
TEST(ConcurrentRuns, EveryVerdictIsTheRunsOwnAndEveryResultWhole)
{
    TTempFolder folder;
    WriteText(folder / "a.inp", Grid());
    WriteText(folder / "b.inp", Grid());
    WriteText(folder / "broken.inp", BrokenGrid());
    TCalcProcess alone(folder.Path(), "alone", "--quiet a.inp");
    ASSERT_EQ(alone.Wait(), 0) << alone.Err();
    std::map<std::string, std::string> expected;
    for (const char* extension : {".out", ".frq", ".gwt"}) {
        expected[extension] = ReadText(folder / ("a" + std::string(extension)));
        std::filesystem::remove(folder / ("a" + std::string(extension)));
    }
    // The files of b.inp name b's files where a's name a's.
    const auto ExpectedOfB = [&folder](std::string text) {
        for (const char* extension : {".out", ".frq", ".gwt"}) {
            const std::string a = (folder / ("a" + std::string(extension))).string();
            const std::string b = (folder / ("b" + std::string(extension))).string();
            for (size_t at = text.find(a); at != std::string::npos; at = text.find(a, at + b.size()))
                text.replace(at, a.size(), b);
        }
        return text;
    };
    int refusals = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TCalcProcess a1(folder.Path(), "a1", "--quiet a.inp"), a2(folder.Path(), "a2", "--quiet a.inp"),
            b(folder.Path(), "b", "--quiet b.inp"), broken(folder.Path(), "broken", "--quiet broken.inp"),
            check(folder.Path(), "check", "--check broken.inp");
        EXPECT_EQ(b.Wait(), 0) << b.Err();
        EXPECT_EQ(broken.Wait(), 1);
        EXPECT_TRUE(Contains(broken.Out(), " The total porosity must be >0 and <1")) << broken.Out();
        EXPECT_EQ(check.Wait(), 1);
        EXPECT_TRUE(Contains(check.Out(), " The total porosity must be >0 and <1")) << check.Out();
        int completed = 0;
        for (TCalcProcess* run : {&a1, &a2}) {
            const int status = run->Wait();
            if (status == 0) {
                ++completed;
                continue;
            }
            EXPECT_EQ(status, 2) << run->Err();
            EXPECT_TRUE(Contains(run->Err(), "Another run of " + (folder / "a.inp").string() + " is in progress"))
                << run->Err();
            ++refusals;
        }
        EXPECT_GE(completed, 1);
        for (const char* extension : {".out", ".frq", ".gwt"}) {
            EXPECT_EQ(ReadText(folder / ("a" + std::string(extension))), expected.at(extension)) << extension;
            EXPECT_EQ(ReadText(folder / ("b" + std::string(extension))), ExpectedOfB(expected.at(extension)))
                << extension;
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "broken.out"));
        EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
    }
    std::cout << "[          ] second runs of a.inp refused: " << refusals << " of 8\n";
}

// Ctrl-C or a termination request during a long run: the run's temporary
// files and its lock go, the results of the run before stay, and the program
// ends as the signal ends a program.
TEST(ConcurrentRuns, AnInterruptedRunLeavesNothingBehind)
{
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        TTempFolder folder;
        WriteGridDataset(folder / "big.inp", TGridDatasetSize{14, 17, 4, 99});
        WriteText(folder / "big.out", "an earlier run\n");
        TCalcProcess run(folder.Path(), "run", "--quiet big.inp");
        // Wait until the result files are being written.
        bool writing = false;
        for (int i = 0; i < 3000 && !writing; ++i) {
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
                writing = writing || entry.path().extension() == ".part";
            if (!writing)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(writing);
        kill(run.Pid, signal);
        EXPECT_EQ(run.Wait(), 128 + signal) << run.Err();
        EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
        EXPECT_EQ(ReadText(folder / "big.out"), "an earlier run\n");
    }
}

// What is no input file is refused with a message and status 2: a device
// that never ends, and an input that needs more memory than there is.
TEST(ConcurrentRuns, WhatCannotBeReadEndsWithAMessage)
{
    TTempFolder folder;
    TCalcProcess zero(folder.Path(), "zero", "--check /dev/zero");
    EXPECT_EQ(zero.Wait(), 2);
    EXPECT_TRUE(Contains(zero.Err(), "/dev/zero is not a regular file")) << zero.Err();
    TCalcProcess runZero(folder.Path(), "runzero", "/dev/zero");
    EXPECT_EQ(runZero.Wait(), 2);
    EXPECT_FALSE(runZero.Err().empty());

#if !defined(__SANITIZE_ADDRESS__)   // the address sanitizer needs more address space than the limit
    // 120 MB of short lines, read under a limit of 100 MB of memory.
    {
        std::ofstream big(folder / "huge.inp", std::ios::binary);
        const std::string block(1 << 20, '\n');
        for (int i = 0; i < 120; ++i)
            big << block;
    }
    TCalcProcess huge(folder.Path(), "huge", "huge.inp", "-v 100000");
    EXPECT_EQ(huge.Wait(), 2) << huge.Err();
    EXPECT_TRUE(Contains(huge.Err(), "not enough memory")) << huge.Err();
    EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
#endif
}

} // namespace varnelux::testing

#endif
