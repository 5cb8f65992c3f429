/*
 * Checks the helpers of a yearly series. AnnualReadFileName picks the input file to read for a
 * given year from the series' own file name. ContinueSeries asks through TDataMod's FrontEnd
 * whether to go on after a year, moves CurrentYear and AnnualBaseName along, cuts the year count
 * when the user stops, and shows the closing messages. TScript answers the yes/no questions from a
 * queue and records every question and message, so a test can replay a user's choices.
 */
#include "model/runs/AnnualSeries.h"
#include "data/UInputData.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <deque>

namespace varnelux {
namespace {

using testing::TTempFolder;
using testing::WriteText;

TEST(AnnualSeries, YearFileIsNamedFromTheSeriesOwnInputFile)
{
    TTempFolder folder;
    TDataMod data;
    data.RunInputFile = (folder / "plot.inp").string();
    data.InputFileName = (folder / "other7.inp").string();   // opened last: not the series
    data.AnnualBaseName = data.RunInputFile;
    WriteText(folder / "plot.inp", "");
    WriteText(folder / "plot2.inp", "");
    // "plot2.inp" exists, so year 2 reads it.
    EXPECT_EQ(AnnualReadFileName(data, 2), folder / "plot2.inp");
    data.AnnualBaseName = (folder / "plot2.inp").string();
    EXPECT_EQ(AnnualReadFileName(data, 3), folder / "plot2.inp") << "no year 3 file: the year before";

    // A series whose own file ends in a digit keeps its name whole.
    data.RunInputFile = (folder / "field2.inp").string();
    data.AnnualBaseName = data.RunInputFile;
    WriteText(folder / "field22.inp", "");
    // The year is appended to the whole name, "field2" followed by 2, which gives "field22.inp".
    EXPECT_EQ(AnnualReadFileName(data, 2), folder / "field22.inp");
    // There is no "field23.inp", so year 3 falls back to the base name.
    EXPECT_EQ(AnnualReadFileName(data, 3), folder / "field2.inp");
}

// Stands in for the user at the front end: AskYesNo takes the next queued answer, and each
// question and message is recorded in the order it comes.
struct TScript {
    std::deque<bool> Answers;
    std::vector<std::string> Questions, Messages;
    void Bind(TFrontEnd& ui)
    {
        ui.AskYesNo = [this](const std::string& q) {
            Questions.push_back(q);
            const bool a = Answers.front();
            Answers.pop_front();
            return a;
        };
        ui.ShowMessage = [this](const std::string& m) { Messages.push_back(m); };
    }
};

TEST(AnnualSeries, QuestionsBetweenTheYearsAndTheClosingMessages)
{
    TTempFolder folder;
    TDataMod data;
    TModelState st;
    st.NrOfYears = 3;
    data.SaveFileName = data.RunInputFile = (folder / "run.inp").string();
    WriteText(folder / "run2.inp", "");
    TScript script;
    script.Bind(data.FrontEnd);

    data.CurrentYear = 1;
    script.Answers = {true, true};    // go on, with input changes: the year file
    bool inputChanges = false;
    EXPECT_TRUE(ContinueSeries(data, st, "run.out", &inputChanges));
    EXPECT_TRUE(inputChanges) << "the desktop program hands over to the input tabs";
    EXPECT_EQ(data.CurrentYear, 2);
    // "run2.inp" exists, so it becomes the file the next year reads.
    EXPECT_EQ(data.AnnualBaseName, (folder / "run2.inp").string());
    ASSERT_EQ(script.Messages.size(), 2u) << "the year's message and the hint to change the input";
    EXPECT_EQ(script.Messages[0],
              "By setting the yearly calculation index Ky equal to 1 you have requested Varnelux "
              "calculations using the input file  run.inp for a time series of 3 years with the "
              "option to introduce annual input changes.  The end of the intermediate annual "
              "calculations of year 1 is reached. The intermediate results can be seen in output "
              "file run.out");
    EXPECT_EQ(script.Questions[0], "Do you wish to continue with the next year Nr 2");

    script.Answers = {true, false};   // go on, no input changes: the same input
    st.WarningsPresent = true;
    EXPECT_TRUE(ContinueSeries(data, st, "run.out", &inputChanges));
    EXPECT_FALSE(inputChanges) << "the next year is computed at once";
    EXPECT_EQ(data.CurrentYear, 3);
    // There is no "run3.inp", so the base name stays at the year 2 file.
    EXPECT_EQ(data.AnnualBaseName, (folder / "run2.inp").string());
    EXPECT_TRUE(st.WarningsPresent) << "comments wait for the end of the series";

    script.Messages.clear();
    // The last of three years, called without the out-parameter and with both queued answers
    // already used. The series ends with the completion message and a note that runtime comments
    // follow.
    EXPECT_FALSE(ContinueSeries(data, st, "run.out"));
    EXPECT_EQ(script.Messages,
              (std::vector<std::string>{"The calculations are completed. The results can be seen "
                                        "in the output file: run.out",
                                        "One or more runtime comments will be shown."}));
    // CurrentYear goes back to 0 once the series ends.
    EXPECT_EQ(data.CurrentYear, 0);
}

TEST(AnnualSeries, BreakingOffKeepsTheYearsComputed)
{
    TDataMod data;
    TModelState st;
    st.NrOfYears = data.NrOfYears = 5;
    data.SaveFileName = data.RunInputFile = "run.inp";
    data.CurrentYear = 2;
    TScript script;
    script.Bind(data.FrontEnd);
    // A single "No" after year 2.
    script.Answers = {false};
    EXPECT_FALSE(ContinueSeries(data, st, "run.out"));
    // The year count is cut to the years computed, in the state and in the data alike.
    EXPECT_EQ(st.NrOfYears, 2);
    EXPECT_EQ(data.NrOfYears, 2);
    EXPECT_EQ(data.CurrentYear, 0);
    ASSERT_EQ(script.Messages.size(), 2u);
    EXPECT_EQ(script.Messages[1], "The calculations for the time series are discontinued. Yet the "
                                  "intermediate results can be seen in  run.out");
}

} // namespace
} // namespace varnelux
