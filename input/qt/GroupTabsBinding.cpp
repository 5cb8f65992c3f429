#include "input/qt/GroupTabsBinding.h"

#include "app/UMainForm.h"
#include "input/qt/GroupTab.h"
#include "ui/PageControl.h"

#include <QVBoxLayout>

namespace varnelux {

TGroupTabsBinding::TGroupTabsBinding(app::TMainForm& form) : QObject(&form), form_(form)
{
    setObjectName("GroupTabsBinding");
    // A new data set, or one opened, starts without cascades under way.
    auto reset = [this] { Marks = TGroupMarks{}; };
    connect(&form, &app::TMainForm::InputOpened, this, reset);
    connect(&form, &app::TMainForm::Restarted, this, reset);
    connect(&form, &app::TMainForm::SheetShown, this, [this](QWidget* sheet) {
        if (sheet == form_.PolygonalInput_TabSheet && Polygonal) {
            Marks.AquiferChanged = Marks.DrainageChanged = false;
            Polygonal->Refresh();
        } else if (sheet == form_.SeasonalInput_TabSheet && Seasonal) {
            Marks.AreaCascade = false;
            if (form_.State.InputPresent)
                Marks.SeasonChangePending = form_.DataMod.SeasonChange != 0;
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
        if (editing)
            form_.MarkModified();
    };
    tab->OnShowSymbols = [this] { form_.ShowInputSymbols(); };
    tab->OnOpenInput = [this] { form_.InputOpen_Execute(); };
    tab->OnKrHelp = [this] { form_.KrHelp_ButtonClick(); };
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

void TGroupTabsBinding::OpenOnTab(bool seasonal, const QString& key)
{
    TGroupTab* tab = seasonal ? Seasonal : Polygonal;
    if (!tab)
        return;
    form_.PageControl1->SetActivePage(seasonal ? form_.SeasonalInput_TabSheet : form_.PolygonalInput_TabSheet);
    tab->OpenKey(key);
}

} // namespace varnelux
