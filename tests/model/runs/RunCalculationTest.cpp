// What a calculation run tells the front end: wait lines, progress, messages.
#include "model/runs/RunCalculation.h"

#include "tests/model/ModelRun.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

// Records each front end callback in the order the run makes it.
struct TSeen {
    std::vector<std::string> Wait, Messages;
    std::vector<int> Progress;
    int Pauses = 0;
};

// Runs the 3 × 3 grid with its year count replaced, through every front end callback, and checks
// that the run completes and resets CurrentYear.
TSeen RunYears(const std::string& years)
{
    TTempFolder folder;
    TDataMod data;
    data.StartFolder = folder.Path();
    data.DataFolder = folder.Path();
    data.SaveFileName = (folder / "grid.inp").string();
    std::string text = Grid3x3Text();
    // Only the year count at the start of "10 2 0  99" changes. For example, "22" gives "22 2 0
    // 99".
    text.replace(text.find("10 2 0  99"), 10, years + " 2 0  99");
    WriteText(data.SaveFileName, text);
    TSeen seen;
    data.FrontEnd.WaitLine = [&](const std::string& line) { seen.Wait.push_back(line); };
    data.FrontEnd.Progress = [&](int position) { seen.Progress.push_back(position); };
    data.FrontEnd.ShowMessage = [&](const std::string& text) { seen.Messages.push_back(text); };
    data.FrontEnd.Pause = [&] { ++seen.Pauses; };
    TModelState state;
    EXPECT_EQ(RunCalculation(data, state).Result, TRunResult::Completed);
    EXPECT_EQ(data.CurrentYear, 0);
    return seen;
}

} // namespace

TEST(RunCalculation, WaitLinesAndProgressOfAWholeRun)
{
    // 9 polygons × 22 years = 198 polygon-years: no progress bar.
    TSeen small = RunYears("22");
    EXPECT_TRUE(small.Progress.empty());
    const std::vector<std::string> wait = {" Checking data ", " Calculating ...", " Please wait ...",
                                           " Still busy ....", " Almost done ...", "",
                                           " Retrieving output data", " This may take a few minutes",
                                           " Finalizing ...."};
    EXPECT_EQ(small.Wait, wait);
    // One pause per wait line from " Calculating ..." through the empty one.
    EXPECT_EQ(small.Pauses, 5);
    EXPECT_EQ(small.Messages,
              std::vector<std::string>{"The calculations are completed. The results can be seen in the output file: grid.out"});

    // 9 × 23 = 207: the bar, in the order the run and the years pass.
    TSeen large = RunYears("23");
    ASSERT_FALSE(large.Progress.empty());
    // The bar starts at 10, 20, 30 and ends at 80, and it never goes back.
    EXPECT_EQ(std::vector<int>(large.Progress.begin(), large.Progress.begin() + 3), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(large.Progress.back(), 80);
    EXPECT_TRUE(std::is_sorted(large.Progress.begin(), large.Progress.end()));
    for (int position : {40, 50, 60, 70})
        EXPECT_NE(std::find(large.Progress.begin(), large.Progress.end(), position), large.Progress.end()) << position;
}
