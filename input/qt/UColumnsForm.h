// The column-fill window: one fill cell per quantity column of the group
// being edited (one row per season on the seasonal tab); "OK" writes every
// non-empty fill text into all data rows of its column (of its season).
#pragma once

#include "input/GroupCells.h"

#include <QDialog>

class QTableWidget;

namespace varnelux {

class TGroupGrid;

class TColumnsForm : public QDialog {
    Q_OBJECT
public:
    explicit TColumnsForm(QWidget* parent = nullptr);

    // Lays out the fill grid for `grid`, a grid of `group`, with `seasons`
    // seasons on the seasonal tab (1 on the polygonal tab).
    void Prepare(TGroupGrid* grid, const TGroupDefinition& group, int seasons);
    QTableWidget* FillGrid() const { return columnsStringGrid_; }

    // What "OK" does: fills the columns and empties the fill cells.
    void Button1Click();

private:
    QTableWidget* columnsStringGrid_;
    TGroupGrid* grid_ = nullptr;
    int seasons_ = 1;
    int fixed_ = 1;
};

} // namespace varnelux
