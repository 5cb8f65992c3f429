/*
 * Builds the "Nodal coordinates" panel at the top of the polygonal sheet and drives network
 * construction from it. OK either starts the guided window or begins a construction typed through
 * the Overall and Network grids of the group tab. The tab's OnSave and OnCancel go to Save and
 * Cancel, which return false with no construction under way so the tab handles the click itself.
 * Save moves between the two grids as the engine's outcome names the next one, and Completed ends
 * the construction, updating workflow state and sheets. Refresh shows the panel, and disables the
 * tab, while a set-up is due and none has started.
 */
#include "input/qt/NetworkSetup.h"

#include "input/qt/GroupTab.h"
#include "input/qt/GroupTabsBinding.h"
#include "network/qt/UGuidedForm.h"
#include "network/qt/UNetworkForm.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace varnelux {

TNetworkSetup::TNetworkSetup(const ui::TMainWindowContext& main, TGroupTab& tab, QWidget* sheet)
    : QObject(main.Window), main_(main), tab_(tab)
{
    setObjectName(QStringLiteral("NetworkSetup"));
    PolyNetwork_Panel = new QGroupBox(QStringLiteral("Nodal coordinates"), sheet);
    PolyNetwork_Panel->setObjectName(QStringLiteral("PolyNetwork_Panel"));
    auto* layout = new QHBoxLayout(PolyNetwork_Panel);
    MapAvailable_RadioButton = new QRadioButton(QStringLiteral("Network map is available"), PolyNetwork_Panel);
    MapAvailable_RadioButton->setObjectName(QStringLiteral("MapAvailable_RadioButton"));
    MapAvailable_RadioButton->setChecked(true);
    Guidance_RadioButton = new QRadioButton(QStringLiteral("Network guidance required"), PolyNetwork_Panel);
    Guidance_RadioButton->setObjectName(QStringLiteral("Guidance_RadioButton"));
    MakeNetwork_Button = new QPushButton(QStringLiteral("OK"), PolyNetwork_Panel);
    MakeNetwork_Button->setObjectName(QStringLiteral("MakeNetwork_Button"));
    NetworkCancel_Button = new QPushButton(QStringLiteral("Cancel"), PolyNetwork_Panel);
    NetworkCancel_Button->setObjectName(QStringLiteral("NetworkCancel_Button"));
    layout->addWidget(MapAvailable_RadioButton);
    layout->addWidget(Guidance_RadioButton);
    layout->addStretch();
    layout->addWidget(MakeNetwork_Button);
    layout->addWidget(NetworkCancel_Button);
    // The panel goes first in the sheet only when the sheet's layout is a QVBoxLayout, as BuildTab
    // of the group tabs makes it; otherwise the panel is not placed in any layout.
    if (auto* sheetLayout = qobject_cast<QVBoxLayout*>(sheet->layout()))
        sheetLayout->insertWidget(0, PolyNetwork_Panel);
    PolyNetwork_Panel->hide();

    connect(MakeNetwork_Button, &QPushButton::clicked, this, &TNetworkSetup::MakeNetwork_ButtonClick);
    connect(NetworkCancel_Button, &QPushButton::clicked, this, &TNetworkSetup::NetworkCancel_ButtonClick);
    // A false return from Save or Cancel leaves the click to the tab.
    tab_.OnSave = [this](const QString& key, const TCellMatrix& cells) { return Save(key, cells); };
    tab_.OnCancel = [this] { return Cancel(); };
    connect(main.Signals, &ui::TMainWindowSignals::SheetShown, this, [this](QWidget* shown) {
        if (shown == main_.PolygonalInput_TabSheet)
            Refresh();
    });
    connect(main.Signals, &ui::TMainWindowSignals::PolySubStateChanged, this, [this] { Refresh(); });
    // Restarting or opening input drops any construction under way without calling
    // AbandonNetworkConstruction, then refreshes the panel.
    auto forget = [this] { construction_.reset(); Refresh(); };
    connect(main.Signals, &ui::TMainWindowSignals::Restarted, this, forget);
    connect(main.Signals, &ui::TMainWindowSignals::InputOpened, this, forget);

    // The guided window this panel starts, one for the main window.
    auto* guided = new TGuidedForm(main);
    // Accepting the guided window ends the set-up, sets the Guided mark shared by the group tabs,
    // and opens the Overall group on the polygonal tab.
    connect(guided, &TGuidedForm::Accepted, this, [this] {
        main_.State.NetworkSetupStarted = false;
        main_.State.NetworkEntry = false;
        TGroupTabsBinding::Of(*main_.Window).Marks.Guided = true;
        main_.PageControl1->SetActivePage(main_.PolygonalInput_TabSheet);
        main_.ShowGeneral();
        tab_.OpenKey(QStringLiteral("Overall"));
    });
    // Only NetworkSetupStarted is cleared here, so Refresh shows the panel again if the sub-state
    // or the added and removed counts still call for a set-up.
    connect(guided, &TGuidedForm::BackToSetUp, this, [this] {
        main_.State.NetworkSetupStarted = false;
        main_.PageControl1->SetActivePage(main_.PolygonalInput_TabSheet);
        Refresh();
    });
}

