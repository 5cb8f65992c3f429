/*
 * Builds a separate window with a worked example of a polygon selection. Two caption memos sit
 * above a two-column grid of row numbers and serial numbers, and an explanation memo sits beside
 * them. The grid and the explanation are refilled from SelectionExample and SelectionExampleLines
 * at construction and again on every show, so nothing typed into the grid survives a hide and
 * show. Cancel calls the OnCancel hook, when one is set, and then hides the window.
 */
#include "output/qt/USelectExampleForm.h"

#include "output/AuxTexts.h"
#include "ui/Memo.h"
#include "ui/StringGrid.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QPushButton>

namespace varnelux::output {

TSelectExampleForm::TSelectExampleForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SelectExampleForm"));
    setWindowTitle(QStringLiteral("Example of selection"));
    auto* layout = new QGridLayout(this);
    NodeMemo = new ui::TMemo(this);
    NodeMemo->setObjectName(QStringLiteral("NodeMemo"));
    NodeMemo->SetLines(QStringList{"   Node", " numbers"});
    SelectMemo = new ui::TMemo(this);
    SelectMemo->setObjectName(QStringLiteral("SelectMemo"));
    SelectMemo->SetLines(QStringList{"Sequential", " selection", " numbers"});
    for (ui::TMemo* memo : {NodeMemo, SelectMemo}) {
        memo->setFrameShape(QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The height fits three text lines plus a 10-pixel margin, since the select memo holds
        // three lines. With both scroll bars off, any longer text is cut off instead of scrolled.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 10);
    }
    ExampleStringGrid = new ui::TStringGrid(this);
    ExampleStringGrid->setObjectName(QStringLiteral("ExampleStringGrid"));
    ExampleStringGrid->SetColCount(2);
    ExampleStringGrid->SetRowCount(30);
    ExampleStringGrid->SetFixedRows(0);
    ExampleStringGrid->SetFixedCols(1);
    ExampleStringGrid->SetDefaultColWidth(80);
    // The width is two 80-pixel columns, the vertical scroll bar and 4 pixels, so both columns
    // show without a horizontal scroll bar.
    ExampleStringGrid->setFixedWidth(80 * 2 + ExampleStringGrid->verticalScrollBar()->sizeHint().width() + 4);
    NodeMemo->setFixedWidth(80);
    SelectMemo->setFixedWidth(90);
    SelectionExplainMemo = new ui::TMemo(this);
    SelectionExplainMemo->setObjectName(QStringLiteral("SelectionExplainMemo"));
    SelectionExplainMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    CancelEButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelEButton->setObjectName(QStringLiteral("CancelEButton"));
    layout->addWidget(NodeMemo, 0, 0);
    layout->addWidget(SelectMemo, 0, 1);
    layout->addWidget(ExampleStringGrid, 1, 0, 1, 2);
    // The explanation spans rows 0 and 1 of column 2. That column alone gets a stretch factor, so
    // only it widens with the window.
    layout->addWidget(SelectionExplainMemo, 0, 2, 2, 1);
    layout->addWidget(CancelEButton, 2, 2, Qt::AlignRight);
    layout->setColumnStretch(2, 1);
    connect(CancelEButton, &QPushButton::clicked, this, [this] { CancelEButtonClick(); });
    resize(500, 560);
    // This fills the cells once at construction; showEvent fills them again each time the window
    // appears.
    FormShow();
}

void TSelectExampleForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TSelectExampleForm::FormShow()
{
    // Clearing first leaves column 1 empty in every row that SelectionExample does not name.
    ExampleStringGrid->ClearCells();
    // Column 0 shows 1-based numbers for 0-based rows: row 0 shows 1 and row 29 shows 30.
    for (int row = 0; row < 30; ++row)
        ExampleStringGrid->SetCell(0, row, QString::number(row + 1));
    // Each pair is a 0-based row and the serial number shown in column 1 of that row.
    for (const auto& [row, serial] : SelectionExample())
        ExampleStringGrid->SetCell(1, row, QString::number(serial));
    SelectionExplainMemo->SetLines(SelectionExampleLines());
}

void TSelectExampleForm::CancelEButtonClick()
{
    // OnCancel is an empty std::function until it is set. The check keeps an unset hook from
    // throwing std::bad_function_call.
    if (OnCancel)
        OnCancel();
    hide();
}

} // namespace varnelux::output
