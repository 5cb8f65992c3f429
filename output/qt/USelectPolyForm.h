// "Select polygons": up to twenty polygons, and their order, for a graph of
// a cross-section through the network in one season.
#pragma once

#include <QWidget>

#include <vector>

class QTableWidget;
class QPushButton;

namespace varnelux {

class TOutputTabs;

class TSelectPolyForm : public QWidget {
    Q_OBJECT
public:
    TSelectPolyForm(TOutputTabs& tabs, QWidget* parent);

    // One row per internal polygon, the serial numbers empty.
    void ShowFor(const std::vector<int>& nodes);
    void Ready_ButtonClick();
    void Cancel_ButtonClick();

    QTableWidget* SelectPolyStringGrid = nullptr;
    QPushButton* Ready_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    QPushButton* Network_Button = nullptr;
    QPushButton* Example_Button = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TOutputTabs& tabs_;
    std::vector<int> nodes_;
    bool closingByButton_ = false;
};

} // namespace varnelux
