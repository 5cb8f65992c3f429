/*
 * Builds a text grid on a table widget, creating items on demand and styling each as a fixed
 * header cell or a normal one. The settingText_ flag marks changes made by the program, so the
 * item-changed signal reaches OnCellChanged only for user edits. Selectable decides both keyboard
 * moves and clicks, keeping fixed and vetoed cells from becoming current.
 */
#include "ui/StringGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace varnelux::ui {

TStringGrid::TStringGrid(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (settingText_ || !OnCellChanged)
            return;
        OnCellChanged(item->column(), item->row(), item->text());
    });
}

void TStringGrid::SetColCount(int count)
{
    const int old = columnCount();
    setColumnCount(count);
    // Only the new columns are styled; existing cells keep their style and shrinking needs
    // nothing.
    for (int c = old; c < count; ++c)
        for (int r = 0; r < rowCount(); ++r)
            StyleCell(c, r);
}

void TStringGrid::SetRowCount(int count)
{
    const int old = rowCount();
    setRowCount(count);
    for (int r = old; r < count; ++r)
        for (int c = 0; c < columnCount(); ++c)
            StyleCell(c, r);
}

void TStringGrid::SetFixedCols(int count)
{
    // Changing the fixed count restyles every cell, since any cell may move between header and
    // body.
    fixedCols_ = count;
    StyleAll();
}

void TStringGrid::SetFixedRows(int count)
{
    fixedRows_ = count;
    StyleAll();
}

QString TStringGrid::Cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    // Out-of-range addresses are ignored rather than growing the grid.
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    settingText_ = true;
    // ItemAt creates and styles the item when the cell has none yet.
    ItemAt(col, row)->setText(text);
    settingText_ = false;
}

void TStringGrid::SetRow(int row, const QStringList& texts, int firstCol)
{
    for (int i = 0; i < texts.size(); ++i)
        SetCell(firstCol + i, row, texts[i]);
}

void TStringGrid::ClearCells()
{
    // Only existing items are emptied; cells without an item already read as empty.
    settingText_ = true;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                it->setText(QString());
    settingText_ = false;
}

void TStringGrid::SetEditing(bool editing)
{
    editing_ = editing;
    setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed
                            : QAbstractItemView::NoEditTriggers);
    // Restyling sets or drops the editable flag on every cell that is not fixed; fixed cells never
    // get it.
    StyleAll();
}

bool TStringGrid::SelectCell(int col, int row)
{
    if (!Selectable(col, row))
        return false;
    setCurrentCell(row, col);
    return true;
}

void TStringGrid::SetDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    // With one fixed row, pressing Up on row 1 would reach header row 0, so the cursor stays on
    // row 1.
    if (next.isValid() && !Selectable(next.column(), next.row()))
        return currentIndex();
    return next;
}

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click on such a cell is swallowed, so neither selection nor editing starts.
    if (index.isValid() && !Selectable(index.column(), index.row())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

bool TStringGrid::Selectable(int col, int row) const
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount() || IsFixed(col, row))
        return false;
    // The current cell is always selectable again without asking the handler, so re-selecting it
    // cannot be vetoed.
    if (col == currentColumn() && row == currentRow())
        return true;
    return !OnSelectCell || OnSelectCell(col, row);
}

QTableWidgetItem* TStringGrid::ItemAt(int col, int row)
{
    if (!item(row, col))
        StyleCell(col, row);
    return item(row, col);
}

void TStringGrid::StyleCell(int col, int row)
{
    // Flags and colours raise the item-changed signal too; they are no edit.
    const bool wasSetting = settingText_;
    // The previous value is restored afterwards, because SetCell reaches here through ItemAt while
    // already setting text.
    settingText_ = true;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
    }
    if (IsFixed(col, row)) {
        // Fixed cells are enabled but neither selectable nor editable, and painted in button
        // colours like a header.
        it->setFlags(Qt::ItemIsEnabled);
        it->setBackground(palette().button());
        it->setForeground(palette().buttonText());
    } else {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editing_)
            flags |= Qt::ItemIsEditable;
        it->setFlags(flags);
        it->setBackground(palette().base());
        it->setForeground(palette().text());
    }
    settingText_ = wasSetting;
}

void TStringGrid::StyleAll()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            StyleCell(c, r);
}

} // namespace varnelux::ui
