// Pictures of the main window and of the help windows with the example open.
#include "tests/ui/qt/Screenshots.h"

#include "app/UCloseForm.h"
#include "app/UMainForm.h"
#include "output/qt/UExampleForm.h"
#include "output/qt/UMappingForm.h"
#include "output/qt/UNodalHelp.h"
#include "output/qt/USelectExampleForm.h"
#include "output/qt/USymbolsForm.h"
#include "output/qt/UWarningForm.h"
#include "input/qt/UGeneralInput.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"

namespace varnelux::testing {

namespace {

// Each tab is made active in turn and the whole main window is grabbed, giving one picture per
// tab.
TEST_F(Screenshots, MainWindowTabs)
{
    app::TMainForm& form = Form();
    const std::pair<QWidget*, const char*> sheets[] = {
        {form.Intro_Tabsheet, "main-intro"},
        {form.Figure_TabSheet, "main-figure"},
        {form.GeneralInput_TabSheet, "main-general-input"},
    };
    for (const auto& [sheet, name] : sheets) {
        form.PageControl1->SetActivePage(sheet);
        SaveShot(&form, QString::fromLatin1(name));
    }
}

TEST_F(Screenshots, HelpWindows)
{
    app::TMainForm& form = Form();
    // The symbols window keeps its list while open, so it is hidden before each switch to another
    // list.
    form.ShowSymbols(app::TSymbolList::Input);
    SaveShot(form.SymbolsForm, QStringLiteral("symbols-input"));
    form.SymbolsForm->hide();
    form.ShowSymbols(app::TSymbolList::Output);
    SaveShot(form.SymbolsForm, QStringLiteral("symbols-output"));
    form.SymbolsForm->hide();
    form.ShowSymbols(app::TSymbolList::KrHelp);
    SaveShot(form.SymbolsForm, QStringLiteral("symbols-kr-help"));
    // SaveShot shows each window itself, so these help windows need no call before the grab.
    SaveShot(form.MappingForm, QStringLiteral("mapping-help"));
    SaveShot(form.NodalHelpForm, QStringLiteral("network-help"));
    SaveShot(form.ExampleForm, QStringLiteral("example-network"));
    SaveShot(form.SelectExampleForm, QStringLiteral("example-selection"));
    SaveShot(form.WarningForm, QStringLiteral("warning"));
    SaveShot(form.CloseForm, QStringLiteral("exit"));
}

TEST_F(Screenshots, RunInTheWindow)
{
    app::TMainForm& form = Form();
    const auto saved = Start() / "runs" / "example.inp";
    std::filesystem::create_directories(saved.parent_path());
    // The window as the run shows it: taken during the pause after
    // " Calculating ..." (the run itself waits for no one here).
    const auto pause = form.DataMod.FrontEnd.Pause;
    bool taken = false;
    form.DataMod.FrontEnd.Pause = [&] {
        // Only the first pause after " Calculating ..." appears in the wait memo gives a picture;
        // `taken` stops further shots during the same run.
        if (!taken && form.GeneralInput->GeneralWait_Memo->Lines().contains(" Calculating ...")) {
            SaveShot(&form, QStringLiteral("run-wait-box"));
            taken = true;
        }
        pause();
    };
    // The file dialog gets the save path, and the question that follows is answered yes, so the
    // save goes straight on to the run.
    Dialogs->ChooseFile(QString::fromStdString(saved.string()));
    Dialogs->AnswerYes();
    form.InputSave_ButtonClick();
    // `taken` shows that the wait memo did read " Calculating ..." during one of the pauses.
    EXPECT_TRUE(taken);
    SaveShot(&form, QStringLiteral("run-output-page"));
    SaveShot(form.WarningForm, QStringLiteral("run-warnings"));
}

} // namespace

} // namespace varnelux::testing
