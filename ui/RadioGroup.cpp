/*
 * Builds one radio button per item in a group box, each added to a button group with its item
 * index as id, so ids and indexes agree; clicks reach OnClick.
 */
#include "ui/RadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace varnelux::ui {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent)
    , group_(new QButtonGroup(this))
    , layout_(new QVBoxLayout(this))
{
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        layout_->addWidget(button);
    }
    layout_->addStretch();
    // idClicked comes only from a click, not from setChecked, so SetItemIndex fires no OnClick.
    connect(group_, &QButtonGroup::idClicked, this, [this] {
        if (OnClick)
            OnClick();
    });
}

int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    // No choice: a radio group in exclusive mode cannot be unchecked directly.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons())
        button->setChecked(false);
    group_->setExclusive(true);
}

QString TRadioGroup::Item(int index) const
{
    QAbstractButton* button = group_->button(index);
    return button ? button->text() : QString();
}

int TRadioGroup::Count() const
{
    return static_cast<int>(group_->buttons().size());
}

} // namespace varnelux::ui
