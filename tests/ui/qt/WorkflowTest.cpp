// The workflow of the main window with scripted answers: opening, saving,
// the run, going back to the input and closing.
#include "tests/ui/qt/WindowFixture.h"

#include "app/UCloseForm.h"
#include "input/qt/UGeneralInput.h"
#include "output/qt/UWarningForm.h"
#include "ui/EditBox.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <fstream>

namespace varnelux::testing {

namespace {

namespace fs = std::filesystem;

// Adds helpers that open the example and drive "Save all/calculate" through scripted answers.
class WorkflowTest : public TWindowTest {
protected:
    // Goes through path.string(), so the QString holds the path in the narrow encoding.
    QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

    // Opens the example from the folder `data`.
    fs::path OpenExample()
    {
        // The "data" folder is created on demand. EXPECT rather than ASSERT, so a failed open is
        // reported and the test goes on.
        const fs::path example = CopyExample(Start() / "data");
        EXPECT_TRUE(Form().OpenInputFile(Q(example)));
        return example;
    }

    // "Save all/calculate" into `file`, answering the question to calculate.
    void SaveAllInto(const fs::path& file, bool calculate)
    {
        // The answers are queued before the click, in the order the save asks for them: the file
        // name first, then whether to calculate.
        Dialogs->ChooseFile(Q(file));
        if (calculate)
            Dialogs->AnswerYes();
        else
            Dialogs->AnswerNo();
        Form().InputSave_ButtonClick();
    }
};

TEST_F(WorkflowTest, OpenedExampleFillsTheGeneralTabAndShowsAllTabs)
{
    const fs::path example = OpenExample();
    input::TGeneralInput& general = *Form().GeneralInput;
    EXPECT_TRUE(Form().State.InputPresent);
    EXPECT_EQ(Form().DataMod.TotNrOfPoly, 21);
    EXPECT_EQ(general.NrOfPoly_Edit->text(), "21");
    EXPECT_EQ(general.Scale_Edit->text(), "40000");
    EXPECT_EQ(general.InputSave_Button->text(), "Save all/calculate");
    EXPECT_EQ(general.GeneralFileName_Label->text(), Q(example));
    EXPECT_TRUE(Form().PageControl1->SheetVisible(Form().PolygonalInput_TabSheet));
    EXPECT_TRUE(Form().PageControl1->SheetVisible(Form().SeasonalInput_TabSheet));
    // Opening writes the whole set of working files next to the example, not into the start
    // folder.
    EXPECT_EQ(WorkingFiles(example.parent_path()), 21);
    EXPECT_TRUE(Dialogs->WasShown("The file example.inp is opened."));
    // value(0) gives an empty string on an empty list, so a missing entry fails the check instead
    // of crashing.
    EXPECT_EQ(Form().RecentFiles().value(0), Q(example));
}

TEST_F(WorkflowTest, SaveAllIntoANewFolderMovesTheWorkingFilesAndTheRunShowsTheOutput)
{
    const fs::path example = OpenExample();
    const fs::path saved = Start() / "runs" / "plain.inp";
    fs::create_directories(saved.parent_path());
    // A stale working file in the new folder is replaced by the data set's own.
    std::ofstream(saved.parent_path() / "Name05") << "stale";
    // The spy exists before the click, so a RunEnded emitted during the save and run is recorded.
    QSignalSpy ended(&Form().Signals, &ui::TMainWindowSignals::RunEnded);
    SaveAllInto(saved, true);

    // The working files move: none are left beside the example and all 21 are in the new folder.
    EXPECT_EQ(WorkingFiles(example.parent_path()), 0);
    EXPECT_EQ(WorkingFiles(saved.parent_path()), 21);
    EXPECT_NE(ReadFile(saved.parent_path() / "Name05"), "stale");
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_TRUE(fs::exists(saved.parent_path() / "plainInput.txt"));
    EXPECT_EQ(Form().DataMod.RunInputFile, saved.string());
    // The expected text keeps the double spaces of the message exactly as it is shown.
    EXPECT_EQ(Dialogs->ShownStartingWith("The data were saved as  "),
              "The data were saved as  plain.inp and  plainInput.txt  The latter gives a record of input data.  A "
              "cross check will be done during calculations.  Do you wish to do the calculations?");

    ASSERT_EQ(ended.count(), 1);
    // First emission, first argument, read from the QVariant as the run's outcome.
    const auto outcome = ended.at(0).at(0).value<TRunOutcome>();
    EXPECT_EQ(outcome.Result, TRunResult::Completed);
    EXPECT_EQ(outcome.OutputFileName, (saved.parent_path() / "plain.out").string());
    EXPECT_TRUE(fs::exists(saved.parent_path() / "plain.out"));
    EXPECT_TRUE(Dialogs->WasShown("The calculations are completed. The results can be seen in the output file: plain.out"));
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().Output_TabSheet);
    EXPECT_TRUE(Form().State.RunDone);
    // After the run the window is usable again: no run in progress and the tabs are enabled.
    EXPECT_FALSE(Form().RunInProgress());
    EXPECT_TRUE(Form().PageControl1->isEnabled());
}

TEST_F(WorkflowTest, SaveDialogCancelledOrOverwriteDeclinedWritesNothing)
{
    OpenExample();
    // An empty name is what a cancelled dialog returns.
    Dialogs->ChooseFile(QString());
    Form().InputSave_ButtonClick();
    EXPECT_TRUE(Dialogs->WasShown("The input data were not saved"));

    const fs::path existing = Start() / "kept.inp";
    std::ofstream(existing) << "kept";
    Dialogs->ChooseFile(Q(existing));
    // Declines the overwrite question, so the existing file keeps its text and no save name is
    // stored.
    Dialogs->AnswerNo();
    Form().InputSave_ButtonClick();
    EXPECT_EQ(ReadFile(existing), "kept");
    EXPECT_TRUE(Form().DataMod.SaveFileName.empty());
}

TEST_F(WorkflowTest, ASaveNameWithTwoDotsBringsTheDialogBack)
{
    OpenExample();
    const fs::path folder = Start() / "my.folder";
    fs::create_directories(folder);
    // Two names are queued. The first, with two dots in the file name, is rejected and the dialog
    // opens again. The second is taken, and No answers the question to calculate.
    Dialogs->ChooseFile(Q(folder / "my.run.inp"));
    Dialogs->ChooseFile(Q(folder / "run.inp"));
    Dialogs->AnswerNo();
    Form().InputSave_ButtonClick();
    EXPECT_TRUE(Dialogs->WasShown(
        "The number of dots (.) in the file name should not be greater than 1. Please adjust."));
    EXPECT_FALSE(fs::exists(folder / "my.run.inp"));
    EXPECT_TRUE(fs::exists(folder / "run.inp"));
    // Answered No to calculating: the wait box goes away.
    EXPECT_FALSE(Form().GeneralInput->GeneralWait_Memo->isVisible());
}

TEST_F(WorkflowTest, ABrokenInputFileLeavesThePreviousDataSetAsItWas)
{
    const fs::path example = OpenExample();
    // A snapshot of a working file, to prove later that the failed open did not rewrite it.
    const std::string name0 = ReadFile(example.parent_path() / "Name0");
    const fs::path broken = Start() / "broken" / "broken.inp";
    fs::create_directories(broken.parent_path());
    // A short text that the test expects the program to reject as an input file.
    std::ofstream(broken) << "A title\nAnother\n10 2 0 99\n 6 6\n21 9 12 1\n4 4\n";
    // Yes answers the question about leaving the present data; the file name follows.
    Dialogs->AnswerYes();   // leave the present data
    Dialogs->ChooseFile(Q(broken));
    Form().InputOpen_Execute();

    EXPECT_TRUE(Dialogs->WasShown("By opening an input file the present data will not be saved. Is that OK?"));
    // Makes sure there are at least the question and one more message before last() is used.
    ASSERT_GE(Dialogs->Shown.size(), 2);
    EXPECT_TRUE(Dialogs->Shown.last().contains("broken.inp")) << Dialogs->Shown.last().toStdString();
    EXPECT_FALSE(Dialogs->Shown.last().contains(" is opened."));
    // The failed open keeps the old file name, data folder, working files and shown values, and
    // leaves no working files beside the broken file.
    EXPECT_EQ(Form().DataMod.InputFileName, example.string());
    EXPECT_EQ(Form().DataMod.DataFolder, example.parent_path());
    EXPECT_EQ(WorkingFiles(example.parent_path()), 21);
    EXPECT_EQ(ReadFile(example.parent_path() / "Name0"), name0);
    EXPECT_EQ(WorkingFiles(broken.parent_path()), 0);
    EXPECT_EQ(Form().GeneralInput->NrOfPoly_Edit->text(), "21");
}

TEST_F(WorkflowTest, OpenInputAnsweredNoOrCancelledChangesNothing)
{
    const fs::path example = OpenExample();
    // Three attempts: No to the question, Yes then a cancelled dialog, and Yes then a name that
    // does not exist.
    Dialogs->AnswerNo();
    Form().InputOpen_Execute();
    Dialogs->AnswerYes();
    Dialogs->ChooseFile(QString());
    Form().InputOpen_Execute();
    Dialogs->AnswerYes();
    Dialogs->ChooseFile(Q(Start() / "missing.inp"));
    Form().InputOpen_Execute();
    EXPECT_TRUE(Dialogs->WasShown("No input file was selected"));
    EXPECT_TRUE(Dialogs->WasShown("File does not exist, please select another one,"));
    EXPECT_EQ(Form().DataMod.InputFileName, example.string());
    EXPECT_EQ(WorkingFiles(example.parent_path()), 21);
}

TEST_F(WorkflowTest, ARunWithInputErrorsShowsTheErrorList)
{
    OpenExample();
    QSignalSpy ended(&Form().Signals, &ui::TMainWindowSignals::RunEnded);
    // The saved file broken afterwards (durations that do not add up to 12):
    // the data test reads the file and lists the error.
    const fs::path saved = Start() / "bad" / "bad.inp";
    fs::create_directories(saved.parent_path());
    // The save stores the data set without calculating, so the file can be edited before the run.
    Dialogs->ChooseFile(Q(saved));
    Dialogs->AnswerNo();
    Form().InputSave_ButtonClick();
    std::string text = ReadFile(saved);
    const size_t durations = text.find("6.0");
    ASSERT_NE(durations, std::string::npos);
    // Replaces only the first "6.0" with "5.0", three characters for three, so the rest of the
    // file keeps its layout.
    text.replace(durations, 3, "5.0");
    std::ofstream(saved, std::ios::binary) << text;
    // Points the data module at the edited file before the run.
    Form().DataMod.SaveFileName = saved.string();
    Form().RunInWindow();

    ASSERT_EQ(ended.count(), 1);
    const auto outcome = ended.at(0).at(0).value<TRunOutcome>();
    EXPECT_EQ(outcome.Result, TRunResult::InputErrors);
    ASSERT_GT(outcome.ErrorLines.size(), 2u);
    // rfind with position 0 matches only at the start, so this is a starts-with check on the first
    // error line.
    EXPECT_EQ(outcome.ErrorLines[0].rfind(" THE FOLLOWING ERRORS WERE FOUND IN: ", 0), 0u);
    // With input errors no output file is written, but the output tab still shows the error list.
    EXPECT_FALSE(fs::exists(saved.parent_path() / "bad.out"));
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().Output_TabSheet);
    // The data set and its working files stay for correction.
    EXPECT_EQ(WorkingFiles(saved.parent_path()), 21);
}

