// A string grid: a table of texts addressed by column and row, whose first
// FixedRows rows and FixedCols columns are headers that cannot be selected
// or edited (they are cells like the others: Cell(0, 0) is the corner).
// A handler may veto the selection of a cell, and hears every cell the user
// changed.
#pragma once

#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace varnelux::ui {

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void SetColCount(int count);
    void SetRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);

    QString Cell(int col, int row) const;
    // Sets a cell's text without the changed-cell event.
    void SetCell(int col, int row, const QString& text);
    // Texts of one row from column `firstCol` on.
    void SetRow(int row, const QStringList& texts, int firstCol = 0);
    // Empties every cell, keeping the size.
    void ClearCells();

    // Whether the user may type in the cells that are not fixed.
    void SetEditing(bool editing);
    bool Editing() const { return editing_; }

    // The current cell (column, row), −1 when none.
    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }
    // Makes a cell current as if the user selected it (the veto applies).
    bool SelectCell(int col, int row);

    void SetColWidth(int col, int width) { setColumnWidth(col, width); }
    void SetDefaultColWidth(int width);

    // Asked before a cell becomes current; false keeps the current cell.
    std::function<bool(int col, int row)> OnSelectCell;
    // The user changed the text of a cell.
    std::function<void(int col, int row, const QString& text)> OnCellChanged;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool Selectable(int col, int row) const;
    bool IsFixed(int col, int row) const { return col < fixedCols_ || row < fixedRows_; }
    QTableWidgetItem* ItemAt(int col, int row);
    void StyleCell(int col, int row);
    void StyleAll();

    int fixedCols_ = 1;
    int fixedRows_ = 1;
    bool editing_ = false;
    bool settingText_ = false;
};

} // namespace varnelux::ui
