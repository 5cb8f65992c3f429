#include "input/qt/GroupTabsBinding.h"

#include "app/UMainForm.h"
#include "input/GroupPasses.h"
#include "input/qt/GroupTab.h"
#include "output/ColourMap.h"
#include "output/qt/OutputTabs.h"
#include "ui/PageControl.h"

#include <QVBoxLayout>

#include <filesystem>

namespace varnelux {

TGroupTabsBinding::TGroupTabsBinding(app::TMainForm& form) : QObject(&form), form_(form)
{
    setObjectName("GroupTabsBinding");
    // A new data set, or one opened, starts without cascades under way.
    auto reset = [this] { Marks = TGroupMarks{}; };
    connect(&form, &app::TMainForm::InputOpened, this, reset);
    connect(&form, &app::TMainForm::Restarted, this, reset);
    connect(&form, &app::TMainForm::SheetShown, this, [this](QWidget* sheet) {
        TDataMod& data = form_.DataMod;
        TWorkflowState& state = form_.State;
        if (sheet == form_.PolygonalInput_TabSheet && Polygonal) {
            Marks.AquiferChanged = Marks.DrainageChanged = false;
            // Once after each start, stored values that no longer apply become −1.
            if (state.InputPresent && !state.GuidedBuilt && std::filesystem::exists(data.GroupFile("Name02"))) {
                if (!state.DrainagePassDone)
                    NormaliseDrainage(data);
                if (!state.AquiferPassDone)
                    NormaliseAquifer(data);
                state.DrainagePassDone = state.AquiferPassDone = true; // failures were told once
            }
            Polygonal->Refresh();
        } else if (sheet == form_.SeasonalInput_TabSheet && Seasonal) {
            Marks.AreaCascade = false;
            if (state.InputPresent) {
                Marks.SeasonChangePending = data.SeasonChange != 0;
                RefreshSeasonalGroups(data);
            }
            Seasonal->Refresh();
        }
    });
}

TGroupTabsBinding& TGroupTabsBinding::Of(app::TMainForm& form)
{
    if (auto* binding = form.findChild<TGroupTabsBinding*>("GroupTabsBinding", Qt::FindDirectChildrenOnly))
        return *binding;
    return *new TGroupTabsBinding(form);
}

TGroupTab* TGroupTabsBinding::Build(QWidget* sheet, bool seasonal)
{
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* tab = new TGroupTab(form_.DataMod, Marks, seasonal, sheet);
    layout->addWidget(tab);
    (seasonal ? Seasonal : Polygonal) = tab;

    tab->OnEditing = [this, seasonal](bool editing) {
        if (seasonal)
            form_.SetSeasonSubState(editing ? TSeasonSubState::ToGroupEditing : TSeasonSubState::ToGroupSelection);
        else
            form_.SetPolySubState(editing ? TPolySubState::ToGroupEditing : TPolySubState::ToGroupSelection);
    };
    tab->OnStored = [this] { form_.MarkModified(); };
    tab->OnShowSymbols = [this] { form_.ShowInputSymbols(); };
    tab->OnOpenInput = [this] { form_.InputOpen_Execute(); };
    tab->OnKrHelp = [this] { form_.KrHelp_ButtonClick(); };
    tab->OnColourMap = [this](TInputMapKind kind) { ShowInputColourMap(kind); };
    connect(tab, &TGroupTab::OpenOnOtherTab, this,
            [this, seasonal](const QString& key) { OpenOnTab(!seasonal, key); });
    connect(tab, &TGroupTab::ShowPolygonalTab, this,
            [this] { form_.PageControl1->SetActivePage(form_.PolygonalInput_TabSheet); });
    connect(tab, &TGroupTab::OpenMapRequested, this, [this] { form_.ShowNetworkMap(); });
    connect(tab, &TGroupTab::GeneralInputRequested, this,
            [this] { form_.PageControl1->SetActivePage(form_.GeneralInput_TabSheet); });
    connect(&form_, &app::TMainForm::RunStarting, tab, [tab] {
        if (tab->CurrentKey() != "None")
            tab->GroupCancelClick();
    });
    return tab;
}

void TGroupTabsBinding::ShowInputColourMap(TInputMapKind kind)
{
    TOutputTabs* tabs = OutputTabsOf(form_);
    if (!tabs)
        return;
    std::optional<TInputMap> map = ReadInputMap(form_.DataMod, kind);
    if (!map)
        return;
    tabs->AskClassLimits(map->Range,
                         [map = std::move(*map)](const TClassLimits& limits) {
                             return InputColourMap(map.Network, map.Values, map.Title, limits, true);
                         },
                         QString::fromStdString(form_.DataMod.DataFolder.string()));
}

void TGroupTabsBinding::OpenOnTab(bool seasonal, const QString& key)
{
    TGroupTab* tab = seasonal ? Seasonal : Polygonal;
    if (!tab)
        return;
    form_.PageControl1->SetActivePage(seasonal ? form_.SeasonalInput_TabSheet : form_.PolygonalInput_TabSheet);
    tab->OpenKey(key);
}

} // namespace varnelux
