/*
 * A string grid for group data that shows a cell matrix and reads it back. Clipboard blocks are
 * spread over the cells through HandlePasteMultiCell. A paste can arrive by the paste key while
 * editing or as the committed text of a cell editor, and both end in PasteBlock. Failures are
 * reported through OnPasteFailed.
 */
#include "input/qt/GroupGrid.h"

#include "input/GridPaste.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace varnelux {

namespace {

const char* const PasteFailed = "There are no data to be pasted or the data are incompatible";

} // namespace

TGroupGrid::TGroupGrid(QWidget* parent) : ui::TStringGrid(parent)
{
    SetDefaultColWidth(60);
    horizontalHeader()->show();
    horizontalHeader()->setMinimumSectionSize(40);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    // A block that arrives through a cell's editor is distributed as well.
    OnCellChanged = [this](int col, int row, const QString& text) {
        if (!IsPastedBlock(text.toStdString()))
            return;
        setCurrentCell(row, col);
        if (!PasteBlock(text)) {
            SetCell(col, row, QString());
            if (OnPasteFailed)
                OnPasteFailed(PasteFailed);
        }
    };
}

void TGroupGrid::ShowCells(const TCellMatrix& cells, int firstDataRow, int fixedColumns,
                           const QStringList& headers, const QStringList& hints)
{
    // Without rows, the header list sets the column count.
    const int columns = cells.empty() ? static_cast<int>(headers.size()) : static_cast<int>(cells[0].size());
    // Old rows are removed before the column count changes, so no stale cells survive.
    SetRowCount(0);
    SetColCount(columns);
    SetRowCount(static_cast<int>(cells.size()));
    SetFixedRows(firstDataRow);
    SetFixedCols(fixedColumns);
    for (int c = 0; c < columns; ++c) {
        auto* header = new QTableWidgetItem(c < headers.size() ? headers[c] : QString());
        if (c < hints.size())
            header->setToolTip(hints[c]);
        setHorizontalHeaderItem(c, header);
    }
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < columns; ++c) {
            const auto& row = cells[static_cast<size_t>(r)];
            // Rows shorter than the column count get empty cells.
            SetCell(c, r, static_cast<size_t>(c) < row.size()
                              ? QString::fromStdString(row[static_cast<size_t>(c)]) : QString());
            if (c < hints.size() && item(r, c))
                item(r, c)->setToolTip(hints[c]);
        }
}

TCellMatrix TGroupGrid::Cells() const
{
    TCellMatrix cells(static_cast<size_t>(RowCount()), std::vector<std::string>(static_cast<size_t>(ColCount())));
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = Cell(c, r).toStdString();
    return cells;
}

void TGroupGrid::SetDataCells(const TCellMatrix& cells)
{
    // Fixed rows are skipped, and cells beyond the matrix are left as they are.
    for (int r = FixedRows(); r < RowCount() && static_cast<size_t>(r) < cells.size(); ++r)
        for (int c = 0; c < ColCount() && static_cast<size_t>(c) < cells[static_cast<size_t>(r)].size(); ++c)
            SetCell(c, r, QString::fromStdString(cells[static_cast<size_t>(r)][static_cast<size_t>(c)]));
}

bool TGroupGrid::PasteBlock(const QString& text)
{
    const int row = Row(), column = Col();
    // Pasting into a fixed row or column is refused.
    if (row < FixedRows() || column < FixedCols())
        return false;
    TCellMatrix cells = Cells();
    const auto firstData = cells.begin() + std::min<long>(FixedRows(), static_cast<long>(cells.size()));
    // This test runs before the paste, so numbering happens only when the node column of every
    // data row was blank beforehand.
    const bool nodesEmpty = std::all_of(firstData, cells.end(), [](const auto& r) {
        return r.empty() || r[0].find_first_not_of(' ') == std::string::npos;
    });
    if (!HandlePasteMultiCell(cells, column, text.toStdString(), row))
        return false;
    if (nodesEmpty)
        NumberEmptyNodeCells(cells, FixedRows());
    // Only data cells are written back; the fixed rows keep their text.
    SetDataCells(cells);
    return true;
}

bool TGroupGrid::event(QEvent* event)
{
    // Accepting the shortcut override lets the paste key reach keyPressEvent instead of a window
    // shortcut.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && Editing()) {
        event->accept();
        return true;
    }
    return ui::TStringGrid::event(event);
}

void TGroupGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && Editing()) {
        const QString text = QApplication::clipboard()->text();
        // Text that is not a block is trimmed into the current data cell. In a fixed cell it is
        // ignored.
        if (IsPastedBlock(text.toStdString())) {
            if (!PasteBlock(text) && OnPasteFailed)
                OnPasteFailed(PasteFailed);
        } else if (Row() >= FixedRows() && Col() >= FixedCols()) {
            SetCell(Col(), Row(), text.trimmed());
        }
        return;
    }
    ui::TStringGrid::keyPressEvent(event);
}

} // namespace varnelux