// Each click is checked against the whole list of shown messages, so exactly one rule fails at a
// time, in this order: years, then time step, then season total.
TEST_F(WorkflowTest, SaveGeneralInputOfANewDataSetReappliesEveryRule)
{
    input::TGeneralInput& general = *Form().GeneralInput;
    Form().PageControl1->SetActivePage(Form().GeneralInput_TabSheet);
    // Typed, never left: no exit event saw these values.
    general.NrOfYears_Edit->setText("100");
    general.Title1_Edit->setText("");
    general.InputSave_Button->click();
    // Only the years message appears, so an empty first title does not stop the save.
    EXPECT_EQ(Dialogs->Shown, QStringList{"The number of years for calculations must be less than 100"});
    EXPECT_FALSE(fs::exists(Start() / "Name0"));
    // A failed rule keeps the stored value: still 10, not 100.
    EXPECT_EQ(Form().DataMod.NrOfYears, 10);
    EXPECT_FALSE(Form().PageControl1->SheetVisible(Form().PolygonalInput_TabSheet));

    // Cleared between clicks, so each check sees only the messages of its own click.
    Dialogs->Shown.clear();
    general.NrOfYears_Edit->setText("12");
    // 12 years with an output step of 13 breaks the rule that the step is at most the number of
    // years.
    general.TimeStep_Edit->setText("13");
    general.InputSave_Button->click();
    EXPECT_EQ(Dialogs->Shown,
              QStringList{"The output time step is at least 1 and maximum the nr. years for calculations"});
    EXPECT_EQ(Form().DataMod.NrOfYears, 10);

    Dialogs->Shown.clear();
    general.TimeStep_Edit->setText("2");
    general.Season_Edit[0]->setText("5");
    general.InputSave_Button->click();
    EXPECT_EQ(Dialogs->Shown, QStringList{"The sum of season durations must be 12 months"});
    EXPECT_FALSE(fs::exists(Start() / "Name0"));

    Dialogs->Shown.clear();
    general.Season_Edit[0]->setText("6");
    general.InputSave_Button->click();
    EXPECT_EQ(Dialogs->Shown, QStringList{"The general input data were saved. Please continue to the next phase: "
                                          "polygonal (nodal) network construction"});
    EXPECT_TRUE(fs::exists(Start() / "Name0"));
    // The stored values change only once every rule passes.
    EXPECT_EQ(Form().DataMod.NrOfYears, 12);
    EXPECT_EQ(Form().DataMod.TimeStep, 2);
    EXPECT_EQ(Form().DataMod.Title1, "");
    EXPECT_EQ(general.InputSave_Button->text(), "Save all/calculate");
    // A new data set goes on with setting up its network.
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().PolygonalInput_TabSheet);
    EXPECT_EQ(Form().State.PolySubState, TPolySubState::ToSetUpNetwork);
    EXPECT_FALSE(Form().PageControl1->SheetVisible(Form().SeasonalInput_TabSheet));
    EXPECT_EQ(Form().Status(),
              "Select whether to enter nodal network data independently or to use the guidance menu");
}

