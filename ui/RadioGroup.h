// A radio group: a framed column of choices of which one (or none) is
// chosen, with a click event.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include <functional>

class QVBoxLayout;

namespace varnelux::ui {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // −1 when nothing is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString Item(int index) const;
    int Count() const;

    std::function<void()> OnClick;

private:
    QButtonGroup* group_;
    QVBoxLayout* layout_;
};

} // namespace varnelux::ui