TNetworkSetup* TNetworkSetup::Of(QObject& mainWindow)
{
    return mainWindow.findChild<TNetworkSetup*>(QStringLiteral("NetworkSetup"), Qt::FindDirectChildrenOnly);
}

void TNetworkSetup::Refresh()
{
    const TDataMod& d = main_.DataMod;
    // Input present with polygons added or removed (NrAdded or NrRemoved above zero) calls for the
    // panel whatever the sub-state is.
    const bool changing = main_.State.InputPresent && (d.NrAdded > 0 || d.NrRemoved > 0);
    // Example: sub-state ToSetUpNetwork, no construction and no set-up started shows the panel and
    // disables the tab; once OK sets NetworkSetupStarted or a construction exists, the panel hides
    // and the tab is enabled.
    const bool setUp = !construction_ && !main_.State.NetworkSetupStarted &&
                       (main_.State.PolySubState == TPolySubState::ToSetUpNetwork || changing);
    PolyNetwork_Panel->setVisible(setUp);
    tab_.setEnabled(!setUp);
}

void TNetworkSetup::Tell(const std::vector<std::string>& messages) const
{
    // Each message gets its own dialog, in order; an empty list shows none.
    for (const std::string& text : messages)
        ui::Dialogs().ShowMessage(QString::fromStdString(text));
}

void TNetworkSetup::MakeNetwork_ButtonClick()
{
    TDataMod& d = main_.DataMod;
    main_.State.NetworkSetupStarted = true;
    main_.State.NetworkEntry = false;
    // With guidance chosen, the set-up stays marked as started even when a guided network is
    // already built and nothing else happens; otherwise the seasonal sheet is shown, the panel
    // hidden and the guided window started.
    if (Guidance_RadioButton->isChecked()) {
        if (main_.State.GuidedBuilt)
            return; // a guided network waits for its bottom levels
        main_.PageControl1->SetSheetVisible(main_.SeasonalInput_TabSheet, true);
        PolyNetwork_Panel->hide();
        StartGuidedNetwork(main_);
        return;
    }
    main_.State.NetworkEntry = true;
    // Removing only (none added, some removed) switches the data set into removal mode and keeps
    // the polygon count before removal, for example TotNrOfPoly 12 goes into NrBeforeRemoval.
    if (main_.State.InputPresent && d.NrAdded == 0 && d.NrRemoved > 0) {
        d.RemovalMode = true;
        d.NrBeforeRemoval = d.TotNrOfPoly;
    }
    // construction_ is set before Refresh so the panel hides and the tab is enabled, and the
    // Overall grid then shows the cells this construction prepares.
    construction_ = BeginNetworkConstruction(d);
    if (construction_->Workflow == TNetworkWorkflow::NewFromMap)
        Tell({"Please enter node numbers,  coordinates,  aquifer bottom levels, and internal/exernal (Ki/e) "
              "indices in the following overall system geometry data group"});
    Refresh();
    tab_.ShowGroupCells(QStringLiteral("Overall"), ConstructionOverallCells(d, *construction_));
    main_.PageControl1->SetActivePage(main_.PolygonalInput_TabSheet);
}

