/*
 * Keeps one binding object per main window, found again by its object name among the window's
 * direct children; it holds the cascade marks both group tabs share and pointers to the two tabs.
 * Build makes the binding with the first tab and lays each tab into its sheet, and BuildTab wires
 * the tab's callbacks and signals to the main window, so a save on one tab can open a group on the
 * other through OpenOnTab. When a sheet is shown, the binding clears that tab's marks and, for the
 * polygonal tab, runs the drainage and aquifer passes at most once before refreshing.
 */
#include "input/qt/GroupTabsBinding.h"

#include "input/GroupPasses.h"
#include "input/qt/GroupTab.h"
#include "network/qt/UNetworkForm.h"
#include "output/ColourMap.h"
#include "output/qt/OutputTabs.h"
#include "ui/PageControl.h"

#include <QVBoxLayout>

#include <filesystem>

namespace varnelux {

TGroupTabsBinding::TGroupTabsBinding(const ui::TMainWindowContext& main) : QObject(main.Window), main_(main)
{
    setObjectName("GroupTabsBinding");
    // A new data set, or one opened, starts without cascades under way.
    auto reset = [this] { Marks = TGroupMarks{}; };
    connect(main.Signals, &ui::TMainWindowSignals::InputOpened, this, reset);
    connect(main.Signals, &ui::TMainWindowSignals::Restarted, this, reset);
    connect(main.Signals, &ui::TMainWindowSignals::SheetShown, this, [this](QWidget* sheet) {
        TDataMod& data = main_.DataMod;
        TWorkflowState& state = main_.State;
        // Each branch also checks its tab pointer, which stays null until BuildTab of that kind
        // has run.
        if (sheet == main_.PolygonalInput_TabSheet && Polygonal) {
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
        } else if (sheet == main_.SeasonalInput_TabSheet && Seasonal) {
            Marks.AreaCascade = false;
            if (state.InputPresent) {
                // A nonzero SeasonChange of the data set marks a season change as pending for the
                // seasonal tab.
                Marks.SeasonChangePending = data.SeasonChange != 0;
                RefreshSeasonalGroups(data);
            }
            Seasonal->Refresh();
        }
    });
}

TGroupTabsBinding* TGroupTabsBinding::Find(QObject& mainWindow)
{
    // Only direct children with this name are searched, matching the parent and name the
    // constructor sets; the result is nullptr before the first Build.
    return mainWindow.findChild<TGroupTabsBinding*>("GroupTabsBinding", Qt::FindDirectChildrenOnly);
}

TGroupTabsBinding& TGroupTabsBinding::Of(QObject& mainWindow)
{
    // Find is dereferenced without a check, so Of must only be called after a tab was built.
    return *Find(mainWindow);
}

TGroupTab* TGroupTabsBinding::Build(const ui::TMainWindowContext& main, QWidget* sheet, bool seasonal)
{
    TGroupTabsBinding* binding = Find(*main.Window);
    if (!binding)
        binding = new TGroupTabsBinding(main);
    // The second call finds the binding made by the first, so both tabs are handed the same Marks.
    return binding->BuildTab(sheet, seasonal);
}

TGroupTab* TGroupTabsBinding::BuildTab(QWidget* sheet, bool seasonal)
{
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* tab = new TGroupTab(main_.DataMod, Marks, seasonal, sheet);
    layout->addWidget(tab);
    (seasonal ? Seasonal : Polygonal) = tab;

    // The editing flag maps to the sub-state of the tab's own kind: true goes to group editing,
    // false to group selection.
    tab->OnEditing = [this, seasonal](bool editing) {
        if (seasonal)
            main_.SetSeasonSubState(editing ? TSeasonSubState::ToGroupEditing : TSeasonSubState::ToGroupSelection);
        else
            main_.SetPolySubState(editing ? TPolySubState::ToGroupEditing : TPolySubState::ToGroupSelection);
    };
    tab->OnStored = [this] { main_.MarkModified(); };
    tab->OnShowSymbols = [this] { main_.ShowSymbols(ui::TSymbolList::Input); };
    tab->OnOpenInput = [this] { main_.InputOpen_Execute(); };
    tab->OnKrHelp = [this] { main_.ShowSymbols(ui::TSymbolList::KrHelp); };
    tab->OnColourMap = [this](TInputMapKind kind) { ShowInputColourMap(kind); };
    // The kind is flipped, so a save on the polygonal tab opens the key on the seasonal tab and
    // the reverse.
    connect(tab, &TGroupTab::OpenOnOtherTab, this,
            [this, seasonal](const QString& key) { OpenOnTab(!seasonal, key); });
    connect(tab, &TGroupTab::ShowPolygonalTab, this,
            [this] { main_.PageControl1->SetActivePage(main_.PolygonalInput_TabSheet); });
    connect(tab, &TGroupTab::OpenMapRequested, this, [this] { ShowNetworkMapWindow(main_); });
    connect(tab, &TGroupTab::GeneralInputRequested, this,
            [this] { main_.PageControl1->SetActivePage(main_.GeneralInput_TabSheet); });
    // Before a run starts, a tab with a group open (current key other than "None") cancels it as
    // its Cancel button does; the tab is the connection's context object.
    connect(main_.Signals, &ui::TMainWindowSignals::RunStarting, tab, [tab] {
        if (tab->CurrentKey() != "None")
            tab->GroupCancelClick();
    });
    return tab;
}

void TGroupTabsBinding::ShowInputColourMap(TInputMapKind kind)
{
    TOutputTabs* tabs = OutputTabsOf(*main_.Window);
    if (!tabs)
        return;
    // With no output tabs, or no map read for this kind, nothing is shown.
    std::optional<TInputMap> map = ReadInputMap(main_.DataMod, kind);
    if (!map)
        return;
    tabs->AskClassLimits(map->Range,
                         [map = std::move(*map)](const TClassLimits& limits) {
                             return InputColourMap(map.Network, map.Values, map.Title, limits, true);
                         },
                         QString::fromStdString(main_.DataMod.DataFolder.string()));
}

void TGroupTabsBinding::OpenOnTab(bool seasonal, const QString& key)
{
    TGroupTab* tab = seasonal ? Seasonal : Polygonal;
    if (!tab)
        return;
    // The page of the tab's kind is made active first, then the key is opened as if its radio
    // button and GO were used.
    main_.PageControl1->SetActivePage(seasonal ? main_.SeasonalInput_TabSheet : main_.PolygonalInput_TabSheet);
    tab->OpenKey(key);
}

} // namespace varnelux