TEST_F(WorkflowTest, PolygonsToAddLeadThroughSaveGeneralInputToTheOverallGroup)
{
    OpenExample();
    input::TGeneralInput& general = *Form().GeneralInput;
    general.NrAdded_Edit->setText("2");
    // The change handler is called directly after the text is set, and it switches the button to
    // "Save general input".
    general.NrAdded_EditChange();
    EXPECT_EQ(general.InputSave_Button->text(), "Save general input");
    EXPECT_FALSE(Form().PageControl1->SheetVisible(Form().PolygonalInput_TabSheet));
    // Set up before the click, so one GeneralInputSaved emission is expected from it.
    QSignalSpy saved(&Form().Signals, &ui::TMainWindowSignals::GeneralInputSaved);
    Dialogs->Shown.clear();
    general.InputSave_Button->click();
    EXPECT_EQ(Dialogs->Shown.value(0), "The general input data were saved. Please continue to the next phase: "
                                       "polygonal (nodal) network construction");
    // value(1) is empty when there is no second message, so the check fails cleanly.
    EXPECT_TRUE(Dialogs->Shown.value(1).startsWith("You wish to add polygons."));
    EXPECT_EQ(Form().DataMod.NrAdded, 2);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().PolygonalInput_TabSheet);
    EXPECT_EQ(general.InputSave_Button->text(), "Save all/calculate");
}