void TNetworkSetup::NetworkCancel_ButtonClick()
{
    main_.PageControl1->SetActivePage(main_.GeneralInput_TabSheet);
}

bool TNetworkSetup::Save(const QString& key, const TCellMatrix& cells)
{
    // With no construction the click is handed back to the tab.
    if (!construction_)
        return false;
    TDataMod& d = main_.DataMod;
    if (key == QLatin1String("Overall")) {
        const TGroupOutcome out = SaveConstructionOverall(d, *construction_, cells);
        Tell(out.Messages);
        // A saved Overall leads to the Network grid only when the outcome names it; otherwise the
        // same cells are shown again on Overall.
        if (out.Next == "Network")
            tab_.ShowGroupCells(QStringLiteral("Network"), ConstructionRelationsCells(d, *construction_));
        else
            tab_.ShowGroupCells(QStringLiteral("Overall"), cells);
        return true;
    }
    if (key != QLatin1String("Network"))
        return false;
    const TGroupOutcome out = SaveConstructionRelations(d, *construction_, cells);
    Tell(out.Messages);
    // From Network, the outcome keeps the grid, returns to Overall, or with any other next group
    // completes the construction.
    if (out.Next == "Network")
        tab_.ShowGroupCells(QStringLiteral("Network"), cells);
    else if (out.Next == "Overall")
        tab_.ShowGroupCells(QStringLiteral("Overall"), ConstructionOverallCells(d, *construction_));
    else
        Completed();
    return true;
}

void TNetworkSetup::Completed()
{
    // The workflow is read before the reset, since construction_ is empty afterwards.
    const TNetworkWorkflow workflow = construction_->Workflow;
    construction_.reset();
    TWorkflowState& state = main_.State;
    state.NetworkEntry = false;
    state.NetworkSetupStarted = false;
    state.NetworkBuilt = true;
    state.InputPresent = true;
    state.GuidedBuilt = false;
    state.CurrentGroup = "None";
    // These are the cascade marks shared by both group tabs through the main window's one binding.
    TGroupTabsBinding::Of(*main_.Window).Marks.InternalSaved = false;
    TGroupTabsBinding::Of(*main_.Window).Marks.NetworkCompleted = true;
    main_.MarkModified();
    tab_.EndEditing();
    main_.ShowGeneral();
    main_.SetPolySubState(TPolySubState::ToGroupSelection);
    // The seasonal, output and graphics sheets are made visible again.
    for (QWidget* sheet : {main_.SeasonalInput_TabSheet, main_.Output_TabSheet, main_.Graphics_TabSheet})
        main_.PageControl1->SetSheetVisible(sheet, true);
    if (workflow == TNetworkWorkflow::Removing) // back on the general tab the removal is over
        main_.PageControl1->SetSheetVisible(main_.GeneralInput_TabSheet, false);
    main_.StatusInputPresent();
    main_.PageControl1->SetActivePage(main_.PolygonalInput_TabSheet);
    Refresh();
    // The network map window opens last, after state, tab and sheets are updated.
    ShowNetworkMapWindow(main_);
}

bool TNetworkSetup::Cancel()
{
    if (!construction_)
        return false;
    // Answering no keeps the construction and still returns true, so the tab does not cancel the
    // group either.
    if (!ui::Dialogs().AskYesNo(QStringLiteral(
            "By using the cancel button Varnelux will abandon further network construction.  Is that OK?")))
        return true;
    AbandonNetworkConstruction(main_.DataMod, *construction_);
    construction_.reset();
    main_.State.NetworkSetupStarted = false;
    main_.State.NetworkEntry = false;
    tab_.EndEditing();
    ui::Dialogs().ShowMessage(QStringLiteral("The setup of the nodal network is abandoned"));
    // Without input present the main window's restart runs; otherwise the added and removed counts
    // and removal mode are cleared before going back to general input.
    if (!main_.State.InputPresent) {
        main_.Restart_ButtonClick();
        return true;
    }
    main_.DataMod.NrAdded = 0;
    main_.DataMod.NrRemoved = 0;
    main_.DataMod.RemovalMode = false;
    main_.ShowGeneral();
    main_.PageControl1->SetActivePage(main_.GeneralInput_TabSheet);
    return true;
}

} // namespace varnelux
