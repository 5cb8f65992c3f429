/*
 * A dialog for filling whole columns of a TGroupGrid: the user types one value per quantity
 * column, with one row per season when the group is seasonal. Prepare must run first. It records
 * the target grid, its fixed-column count and the number of season rows, which Button1Click later
 * relies on. It also rebuilds the fill grid to match the target's columns. On OK, the typed texts
 * are gathered into a TCellMatrix and passed with a copy of the grid's cells to FillColumns, then
 * the result is stored back with SetDataCells.
 */
#include "input/qt/UColumnsForm.h"

#include "input/GridPaste.h"
#include "input/qt/GroupGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varnelux {

TColumnsForm::TColumnsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("ColumnsForm");
    setWindowTitle("Varnelux input: fill entire column");
    auto* layout = new QVBoxLayout(this);
    auto* memo = new QLabel("Enter the value with which the column should be \n"
                            "filled in the corresponding position.\n"
                            "Leave the position blank if the column is to remain \n"
                            "unchanged.");
    layout->addWidget(memo);
    columnsStringGrid_ = new QTableWidget(this);
    columnsStringGrid_->setObjectName("ColumnsStringGrid");
    columnsStringGrid_->horizontalHeader()->setDefaultSectionSize(60);
    columnsStringGrid_->verticalHeader()->setDefaultSectionSize(20);
    columnsStringGrid_->verticalHeader()->hide();
    layout->addWidget(columnsStringGrid_);
    auto* ok = new QPushButton("OK");
    ok->setObjectName("Button1");
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &TColumnsForm::Button1Click);
}

void TColumnsForm::Prepare(TGroupGrid* grid, const TGroupDefinition& group, int seasons)
{
    grid_ = grid;
    // Non-seasonal groups always get a single row, and seasonal groups get at least one. For
    // example, seasons 4 gives 4 rows, while seasons 0 or −2 gives 1.
    seasons_ = group.Seasonal ? std::max(seasons, 1) : 1;
    fixed_ = grid->FixedCols();
    const int columns = grid->columnCount();
    // Clearing drops the items and header labels left from the previous group before the grid is
    // resized for this one.
    columnsStringGrid_->clear();
    columnsStringGrid_->setColumnCount(columns);
    columnsStringGrid_->setRowCount(seasons_);
    QStringList headers;
    // Column 0, and column 1 when there are two fixed columns, get their own captions. Every other
    // column copies the target grid's caption, or stays empty when that grid has no header item.
    for (int c = 0; c < columns; ++c) {
        if (c == 0)
            headers << (group.Seasonal ? " Nodes " : " Nodes");
        else if (c == 1 && fixed_ > 1)
            headers << (group.Seasonal ? " Season" : " Sides");
        else
            headers << (grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QString());
    }
    columnsStringGrid_->setHorizontalHeaderLabels(headers);
    for (int s = 0; s < seasons_; ++s)
        for (int c = 0; c < columns; ++c) {
            QString text;
            // "All" appears in the first column of row 0 only. On the seasonal tab column 1
            // numbers the seasons from 1; otherwise, with two fixed columns, it reads "All".
            if (c == 0 && s == 0)
                text = group.Seasonal ? "  All  " : "  All";
            else if (c == 1 && group.Seasonal)
                text = QString::number(s + 1);
            else if (c == 1 && fixed_ > 1)
                text = "  All";
            auto* item = new QTableWidgetItem(text);
            // Setting the flags replaces the defaults, so fixed columns are shown but cannot be
            // selected or edited. Only columns from fixed_ on take input.
            if (c < fixed_)
                item->setFlags(Qt::ItemIsEnabled);
            columnsStringGrid_->setItem(s, c, item);
        }
    // The height is 20 pixels per row plus the header height plus 12. For example, 4 seasons with
    // a 24-pixel header gives 80 + 32 + 24 − 20 = 116.
    columnsStringGrid_->setFixedHeight(20 * seasons_ + 32 + columnsStringGrid_->horizontalHeader()->height() - 20);
    // The width allows 60 pixels per column, matching the default section size, plus 40 for
    // margins.
    resize(60 * columns + 40, sizeHint().height());
}

void TColumnsForm::Button1Click()
{
    if (grid_) {
        // Rows are seasons and columns match the fill grid. Entries for fixed columns stay empty
        // strings.
        TCellMatrix fill(static_cast<size_t>(seasons_),
                         std::vector<std::string>(static_cast<size_t>(columnsStringGrid_->columnCount())));
        for (int s = 0; s < seasons_; ++s)
            for (int c = fixed_; c < columnsStringGrid_->columnCount(); ++c)
                if (QTableWidgetItem* item = columnsStringGrid_->item(s, c)) {
                    fill[static_cast<size_t>(s)][static_cast<size_t>(c)] = item->text().toStdString();
                    // Each text is erased once taken, so the fill cells are empty when the dialog
                    // is shown again.
                    item->setText(QString());
                }
        // FillColumns changes a copy of the cells. The grid itself changes only when SetDataCells
        // stores the result.
        TCellMatrix cells = grid_->Cells();
        FillColumns(cells, fill, grid_->FixedRows(), fixed_, seasons_);
        grid_->SetDataCells(cells);
    }
    // The dialog hides even when Prepare was never called and nothing was filled.
    hide();
}

} // namespace varnelux
