// The network set-up panel of the polygonal tab ("Nodal coordinates":
// "Network map is available" or "Network guidance required", "OK" and
// "Cancel"), and the construction it starts: a new network typed from a map,
// or polygons added or removed, through the "Overall" and "Network" grids of
// the tab; or the guided network window.
#pragma once

#include "input/NetworkConstruction.h"
#include "ui/MainWindowContext.h"

#include <QObject>

#include <optional>

class QPushButton;
class QRadioButton;
class QWidget;

namespace varnelux {

class TGroupTab;

class TNetworkSetup : public QObject {
    Q_OBJECT
public:
    TNetworkSetup(const ui::TMainWindowContext& main, TGroupTab& tab, QWidget* sheet);

    // The one set-up of the main window, or nullptr before the polygonal tab is built.
    static TNetworkSetup* Of(QObject& mainWindow);

    void MakeNetwork_ButtonClick();
    void NetworkCancel_ButtonClick();

    QWidget* PolyNetwork_Panel;
    QRadioButton* MapAvailable_RadioButton;
    QRadioButton* Guidance_RadioButton;
    QPushButton* MakeNetwork_Button;
    QPushButton* NetworkCancel_Button;

    // The construction under way, if any.
    const std::optional<TNetworkConstruction>& Construction() const { return construction_; }

private:
    void Refresh();
    bool Save(const QString& key, const TCellMatrix& cells);
    bool Cancel();
    void Completed();
    void Tell(const std::vector<std::string>& messages) const;

    const ui::TMainWindowContext main_;
    TGroupTab& tab_;
    std::optional<TNetworkConstruction> construction_;
};

} // namespace varnelux
