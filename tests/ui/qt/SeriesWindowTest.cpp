// A series with annual input changes run in the window, and the way back
// from the results to the input.
#include "tests/ui/qt/WindowFixture.h"

#include "input/qt/UGeneralInput.h"
#include "ui/ComboList.h"
#include "ui/EditBox.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"

#include <QPushButton>
#include <QSignalSpy>

namespace varnelux::testing {

namespace {

namespace fs = std::filesystem;

class SeriesWindowTest : public TWindowTest {
protected:
    QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

    // The example, saved as series/run.inp with Ky = 1 and three years.
    fs::path OpenAsSeries()
    {
        const fs::path example = CopyExample(Start() / "data");
        EXPECT_TRUE(Form().OpenInputFile(Q(example)));
        input::TGeneralInput& general = *Form().GeneralInput;
        general.AnnualCalc_Combo->SetItemIndex(1);
        general.NrOfYears_Edit->setText("3");
        general.TimeStep_Edit->setText("1");
        const fs::path run = Start() / "series" / "run.inp";
        fs::create_directories(run.parent_path());
        return run;
    }
};

TEST_F(SeriesWindowTest, InputChangesBetweenYearsAreSavedAsYearFilesWithoutADialog)
{
    const fs::path run = OpenAsSeries();
    QSignalSpy ended(&Form().Signals, &ui::TMainWindowSignals::RunEnded);
    Dialogs->ChooseFile(Q(run));
    Dialogs->AnswerYes();   // calculate
    Dialogs->AnswerYes();   // continue with year 2
    Dialogs->AnswerYes();   // make input changes
    Form().InputSave_ButtonClick();

    // Year 1 is computed; the input of year 2 waits on the general input tab.
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(Form().DataMod.CurrentYear, 2);
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().GeneralInput_TabSheet);
    input::TGeneralInput& general = *Form().GeneralInput;
    EXPECT_FALSE(general.NrOfYears_Edit->isEnabled());
    EXPECT_TRUE(general.Title1_Edit->isEnabled());
    EXPECT_TRUE(general.AnnualGen_Memo->isVisibleTo(Form().GeneralInput_TabSheet));
    EXPECT_FALSE(Form().InputOpen_Action->isEnabled());

    // The next save has no dialog: run2.inp beside run.inp, then years 2 and 3.
    general.Title2_Edit->setText("Year two");
    Dialogs->AnswerYes();   // calculate
    Dialogs->AnswerYes();   // continue with year 3
    Dialogs->AnswerNo();    // no input changes
    Form().InputSave_ButtonClick();

    EXPECT_TRUE(fs::exists(run.parent_path() / "run2.inp"));
    EXPECT_EQ(ReadFile(run.parent_path() / "run2.inp").find("Year two"), ReadFile(run).find('\n') + 1);
    EXPECT_TRUE(fs::exists(run.parent_path() / "run2Input.txt"));
    EXPECT_FALSE(fs::exists(run.parent_path() / "run3.inp"));
    ASSERT_EQ(ended.count(), 1);
    const auto outcome = ended.at(0).at(0).value<TRunOutcome>();
    EXPECT_EQ(outcome.Result, TRunResult::Completed);
    EXPECT_EQ(outcome.OutputFileName, (run.parent_path() / "run.out").string());
    EXPECT_EQ(Dialogs->Shown.filter("The end of the intermediate annual calculations of year").size(), 2);
    EXPECT_TRUE(Dialogs->WasShown("The calculations are completed. The results can be seen in the output file: run.out"));
    EXPECT_EQ(Form().DataMod.RunInputFile, run.string());
}

TEST_F(SeriesWindowTest, GoToInputReturnsToAFreshDataSet)
{
    const fs::path example = CopyExample(Start() / "data");
    ASSERT_TRUE(Form().OpenInputFile(Q(example)));
    const fs::path saved = Start() / "out" / "plain.inp";
    fs::create_directories(saved.parent_path());
    Dialogs->ChooseFile(Q(saved));
    Dialogs->AnswerYes();
    Form().InputSave_ButtonClick();
    ASSERT_TRUE(fs::exists(saved.parent_path() / "plain.out"));

    QSignalSpy returned(&Form().Signals, &ui::TMainWindowSignals::ReturnedToInput);
    Form().ReturnToInput();
    EXPECT_EQ(returned.count(), 1);
    EXPECT_TRUE(Dialogs->WasShown(
        "Initial standard input will be shown. You may edit this or open an existing input file."));
    EXPECT_FALSE(Form().State.InputPresent);
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().GeneralInput_TabSheet);
    EXPECT_EQ(Form().GeneralInput->InputSave_Button->text(), "Save general input");
    EXPECT_EQ(WorkingFiles(saved.parent_path()), 0);
    // The results and the input file stay.
    EXPECT_TRUE(fs::exists(saved.parent_path() / "plain.out"));
    EXPECT_TRUE(fs::exists(saved));
}

} // namespace

} // namespace varnelux::testing
