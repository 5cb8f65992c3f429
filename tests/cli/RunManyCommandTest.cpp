// varnelux-calc -j N with several input files: independent runs at the same
// time that give what runs one after another give, share no file, and keep
// a failed run's errors beside its input.
#ifdef VARNELUX_CALC

#include "tests/cli/CalcFixtures.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace varnelux::testing {
namespace {

namespace fs = std::filesystem;

// The grid over `years` years: four data sets that differ in their length.
std::string GridOver(int years)
{
    // Replaces the first ten characters "10 2 0  99" so that the run covers `years` years;
    // GridOver(3) puts "3 2 0  99" there, and the line simply becomes shorter.
    std::string text = Grid();
    text.replace(text.find("10 2 0  99"), 10, std::to_string(years) + " 2 0  99");
    return text;
}

// Maps each file name to its text, leaving out inputs; std::map keeps the names sorted, so two
// results compare equal only when the same files hold the same text.
std::map<std::string, std::string> ResultsIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() != ".inp")
            files[entry.path().filename().string()] = ReadText(entry.path());
    return files;
}

// Every entry name, including folders and input files.
std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST(RunManyCommand, ConcurrentRunsGiveWhatRunsOneAfterAnotherGive)
{
    TTempFolder start;
    fs::create_directory(start / "data");
    const char* const names[] = {"a", "b", "c", "d"};
    // a to d run 3 to 6 years, so runs made at the same time differ in length and finish at
    // different moments.
    for (int i = 0; i < 4; ++i)
        WriteText(start / "data" / (std::string(names[i]) + ".inp"), GridOver(3 + i));
    // The reference results come from one run at a time.
    for (const char* name : names)
        ASSERT_EQ(RunCalc(start, std::string("--quiet data/") + name + ".inp").Status, 0) << name;
    const auto sequential = ResultsIn(start / "data");
    // Four inputs times three result files each gives 12.
    ASSERT_EQ(sequential.size(), 12u);   // .out, .frq, .gwt of each
    // Removed so the concurrent runs have to write every file anew.
    for (const auto& [name, text] : sequential)
        fs::remove(start / "data" / name);

    // Four inputs, at most two running at once.
    const TProgramRun run = RunCalc(start, "-j 2 data/a.inp data/b.inp data/c.inp data/d.inp");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(ResultsIn(start / "data"), sequential);
    // The start folder holds only what the test itself made.
    EXPECT_EQ(NamesIn(start.Path()), (std::set<std::string>{"data", "out.txt", "err.txt"}));
    // One line is printed for each input.
    ASSERT_EQ(run.Out.size(), 4u);
    for (const char* name : names) {
        const std::string input = (start / "data" / (std::string(name) + ".inp")).string();
        const std::string output = (start / "data" / (std::string(name) + ".out")).string();
        EXPECT_TRUE(run.Prints(input + ": ok, results in " + output)) << name;
    }
}

TEST(RunManyCommand, AFailedRunIsReportedAndTheOthersComplete)
{
    TTempFolder start;
    std::string wrongSeasons = Grid();
    // The four leading spaces narrow the match to the occurrence that has them in front of it.
    wrongSeasons.replace(wrongSeasons.find("    6.0    6.0"), 14, "    6.0    5.0");
    WriteText(start / "good.inp", Grid());
    WriteText(start / "wrong.inp", wrongSeasons);
    WriteText(start / "unstable.inp", UnstableGrid());
    WriteText(start / "other.inp", GridOver(2));
    // A stale error list from an earlier run beside good.inp; it must be gone once good.inp
    // succeeds.
    WriteText(start / "good.error.lst", "an error list of an earlier run\n");

    // "-j2", with the count attached to the option, is also accepted.
    const TProgramRun run = RunCalc(start, "-j2 good.inp wrong.inp unstable.inp other.inp");
    // A single failed run makes the exit status 1 while the other runs still complete.
    EXPECT_EQ(run.Status, 1);
    const auto path = [&](const std::string& name) { return (start / name).string(); };
    EXPECT_TRUE(run.Prints(path("good.inp") + ": ok, results in " + path("good.out")));
    EXPECT_TRUE(run.Prints(path("other.inp") + ": ok, results in " + path("other.out")));
    EXPECT_TRUE(run.Prints(path("wrong.inp") + ": input errors, listed in " + path("wrong.error.lst")));
    EXPECT_TRUE(run.Prints(path("unstable.inp") + ": run-time error, listed in " + path("unstable.error.lst")));
    for (const char* name : {"good.out", "other.out", "good.gwt", "other.frq"})
        EXPECT_TRUE(fs::exists(start / name)) << name;
    // With several inputs, errors go to NAME.error.lst beside each input, never to error.lst in
    // the start folder.
    for (const char* name : {"wrong.out", "unstable.out", "good.error.lst", "error.lst"})
        EXPECT_FALSE(fs::exists(start / name)) << name;
    const std::vector<std::string> wrong = Lines(ReadText(start / "wrong.error.lst"));
    ASSERT_GE(wrong.size(), 3u);
    EXPECT_EQ(wrong[0], " THE FOLLOWING ERRORS WERE FOUND IN: " + path("wrong.inp"));
    const std::vector<std::string> unstable = Lines(ReadText(start / "unstable.error.lst"));
    ASSERT_GE(unstable.size(), 3u);
    EXPECT_EQ(unstable[2].rfind(" The calculation became unstable", 0), 0u) << unstable[2];
    EXPECT_TRUE(NoTemporaryFiles(start.Path()));
}

TEST(RunManyCommand, TwoFilesThatWouldWriteTheSameResultsRunNeither)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    WriteText(start / "grid.dat", Grid());
    // Both inputs share the stem "grid" in one folder, so both would write grid.out and the rest;
    // the clash is refused with status 2 before any run starts.
    const TProgramRun run = RunCalc(start, "grid.inp ./grid.dat");
    EXPECT_EQ(run.Status, 2);
    ASSERT_EQ(run.Err.size(), 1u);
    EXPECT_NE(run.Err[0].find("would write the same result files; no run was started."), std::string::npos);
    EXPECT_FALSE(fs::exists(start / "grid.out"));
}

} // namespace varnelux::testing

#endif
