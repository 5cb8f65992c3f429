// Pictures of the output and graphics tabs with the example run: the output
// text, a table, a graph, the class-limit window, a colour map in the
// network-map window and the export window.
#include "output/qt/OutputTabs.h"

#include "app/UMainForm.h"
#include "network/qt/UNetworkForm.h"
#include "output/qt/UExportForm.h"
#include "output/qt/USelectClassesForm.h"
#include "tests/ui/qt/Screenshots.h"
#include "ui/RadioGroup.h"

#include <QLineEdit>
#include <QRadioButton>

namespace varnelux::testing {

TEST_F(Screenshots, OutputAndGraphics)
{
    app::TMainForm& form = Form();
    Dialogs->ChooseFile(QString::fromStdString(Example.string()));
    Dialogs->AnswerYes(); // overwrite the input file
    Dialogs->AnswerYes(); // calculate
    form.InputSave_ButtonClick();
    TOutputTabs& tabs = *OutputTabsOf(form);
    ASSERT_TRUE(tabs.OutputPresent);
    SaveShot(&form, QStringLiteral("output-text"));
    tabs.ExportResults_ButtonClick();
    SaveShot(tabs.ExportForm, QStringLiteral("export-results"));
    tabs.ExportForm->hide();

    tabs.OutputSelection_ButtonClick();
    tabs.Output_RadioGroup->SetItemIndex(1); // detailed soil salinities
    tabs.MainSelection_ButtonClick();
    tabs.Poly_RadioButton->setChecked(true);
    tabs.TypeSelection_ButtonClick();
    tabs.YearNr_Edit->setText(QStringLiteral("10"));
    tabs.TimeSelection_ButtonClick();
    ASSERT_TRUE(tabs.Values);
    SaveShot(&form, QStringLiteral("output-table"));

    tabs.SeeGraph_ButtonClick();
    SaveShot(&form, QStringLiteral("graphics-graph"));

    tabs.ChosenQuantity = 0;
    tabs.ColorMapButtonClick();
    SaveShot(tabs.SelectClassesForm, QStringLiteral("class-limits"));
    ASSERT_TRUE(tabs.SelectClassesForm->Classes_ButtonClick());
    SaveShot(&NetworkFormOf(form), QStringLiteral("network-colour-map"));

    // A time graph of the water table below one polygon.
    tabs.OutputSelection_ButtonClick();
    tabs.Output_RadioGroup->SetItemIndex(8);
    tabs.MainSelection_ButtonClick();
    tabs.Time_RadioButton->setChecked(true);
    tabs.TypeSelection_ButtonClick();
    tabs.PolyNr_Edit->setText(QStringLiteral("14"));
    tabs.PolyNumber_ButtonClick();
    tabs.SeeGraph_ButtonClick();
    SaveShot(&form, QStringLiteral("graphics-time-graph"));
}

} // namespace varnelux::testing
