// The main window as it starts: its tabs, menus, shortcuts and texts.
#include "tests/ui/qt/WindowFixture.h"

#include "input/qt/UGeneralInput.h"
#include "ui/EditBox.h"
#include "ui/PageControl.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QFile>
#include <QPushButton>

namespace varnelux::testing {

namespace {

using TMainFormTest = TWindowTest;

// Seven tabs exist, but polygonal and seasonal input start hidden. Captions are compared together
// with their leading and trailing blanks.
TEST_F(TMainFormTest, StartsOnTheIntroWithFiveOfItsSevenTabsInTheRow)
{
    ui::TPageControl* pages = Form().PageControl1;
    ASSERT_EQ(pages->count(), 7);
    const QStringList captions{" Intro ", " Figure ", "General input ", "Polygonal input", "Seasonal input",
                               " Output ", "Graphics "};
    const bool visible[] = {true, true, true, false, false, true, true};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(pages->tabText(i), captions[i]);
        EXPECT_EQ(pages->isTabVisible(i), visible[i]) << captions[i].toStdString();
    }
    EXPECT_EQ(pages->ActivePage(), Form().Intro_Tabsheet);
    EXPECT_EQ(Form().windowTitle(), "Varnelux, Spatial Agro-Hydro-Salinity Model");
    EXPECT_EQ(Form().Status(), "Use the Input tabsheet to continue");
    EXPECT_EQ(Form().GeneralInput->InputSave_Button->text(), "Save general input");
    // The window icon must give a 32 × 32 pixmap, and the SVG must be in the resources under this
    // path.
    EXPECT_FALSE(Form().windowIcon().pixmap(32, 32).isNull());
    EXPECT_TRUE(QFile::exists(":/varnelux/varnelux.svg"));
}

TEST_F(TMainFormTest, ExitHasTheQuitShortcutAndCtrlXStaysWithCut)
{
    EXPECT_EQ(Form().ProgramExit_Action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(Form().EditCut_Action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    // No other action of the window answers to Ctrl+X.
    for (QAction* action : Form().findChildren<QAction*>())
        if (action != Form().EditCut_Action)
            EXPECT_NE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X)) << action->text().toStdString();
}

TEST_F(TMainFormTest, EditMenuWorksOnTheFocusedTextBox)
{
    Form().show();
    Form().activateWindow();
    // Edit actions work on the focused widget, and focus only counts in the active window. The
    // test therefore waits until the window is active before it focuses the title box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Form().PageControl1->SetActivePage(Form().GeneralInput_TabSheet);
    QLineEdit* title = Form().GeneralInput->Title1_Edit;
    title->setFocus();
    title->setText("Plain");
    title->selectAll();
    Form().EditCut_Action->trigger();
    EXPECT_EQ(title->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Plain");
    // Each paste inserts at the cursor, which sits at the end after the first paste, so two pastes
    // give "PlainPlain".
    Form().EditPaste_Action->trigger();
    Form().EditPaste_Action->trigger();
    EXPECT_EQ(title->text(), "PlainPlain");
    // The window still being shown means that none of the three edit triggers closed it.
    EXPECT_TRUE(Form().isVisible());
}

} // namespace

} // namespace varnelux::testing
