/*
 * Lets the user pick which output column the colour map shows, then passes that choice to
 * TOutputTabs and asks it to draw the map. Each ShowFor builds a fresh radio group for the given
 * category.
 */
#include "output/qt/USelectColumnForm.h"

#include "output/qt/OutputTabs.h"
#include "ui/RadioGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnelux {

QStringList ColumnCaptions(TOutputCategory category)
{
    // Crop area has four fixed captions; every other category takes its captions from its quantity
    // symbols, in the same order, so the chosen index matches the quantity.
    if (category == TOutputCategory::CropArea)
        return {QStringLiteral("Area A"), QStringLiteral("Area B"), QStringLiteral("Area U"), QStringLiteral("Area Uc")};
    QStringList captions;
    for (int symbol : CategoryQuantities(category, true)) {
        const std::string_view name = OutputSymbolName(symbol);
        captions << (symbol == symQv    ? QStringLiteral("Gtv")
                     : symbol == symLrT ? QStringLiteral("Lr")
                     : symbol == symRrT ? QStringLiteral("Rr")
                                        : QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    }
    return captions;
}

TSelectColumnForm::TSelectColumnForm(TOutputTabs& tabs, QWidget* parent) : QWidget(parent, Qt::Window), tabs_(tabs)
{
    setObjectName(QStringLiteral("SelectColumnForm"));
    setWindowTitle(QStringLiteral("Select column"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select a column from those \nshown in the Output tabsheet"), this));
    SelectCol_Button = new QPushButton(QStringLiteral("Go"), this);
    SelectCol_Button->setObjectName(QStringLiteral("SelectCol_Button"));
    layout->addWidget(SelectCol_Button);
    connect(SelectCol_Button, &QPushButton::clicked, this, [this] { SelectCol_ButtonClick(); });
}

void TSelectColumnForm::ShowFor(TOutputCategory category)
{
    // The previous category's group is thrown away, since its captions may differ; on the first
    // call the pointer is null and delete does nothing.
    delete Column_RadioGroup;
    Column_RadioGroup = new ui::TRadioGroup(QStringLiteral("Select column"), ColumnCaptions(category), this);
    Column_RadioGroup->setObjectName(QStringLiteral("Column_RadioGroup"));
    Column_RadioGroup->SetItemIndex(category == TOutputCategory::Discharge ? 1 : 0);
    // Position 1 puts the group between the label and the Go button.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, Column_RadioGroup);
    show();
    raise();
}

void TSelectColumnForm::SelectCol_ButtonClick()
{
    // Go does nothing until ShowFor has built a group.
    if (!Column_RadioGroup)
        return;
    // A negative index, meaning no selection, is clamped to the first column.
    tabs_.ChosenQuantity = std::max(0, Column_RadioGroup->ItemIndex());
    hide();
    tabs_.ColorMapButtonClick();
}

} // namespace varnelux
