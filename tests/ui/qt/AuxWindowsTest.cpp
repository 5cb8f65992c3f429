// The help windows: which list the symbols window shows, the farmers'
// responses read afresh at every showing, the selection example.
#include "tests/ui/qt/WindowFixture.h"

#include "output/qt/UFarmForm.h"
#include "output/qt/USelectExampleForm.h"
#include "output/qt/USymbolsForm.h"
#include "ui/Memo.h"
#include "ui/StringGrid.h"

#include <QPushButton>

#include <fstream>

namespace varnelux::testing {

namespace {

using AuxWindowsTest = TWindowTest;

// An open symbols window ignores a request for another list. Once it is closed with its button, or
// hidden, the next request switches it, here to the input list and then to the Kr help.
TEST_F(AuxWindowsTest, SymbolsWindowKeepsItsListWhileOpenAndTakesTheNewOneAfterClose)
{
    output::TSymbolsForm& symbols = *Form().SymbolsForm;
    Form().ShowSymbols(app::TSymbolList::Output);
    EXPECT_EQ(symbols.VisibleMemo(), symbols.OutputSymbolsMemo);
    Form().ShowInputSymbols();
    EXPECT_EQ(symbols.VisibleMemo(), symbols.OutputSymbolsMemo);
    symbols.SymbolsCloseButton->click();
    EXPECT_FALSE(symbols.isVisible());
    Form().ShowInputSymbols();
    EXPECT_EQ(symbols.VisibleMemo(), symbols.InputSymbolsMemo);
    symbols.hide();
    Form().KrHelp_ButtonClick();
    EXPECT_EQ(symbols.VisibleMemo(), symbols.KrMemo);
    EXPECT_TRUE(symbols.KrMemo->Lines().join('\n').contains("Kr = 4"));
}

TEST_F(AuxWindowsTest, FarmersResponsesAreReadAfreshAtEveryShowing)
{
    const auto folder = Start() / "run";
    std::filesystem::create_directories(folder);
    // Two response lines, each with a node and a year, are written under the name that the window
    // derives from plain.out.
    std::ofstream(folder / "plain.frs") << " *** node 7 year 2\n +++ node 8 year 3\n";
    output::TFarmForm& farm = *Form().FarmForm;
    farm.OutputFileName = QString::fromStdString((folder / "plain.out").string());
    farm.show();
    farm.hide();
    farm.show();
    // Responses come from the .frs file that shares its base name with OutputFileName. Showing the
    // window twice leaves two lines, not four, and shows no message box.
    EXPECT_EQ(farm.FarmMemo->Lines(), (QStringList{" *** node 7 year 2", " +++ node 8 year 3"}));
    EXPECT_TRUE(Dialogs->Shown.isEmpty());

    // A missing file is reported; the window stays usable.
    farm.hide();
    farm.OutputFileName = QString::fromStdString((folder / "other.out").string());
    farm.show();
    // With no other.frs, exactly one message names that file, and the memo is emptied instead of
    // keeping plain.frs's lines.
    ASSERT_EQ(Dialogs->Shown.size(), 1);
    EXPECT_TRUE(Dialogs->Shown[0].contains("other.frs"));
    EXPECT_TRUE(farm.FarmMemo->Lines().isEmpty());
}

TEST_F(AuxWindowsTest, SelectionExamplePairsNodesWithSerialNumbersAndCancelHands)
{
    output::TSelectExampleForm& example = *Form().SelectExampleForm;
    bool cancelled = false;
    // OnCancel is set before the window is shown, so the cancel button's click can be seen through
    // the flag.
    example.OnCancel = [&] { cancelled = true; };
    example.show();
    EXPECT_EQ(example.ExampleStringGrid->Cell(0, 18), "19");
    EXPECT_EQ(example.ExampleStringGrid->Cell(1, 18), "4");
    EXPECT_EQ(example.ExampleStringGrid->Cell(0, 16), "17");
    EXPECT_EQ(example.ExampleStringGrid->Cell(1, 16), "5");
    EXPECT_EQ(example.ExampleStringGrid->Cell(1, 0), "");
    example.CancelEButton->click();
    EXPECT_TRUE(cancelled);
    // Cancel both calls OnCancel and hides the window.
    EXPECT_FALSE(example.isVisible());
}

} // namespace

} // namespace varnelux::testing
