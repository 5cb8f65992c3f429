// The guided network window: five panels, one at a time, collect the rows
// and columns of a regular grid of nodes, the nodes per row, the Y of the
// rows, the X of the columns and the first X of every row; the network
// found is shown on the map and, when the user accepts it, written as the
// data set's network with blank data groups.
#pragma once

#include "network/GuidedNetwork.h"
#include "ui/MainWindowContext.h"
#include "ui/UBaseForm.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace varnelux::ui {
class TStringGrid;
}

namespace varnelux {

class TGuidedForm : public ui::TBaseForm {
    Q_OBJECT
public:
    explicit TGuidedForm(const ui::TMainWindowContext& main);

    // Shows the window at its first panel, entries kept from a pass before.
    void Start();

    void Rows_Cols_OK_ButtonClick();
    void NrOfNodesOKButtonClick();
    void YcoordOKButtonClick();
    void XcoordOKButtonClick();
    void FirstXOKButtonClick();
    void BackButtonClick();
    void ExampleButtonClick();

    // The panel shown, or nullptr.
    QWidget* VisiblePanel() const;

    QWidget* Cols_Rows_Panel;
    QWidget* NrOfNodesPanel;
    QWidget* YcoordPanel;
    QWidget* XcoordPanel;
    QWidget* FirstXPanel;
    QLineEdit* NrOfRowsEdit;
    QLineEdit* NrOfColsEdit;
    ui::TStringGrid* NrOfNodesStringGrid;
    ui::TStringGrid* YcoordStringGrid;
    ui::TStringGrid* XcoordStringGrid;
    ui::TStringGrid* FirstXStringGrid;
    QPushButton* Rows_Cols_OK_Button;
    QPushButton* NrOfNodesOKButton;
    QPushButton* YcoordOKButton;
    QPushButton* XcoordOKButton;
    QPushButton* FirstXOKButton;
    QPushButton* BackButton;
    QPushButton* ExampleButton;

signals:
    // The network was accepted and written: the "Overall" group follows.
    void Accepted();
    // "Back" on the first panel: the network set-up panel again.
    void BackToSetUp();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowPanel(QWidget* panel);
    void IdentifyNetwork();
    void SizeGrid(ui::TStringGrid* grid, int n, const QString& header, const QString& valueHeader);
    void Leave();
    bool Tell(const std::string& message);

    const ui::TMainWindowContext main_;
    TGuidedInput input_;
    int rememberedTotal_ = 0;
    int rememberedAdded_ = 0;
};

// The one guided window of the main window (made with the polygonal tab's
// network set-up).
TGuidedForm& GuidedFormOf(QObject& mainWindow);

// "Network guidance required": the main window waits while the guided
// window collects the network.
void StartGuidedNetwork(const ui::TMainWindowContext& main);

} // namespace varnelux