TEST_F(WorkflowTest, LeavingASeasonBoxWithATooLongSeasonPutsTheStoredDurationBack)
{
    input::TGeneralInput& general = *Form().GeneralInput;
    general.Season_Edit[0]->setText("12");
    // FireExit stands in for the focus leaving the box. 12 is outside 1 to 11, so the stored 6 is
    // shown again.
    general.Season_Edit[0]->Events.FireExit();
    EXPECT_EQ(Dialogs->Shown, QStringList{"The duration of the season ranges from 1 to 11"});
    EXPECT_EQ(general.Season_Edit[0]->text(), "6");
    EXPECT_EQ(Form().DataMod.Duration[0], 6);
}

TEST_F(WorkflowTest, MovingTheFocusOnLeavesTheBoxAndAppliesItsRule)
{
    Form().show();
    Form().activateWindow();
    // The focus events this test relies on come only to a shown, active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Form().PageControl1->SetActivePage(Form().GeneralInput_TabSheet);
    input::TGeneralInput& general = *Form().GeneralInput;
    general.NrOfYears_Edit->setFocus(Qt::TabFocusReason);
    general.NrOfYears_Edit->selectAll();
    // selectAll first, so the typed "150" replaces the old value instead of adding to it.
    QTest::keyClicks(general.NrOfYears_Edit, "150");
    // Moving the focus on leaves the years box and runs its rule; the value stays at 10.
    general.Scale_Edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Dialogs->Shown, QStringList{"The number of years for calculations must be less than 100"});
    EXPECT_EQ(Form().DataMod.NrOfYears, 10);
    // Entering the scale box showed its hint in the explanation box.
    EXPECT_TRUE(general.GeneralExplanation2_Edit->text().contains("Scale"));

    general.Title1_Edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(general.Title1_Edit, "Plain A");
    // Leaving the title box stores what was typed.
    general.Title2_Edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Form().DataMod.Title1, "Plain A");
}

