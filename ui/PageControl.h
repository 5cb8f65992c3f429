// A page control: tab sheets in a fixed order, each shown or hidden in the
// tab row on its own, with an event when a sheet comes to the front.
#pragma once

#include <QTabWidget>

#include <functional>
#include <map>

namespace varnelux::ui {

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

    // A new, empty sheet at the end of the row.
    QWidget* AddSheet(const QString& objectName, const QString& caption);

    void SetSheetVisible(QWidget* sheet, bool visible);
    bool SheetVisible(QWidget* sheet) const;
    // Brings the sheet to the front (making it visible in the row first).
    void SetActivePage(QWidget* sheet);
    QWidget* ActivePage() const { return currentWidget(); }

    // Runs whenever `sheet` comes to the front.
    void OnShow(QWidget* sheet, std::function<void()> handler);

private:
    void SheetShown(int index);
    std::map<QWidget*, std::function<void()>> onShow_;
};

} // namespace varnelux::ui
