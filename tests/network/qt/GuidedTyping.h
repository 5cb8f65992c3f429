// Typing into the guided network window as a user does.
#pragma once

#include "network/qt/UGuidedForm.h"
#include "ui/StringGrid.h"

#include <QLineEdit>
#include <QStringList>

namespace varnelux::testing {

// The value column of a panel's grid, from row 1 on.
inline void Fill(ui::TStringGrid* grid, const QStringList& values)
{
    for (int r = 0; r < values.size(); ++r)
        grid->SetCell(1, r + 1, values[r]);
}

// The panels of the example picture's network (5 rows, 7 columns) typed in
// and confirmed up to the first-X panel, whose values are typed but not yet
// confirmed.
inline void TypeExampleUpToFirstX(TGuidedForm& guided)
{
    guided.NrOfRowsEdit->setText("5");
    guided.NrOfColsEdit->setText("7");
    guided.Rows_Cols_OK_ButtonClick();
    Fill(guided.NrOfNodesStringGrid, {"5", "7", "5", "3", "1"});
    guided.NrOfNodesOKButtonClick();
    Fill(guided.YcoordStringGrid, {"2", "4", "5", "6", "8"});
    guided.YcoordOKButtonClick();
    Fill(guided.XcoordStringGrid, {"1", "3", "5", "6", "7", "8", "9"});
    guided.XcoordOKButtonClick();
    Fill(guided.FirstXStringGrid, {"3", "1", "3", "5", "6"});
}

} // namespace varnelux::testing
