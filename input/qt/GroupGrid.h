// The string grid of a data group: a table widget that shows a cell matrix
// with its fixed units row and fixed columns, gives the matrix back, and
// distributes a block pasted from the clipboard over its cells.
#pragma once

#include "input/GroupCells.h"

#include <QTableWidget>

#include <functional>

namespace varnelux {

class TGroupGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TGroupGrid(QWidget* parent = nullptr);

    // Shows `cells`; rows before `firstDataRow` and the first `fixedColumns`
    // columns are fixed (grey, not editable). Headers and hints per column.
    void ShowCells(const TCellMatrix& cells, int firstDataRow, int fixedColumns,
                   const QStringList& headers, const QStringList& hints);
    TCellMatrix Cells() const;
    int FirstDataRow() const { return firstDataRow_; }
    int FixedColumns() const { return fixedColumns_; }

    // Pastes `text` from the current cell on, as a spreadsheet block; the
    // node column of an empty grid is numbered. False when the block holds
    // no value or the current cell is not a data cell.
    bool PasteBlock(const QString& text);

    // Called with the message of a paste that cannot be distributed.
    std::function<void(const QString&)> OnPasteFailed;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CellTextSet(QTableWidgetItem* item);

    int firstDataRow_ = 1;
    int fixedColumns_ = 1;
    bool filling_ = false;
};

} // namespace varnelux