TEST_F(WorkflowTest, ExitHandlerDoesNotRunAgainWhileItsMessageIsOpen)
{
    // A box raised by an exit event takes the focus; that must not leave the
    // edit box a second time (the message would come twice).
    input::TGeneralInput& general = *Form().GeneralInput;
    int exits = 0;
    // The handler fires the exit again from inside itself, the way a box that takes the focus
    // would.
    general.Scale_Edit->Events.OnExit = [&] {
        ++exits;
        general.Scale_Edit->Events.FireExit();
    };
    general.Scale_Edit->Events.FireExit();
    // The nested FireExit does not reach the handler, so it runs once.
    EXPECT_EQ(exits, 1);
}

TEST_F(WorkflowTest, RestartAbandonsTheDataSetAndItsWorkingFiles)
{
    const fs::path example = OpenExample();
    Form().Restart_ButtonClick();
    // Restart deletes the working files but leaves the example file itself.
    EXPECT_EQ(WorkingFiles(example.parent_path()), 0);
    EXPECT_FALSE(Form().State.InputPresent);
    EXPECT_EQ(Form().GeneralInput->Title1_Edit->text(), "New data file");
    EXPECT_EQ(Form().GeneralInput->Title2_Edit->text(), "Titles are yet to be given. Please do so.");
    EXPECT_EQ(Form().GeneralInput->NrOfPoly_Edit->text(), "5");
    EXPECT_EQ(Form().PageControl1->ActivePage(), Form().GeneralInput_TabSheet);
    EXPECT_FALSE(Form().PageControl1->SheetVisible(Form().PolygonalInput_TabSheet));
    EXPECT_TRUE(fs::exists(example));
}

TEST_F(WorkflowTest, ClosingWithoutChangesDeletesTheWorkingFilesAndShowsTheExitWindow)
{
    const fs::path example = OpenExample();
    Form().show();
    Form().close();
    // The only message is the one from opening; closing asks nothing when there are no changes.
    EXPECT_TRUE(Dialogs->Shown.size() == 1);   // only the "is opened" message: no question
    EXPECT_EQ(WorkingFiles(example.parent_path()), 0);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(Form().CloseForm->isVisible());
    EXPECT_EQ(Form().CloseForm->Status(), "Click on Finish button to end program.");
    EXPECT_TRUE(fs::exists(example));
}

TEST_F(WorkflowTest, ClosingWithUnsavedChangesAsksFirst)
{
    const fs::path example = OpenExample();
    Form().show();
    Form().GeneralInput->Title1_Edit->setText("Changed");
    // Leaving the title box records the change, which makes the data set modified.
    Form().GeneralInput->Title1_Edit->Events.FireExit();
    ASSERT_TRUE(Form().State.Modified);

    // Cancel keeps the window open and the working files in place.
    Dialogs->AnswerCancel();
    Form().close();
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(WorkingFiles(example.parent_path()), 21);

    // Yes saves the data set (no question to calculate) before closing.
    const fs::path saved = Start() / "kept" / "kept.inp";
    fs::create_directories(saved.parent_path());
    // Yes asks for a file name and saves before the window closes.
    Dialogs->AnswerYes();
    Dialogs->ChooseFile(Q(saved));
    Form().close();
    EXPECT_TRUE(fs::exists(saved));
    // The saved file begins with the changed title line.
    EXPECT_EQ(ReadFile(saved).substr(0, 8), "Changed\n");
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(Form().CloseForm->isVisible());
    EXPECT_EQ(WorkingFiles(saved.parent_path()), 0);
}

TEST_F(WorkflowTest, ClosingAndDiscardingChanges)
{
    const fs::path example = OpenExample();
    Form().show();
    Form().GeneralInput->Title1_Edit->setText("Changed");
    Form().GeneralInput->Title1_Edit->Events.FireExit();
    // No closes without saving; the example file keeps its original first line.
    Dialogs->AnswerNo();
    Form().close();
    EXPECT_TRUE(Form().CloseForm->isVisible());
    EXPECT_EQ(WorkingFiles(example.parent_path()), 0);
    EXPECT_EQ(ReadFile(example).substr(0, 8), "Example:");
}

} // namespace

} // namespace varnelux::testing
