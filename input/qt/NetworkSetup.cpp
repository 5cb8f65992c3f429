#include "input/qt/NetworkSetup.h"

#include "app/UMainForm.h"
#include "input/qt/GroupTab.h"
#include "input/qt/GroupTabsBinding.h"
#include "input/qt/UGeneralInput.h"
#include "network/qt/UGuidedForm.h"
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

TNetworkSetup::TNetworkSetup(app::TMainForm& form, TGroupTab& tab, QWidget* sheet)
    : QObject(&form), form_(form), tab_(tab)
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
    if (auto* sheetLayout = qobject_cast<QVBoxLayout*>(sheet->layout()))
        sheetLayout->insertWidget(0, PolyNetwork_Panel);
    PolyNetwork_Panel->hide();

    connect(MakeNetwork_Button, &QPushButton::clicked, this, &TNetworkSetup::MakeNetwork_ButtonClick);
    connect(NetworkCancel_Button, &QPushButton::clicked, this, &TNetworkSetup::NetworkCancel_ButtonClick);
    tab_.OnSave = [this](const QString& key, const TCellMatrix& cells) { return Save(key, cells); };
    tab_.OnCancel = [this] { return Cancel(); };
    connect(&form, &app::TMainForm::SheetShown, this, [this](QWidget* shown) {
        if (shown == form_.PolygonalInput_TabSheet)
            Refresh();
    });
    connect(&form, &app::TMainForm::PolySubStateChanged, this, [this] { Refresh(); });
    auto forget = [this] { construction_.reset(); Refresh(); };
    connect(&form, &app::TMainForm::Restarted, this, forget);
    connect(&form, &app::TMainForm::InputOpened, this, forget);

    TGuidedForm& guided = GuidedFormOf(form);
    connect(&guided, &TGuidedForm::Accepted, this, [this] {
        form_.State.NetworkSetupStarted = false;
        form_.State.NetworkEntry = false;
        TGroupTabsBinding::Of(form_).Marks.Guided = true;
        form_.PageControl1->SetActivePage(form_.PolygonalInput_TabSheet);
        form_.GeneralInput->ShowGeneral();
        tab_.OpenKey(QStringLiteral("Overall"));
    });
    connect(&guided, &TGuidedForm::BackToSetUp, this, [this] {
        form_.State.NetworkSetupStarted = false;
        form_.PageControl1->SetActivePage(form_.PolygonalInput_TabSheet);
        Refresh();
    });
}

TNetworkSetup* TNetworkSetup::Of(app::TMainForm& form)
{
    return form.findChild<TNetworkSetup*>(QStringLiteral("NetworkSetup"), Qt::FindDirectChildrenOnly);
}

void TNetworkSetup::Refresh()
{
    const TDataMod& d = form_.DataMod;
    const bool changing = form_.State.InputPresent && (d.NrAdded > 0 || d.NrRemoved > 0);
    const bool setUp = !construction_ && !form_.State.NetworkSetupStarted &&
                       (form_.State.PolySubState == TPolySubState::ToSetUpNetwork || changing);
    PolyNetwork_Panel->setVisible(setUp);
    tab_.setEnabled(!setUp);
}

void TNetworkSetup::Tell(const std::vector<std::string>& messages) const
{
    for (const std::string& text : messages)
        ui::Dialogs().ShowMessage(QString::fromStdString(text));
}

void TNetworkSetup::MakeNetwork_ButtonClick()
{
    TDataMod& d = form_.DataMod;
    form_.State.NetworkSetupStarted = true;
    form_.State.NetworkEntry = false;
    if (Guidance_RadioButton->isChecked()) {
        if (form_.State.GuidedBuilt)
            return; // a guided network waits for its bottom levels
        form_.PageControl1->SetSheetVisible(form_.SeasonalInput_TabSheet, true);
        PolyNetwork_Panel->hide();
        StartGuidedNetwork(form_);
        return;
    }
    form_.State.NetworkEntry = true;
    if (form_.State.InputPresent && d.NrAdded == 0 && d.NrRemoved > 0) {
        d.RemovalMode = true;
        d.NrBeforeRemoval = d.TotNrOfPoly;
    }
    construction_ = BeginNetworkConstruction(d);
    if (construction_->Workflow == TNetworkWorkflow::NewFromMap)
        Tell({"Please enter node numbers,  coordinates,  aquifer bottom levels, and internal/exernal (Ki/e) "
              "indices in the following overall system geometry data group"});
    Refresh();
    tab_.ShowGroupCells(QStringLiteral("Overall"), ConstructionOverallCells(d, *construction_));
    form_.PageControl1->SetActivePage(form_.PolygonalInput_TabSheet);
}

void TNetworkSetup::NetworkCancel_ButtonClick()
{
    form_.PageControl1->SetActivePage(form_.GeneralInput_TabSheet);
}

bool TNetworkSetup::Save(const QString& key, const TCellMatrix& cells)
{
    if (!construction_)
        return false;
    TDataMod& d = form_.DataMod;
    if (key == QLatin1String("Overall")) {
        const TGroupOutcome out = SaveConstructionOverall(d, *construction_, cells);
        Tell(out.Messages);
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
    const TNetworkWorkflow workflow = construction_->Workflow;
    construction_.reset();
    TWorkflowState& state = form_.State;
    state.NetworkEntry = false;
    state.NetworkSetupStarted = false;
    state.NetworkBuilt = true;
    state.InputPresent = true;
    state.GuidedBuilt = false;
    state.CurrentGroup = "None";
    TGroupTabsBinding::Of(form_).Marks.InternalSaved = false;
    TGroupTabsBinding::Of(form_).Marks.NetworkCompleted = true;
    form_.MarkModified();
    tab_.EndEditing();
    form_.GeneralInput->ShowGeneral();
    form_.SetPolySubState(TPolySubState::ToGroupSelection);
    for (QWidget* sheet : {form_.SeasonalInput_TabSheet, form_.Output_TabSheet, form_.Graphics_TabSheet})
        form_.PageControl1->SetSheetVisible(sheet, true);
    if (workflow == TNetworkWorkflow::Removing) // back on the general tab the removal is over
        form_.PageControl1->SetSheetVisible(form_.GeneralInput_TabSheet, false);
    form_.StatusInputPresent();
    form_.PageControl1->SetActivePage(form_.PolygonalInput_TabSheet);
    Refresh();
    form_.ShowNetworkMap();
}

bool TNetworkSetup::Cancel()
{
    if (!construction_)
        return false;
    if (!ui::Dialogs().AskYesNo(QStringLiteral(
            "By using the cancel button Varnelux will abandon further network construction.  Is that OK?")))
        return true;
    AbandonNetworkConstruction(form_.DataMod, *construction_);
    construction_.reset();
    form_.State.NetworkSetupStarted = false;
    form_.State.NetworkEntry = false;
    tab_.EndEditing();
    ui::Dialogs().ShowMessage(QStringLiteral("The setup of the nodal network is abandoned"));
    if (!form_.State.InputPresent) {
        form_.Restart_ButtonClick();
        return true;
    }
    form_.DataMod.NrAdded = 0;
    form_.DataMod.NrRemoved = 0;
    form_.DataMod.RemovalMode = false;
    form_.GeneralInput->ShowGeneral();
    form_.PageControl1->SetActivePage(form_.GeneralInput_TabSheet);
    return true;
}

} // namespace varnelux
