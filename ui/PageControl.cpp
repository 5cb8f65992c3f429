/*
 * Keeps one show handler per sheet, keyed by the sheet widget, and routes the tab widget's
 * current-index signal to SheetShown, which runs the handler of the sheet now in front. Sheets are
 * looked up by widget, so hiding one in the row keeps its index.
 */
#include "ui/PageControl.h"

#include <QTabBar>

namespace varnelux::ui {

TPageControl::TPageControl(QWidget* parent)
    : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::SheetShown);
}

QWidget* TPageControl::AddSheet(const QString& objectName, const QString& caption)
{
    auto* sheet = new QWidget;
    sheet->setObjectName(objectName);
    addTab(sheet, caption);
    return sheet;
}

void TPageControl::SetSheetVisible(QWidget* sheet, bool visible)
{
    const int index = indexOf(sheet);
    if (index >= 0)
        setTabVisible(index, visible);
}

bool TPageControl::SheetVisible(QWidget* sheet) const
{
    const int index = indexOf(sheet);
    return index >= 0 && isTabVisible(index);
}

void TPageControl::SetActivePage(QWidget* sheet)
{
    SetSheetVisible(sheet, true);
    setCurrentWidget(sheet);   // no show event when it is in front already
}

void TPageControl::OnShow(QWidget* sheet, std::function<void()> handler)
{
    // A second call for the same sheet replaces its handler.
    onShow_[sheet] = std::move(handler);
}

void TPageControl::SheetShown(int index)
{
    const auto handler = onShow_.find(widget(index));
    // A sheet with no handler, or an empty one, is skipped.
    if (handler != onShow_.end() && handler->second)
        handler->second();
}

} // namespace varnelux::ui
