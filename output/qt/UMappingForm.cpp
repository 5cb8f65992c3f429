/*
 * Builds a window whose only content is the mapping help text, shown in a memo with an
 * always-visible vertical scroll bar. The text is filled once, in the constructor.
 */
#include "output/qt/UMappingForm.h"

#include "output/AuxTexts.h"
#include "ui/Memo.h"

#include <QVBoxLayout>

namespace varnelux::output {

TMappingForm::TMappingForm(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("MappingForm"));
    setWindowTitle(QStringLiteral("Mapping help"));
    auto* layout = new QVBoxLayout(this);
    Mapping_Memo = new ui::TMemo(this);
    Mapping_Memo->setObjectName(QStringLiteral("Mapping_Memo"));
    Mapping_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mapping_Memo->SetLines(MappingHelpLines());
    layout->addWidget(Mapping_Memo);
    resize(560, 420);
}

} // namespace varnelux::output
