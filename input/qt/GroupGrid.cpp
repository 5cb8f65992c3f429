#include "input/qt/GroupGrid.h"

#include "input/GridPaste.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace varnelux {

namespace {

const char* const PasteFailed = "There are no data to be pasted or the data are incompatible";

} // namespace

TGroupGrid::TGroupGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->setDefaultSectionSize(60);
    horizontalHeader()->setMinimumSectionSize(40);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    connect(this, &QTableWidget::itemChanged, this, &TGroupGrid::CellTextSet);
}

void TGroupGrid::ShowCells(const TCellMatrix& cells, int firstDataRow, int fixedColumns,
                           const QStringList& headers, const QStringList& hints)
{
    filling_ = true;
    firstDataRow_ = firstDataRow;
    fixedColumns_ = fixedColumns;
    clear();
    const int columns = cells.empty() ? headers.size() : static_cast<int>(cells[0].size());
    setRowCount(static_cast<int>(cells.size()));
    setColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        auto* header = new QTableWidgetItem(c < headers.size() ? headers[c] : QString());
        if (c < hints.size())
            header->setToolTip(hints[c]);
        setHorizontalHeaderItem(c, header);
    }
    const QBrush fixedBrush = palette().brush(QPalette::Button);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columns; ++c) {
            const auto& row = cells[static_cast<size_t>(r)];
            auto* item = new QTableWidgetItem(
                static_cast<size_t>(c) < row.size() ? QString::fromStdString(row[static_cast<size_t>(c)]) : QString());
            if (r < firstDataRow || c < fixedColumns) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixedBrush);
            }
            if (c < hints.size())
                item->setToolTip(hints[c]);
            setItem(r, c, item);
        }
    filling_ = false;
}

TCellMatrix TGroupGrid::Cells() const
{
    TCellMatrix cells(static_cast<size_t>(rowCount()), std::vector<std::string>(static_cast<size_t>(columnCount())));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (const QTableWidgetItem* cell = item(r, c))
                cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = cell->text().toStdString();
    return cells;
}

bool TGroupGrid::PasteBlock(const QString& text)
{
    const int row = currentRow(), column = currentColumn();
    if (row < firstDataRow_ || column < fixedColumns_)
        return false;
    TCellMatrix cells = Cells();
    const bool nodesEmpty = std::all_of(cells.begin() + std::min<long>(firstDataRow_, static_cast<long>(cells.size())),
                                        cells.end(), [](const auto& r) {
                                            return r.empty() || r[0].find_first_not_of(' ') == std::string::npos;
                                        });
    if (!HandlePasteMultiCell(cells, column, text.toStdString(), row))
        return false;
    if (nodesEmpty)
        NumberEmptyNodeCells(cells, firstDataRow_);
    filling_ = true;
    for (int r = firstDataRow_; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c))
                cell->setText(QString::fromStdString(cells[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    filling_ = false;
    return true;
}

void TGroupGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QString text = QApplication::clipboard()->text();
        if (IsPastedBlock(text.toStdString())) {
            if (!PasteBlock(text) && OnPasteFailed)
                OnPasteFailed(PasteFailed);
            return;
        }
        if (QTableWidgetItem* cell = currentItem(); cell && (cell->flags() & Qt::ItemIsEditable))
            cell->setText(text.trimmed());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// A block that arrives through a cell's editor is distributed as well.
void TGroupGrid::CellTextSet(QTableWidgetItem* item)
{
    if (filling_ || !item || !IsPastedBlock(item->text().toStdString()))
        return;
    const QString text = item->text();
    setCurrentItem(item);
    if (!PasteBlock(text) && OnPasteFailed)
        OnPasteFailed(PasteFailed);
}

} // namespace varnelux
