/*
 * Collects up to twenty polygons for a cross-section graph, ordered by the serial numbers typed
 * beside them. ShowFor loads the polygon nodes and empties the entry column. Ready passes the
 * typed texts to CheckPolygonSelection, then either reports the problem or closes and hands the
 * ordered selection to the output tabs. Cancel clears the tabs' selection and returns to the
 * graphics page. The closingByButton_ flag lets closeEvent tell a button close from a
 * window-manager close, and only the latter shows the interruption message.
 */
#include "output/qt/USelectPolyForm.h"

#include "network/qt/UNetworkForm.h"
#include "output/PolygonSelection.h"
#include "output/qt/OutputTabs.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varnelux {

TSelectPolyForm::TSelectPolyForm(TOutputTabs& tabs, QWidget* parent) : QWidget(parent, Qt::Window), tabs_(tabs)
{
    setObjectName(QStringLiteral("SelectPolyForm"));
    setWindowTitle(QStringLiteral("Select polygons"));
    auto* layout = new QHBoxLayout(this);
    SelectPolyStringGrid = new QTableWidget(0, 2, this);
    SelectPolyStringGrid->setObjectName(QStringLiteral("SelectPolyStringGrid"));
    SelectPolyStringGrid->setHorizontalHeaderLabels({QStringLiteral("Polygon"), QStringLiteral("Serial nr.")});
    SelectPolyStringGrid->verticalHeader()->setDefaultSectionSize(20);
    // The height allows 312 pixels of rows, fifteen full 20-pixel rows, plus 24 for the header.
    SelectPolyStringGrid->setMaximumHeight(312 + 24);
    layout->addWidget(SelectPolyStringGrid);
    auto* side = new QVBoxLayout;
    layout->addLayout(side);
    auto* memo = new QLabel(QStringLiteral("Select maximum 20 polygons from the list in the \nfirst column by typing serial "
                                           "numbers  in the \nsecond column.\nThe serial number ranges from 1 to N (the "
                                           "number \nof polygons you wish to select). N<21.\nThe graph will show the "
                                           "polygons in the sequence \ngiven by the serial numbers."),
                            this);
    side->addWidget(memo);
    Network_Button = new QPushButton(QStringLiteral("Network map"), this);
    Example_Button = new QPushButton(QStringLiteral("See example"), this);
    Cancel_Button = new QPushButton(QStringLiteral("Cancel"), this);
    Ready_Button = new QPushButton(QStringLiteral("Ready"), this);
    for (QPushButton* b : {Network_Button, Example_Button, Cancel_Button, Ready_Button})
        side->addWidget(b);
    side->addStretch(1);
    connect(Network_Button, &QPushButton::clicked, this, [this] { ShowNetworkMapWindow(tabs_.Main); });
    connect(Example_Button, &QPushButton::clicked, this, [this] {
        // The example window is owned by the main window. Each click flips its visibility and sets
        // this button's caption to match; hidden becomes shown with the caption "Close example".
        QWidget* example = tabs_.Main.SelectExampleForm;
        const bool show = !example->isVisible();
        example->setVisible(show);
        Example_Button->setText(show ? QStringLiteral("Close example") : QStringLiteral("See example"));
    });
    connect(Cancel_Button, &QPushButton::clicked, this, [this] { Cancel_ButtonClick(); });
    connect(Ready_Button, &QPushButton::clicked, this, [this] { Ready_ButtonClick(); });
}

void TSelectPolyForm::ShowFor(const std::vector<int>& nodes)
{
    // Kept so that Ready can map each grid row back to its polygon, because the rows follow the
    // order of `nodes`.
    nodes_ = nodes;
    SelectPolyStringGrid->clearContents();
    SelectPolyStringGrid->setRowCount(static_cast<int>(nodes.size()));
    for (int r = 0; r < static_cast<int>(nodes.size()); ++r) {
        auto* node = new QTableWidgetItem(QString::number(nodes[static_cast<size_t>(r)]));
        // With only the enabled flag, the polygon column cannot be edited. Column 1 gets an empty
        // editable item for the serial number.
        node->setFlags(Qt::ItemIsEnabled);
        SelectPolyStringGrid->setItem(r, 0, node);
        SelectPolyStringGrid->setItem(r, 1, new QTableWidgetItem(QString()));
    }
    show();
    raise();
}

void TSelectPolyForm::Ready_ButtonClick()
{
    std::vector<std::string> entries;
    for (int r = 0; r < SelectPolyStringGrid->rowCount(); ++r) {
        const QTableWidgetItem* item = SelectPolyStringGrid->item(r, 1);
        // A row without an item gives an empty string, so `entries` holds exactly one string per
        // row, in the order of nodes_.
        entries.push_back(item ? item->text().toStdString() : std::string());
    }
    const TPolygonSelection selection = CheckPolygonSelection(nodes_, entries);
    // A non-empty Problem refuses the selection and shows the message. The window then stays open
    // for correction, unless TooFew is set; in that case the window closes and the output page is
    // shown.
    if (!selection.Problem.empty()) {
        ui::Dialogs().ShowMessage(QString::fromStdString(selection.Problem));
        if (selection.TooFew) {
            // This is set before close() so that closeEvent does not show the interruption message
            // as well.
            closingByButton_ = true;
            close();
            tabs_.Main.PageControl1->SetActivePage(tabs_.Output_TabSheet);
        }
        return;
    }
    closingByButton_ = true;
    close();
    tabs_.ShowSelectionGraph(selection.SelectedPolygons);
}

void TSelectPolyForm::Cancel_ButtonClick()
{
    // Clearing the selection leaves no earlier polygons in the output tabs after a cancel.
    tabs_.SelectedPolygons.clear();
    closingByButton_ = true;
    close();
    tabs_.Main.PageControl1->SetActivePage(tabs_.Graphics_TabSheet);
}

void TSelectPolyForm::closeEvent(QCloseEvent* event)
{
    if (!closingByButton_)
        ui::Dialogs().ShowMessage(QStringLiteral("The selection of polygons is interrupted. Graph is not shown."));
    // The flag is reset after each close, so a later close from the title bar shows the message
    // again.
    closingByButton_ = false;
    event->accept();
}

} // namespace varnelux
