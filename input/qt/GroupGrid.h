// The string grid of a data group: shows a cell matrix with its fixed units
// row and fixed columns and the symbols as column headers, gives the matrix
// back, and distributes a block pasted from the clipboard over its cells.
#pragma once

#include "input/GroupCells.h"
#include "ui/StringGrid.h"

#include <functional>

namespace varnelux {

class TGroupGrid : public ui::TStringGrid {
    Q_OBJECT
public:
    explicit TGroupGrid(QWidget* parent = nullptr);

    // Shows `cells`; rows before `firstDataRow` and the first `fixedColumns`
    // columns are fixed. Headers and hints per column.
    void ShowCells(const TCellMatrix& cells, int firstDataRow, int fixedColumns,
                   const QStringList& headers, const QStringList& hints);
    TCellMatrix Cells() const;
    // Puts the data cells of `cells` into the grid (fixed cells stay).
    void SetDataCells(const TCellMatrix& cells);

    // Pastes `text` from the current cell on, as a spreadsheet block; an
    // empty node column is numbered. False when the block holds no value or
    // the current cell is not a data cell.
    bool PasteBlock(const QString& text);

    // Called with the message of a paste that cannot be distributed.
    std::function<void(const QString&)> OnPasteFailed;

protected:
    // The grid takes the paste key itself, ahead of the window's Edit menu.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace varnelux
