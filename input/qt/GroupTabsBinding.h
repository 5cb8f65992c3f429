// What the two group tabs share on the main window: the marks of the
// cascades that lead from one tab to the other, and the tabs themselves.
#pragma once

#include "input/GroupEditing.h"
#include "output/InputColourMaps.h"
#include "ui/MainWindowContext.h"

#include <QObject>

class QWidget;

namespace varnelux {

class TGroupTab;

class TGroupTabsBinding : public QObject {
    Q_OBJECT
public:
    // Makes the tab of one kind on `sheet` and binds it to the main window,
    // through the one binding of the main window (made with the first tab).
    static TGroupTab* Build(const ui::TMainWindowContext& main, QWidget* sheet, bool seasonal);

    // The one binding of the main window, once a tab was built.
    static TGroupTabsBinding& Of(QObject& mainWindow);

    TGroupMarks Marks;
    TGroupTab* Polygonal = nullptr;
    TGroupTab* Seasonal = nullptr;

    // "See topographic map", "See conductivity map": the class window for
    // the map of the working files, then the map in the network-map window.
    void ShowInputColourMap(TInputMapKind kind);

private:
    explicit TGroupTabsBinding(const ui::TMainWindowContext& main);
    static TGroupTabsBinding* Find(QObject& mainWindow);
    TGroupTab* BuildTab(QWidget* sheet, bool seasonal);
    void OpenOnTab(bool seasonal, const QString& key);
    const ui::TMainWindowContext main_;
};

} // namespace varnelux
