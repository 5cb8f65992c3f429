// What the two group tabs share on the main window: the marks of the
// cascades that lead from one tab to the other, and the tabs themselves.
#pragma once

#include "input/GroupEditing.h"
#include "output/InputColourMaps.h"

#include <QObject>

class QWidget;

namespace varnelux::app {
class TMainForm;
}

namespace varnelux {

class TGroupTab;

class TGroupTabsBinding : public QObject {
    Q_OBJECT
public:
    explicit TGroupTabsBinding(app::TMainForm& form);

    // The one binding of `form`, made by whichever tab is built first.
    static TGroupTabsBinding& Of(app::TMainForm& form);

    // Makes the tab of one kind on `sheet` and binds it to the main window.
    TGroupTab* Build(QWidget* sheet, bool seasonal);

    TGroupMarks Marks;
    TGroupTab* Polygonal = nullptr;
    TGroupTab* Seasonal = nullptr;

    // "See topographic map", "See conductivity map": the class window for
    // the map of the working files, then the map in the network-map window.
    void ShowInputColourMap(TInputMapKind kind);

private:
    void OpenOnTab(bool seasonal, const QString& key);
    app::TMainForm& form_;
};

} // namespace varnelux
