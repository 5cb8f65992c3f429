/*
 * Shows many text lines in a fixed-width font, asking a source function only for the lines on
 * screen. SetSource and SetLines both go through Attach, which drops the cached window and scrolls
 * to the top. paintEvent draws what Lines returns from the vertical scroll position, and
 * UpdateScrollBars sizes both bars from the line count, the widest line and the viewport.
 */
#include "output/qt/LinesView.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace varnelux {

TLinesView::TLinesView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // A fixed font makes every character as wide as '0', which UpdateScrollBars relies on to turn
    // widest_ into pixels.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void TLinesView::SetSource(int lineCount, TLineSource source)
{
    own_.clear();
    Attach(lineCount, std::move(source));
}

void TLinesView::Attach(int lineCount, TLineSource source)
{
    count_ = lineCount;
    source_ = std::move(source);
    cacheFirst_ = -1;
    cache_.clear();
    widest_ = 120;
    verticalScrollBar()->setValue(0);
    UpdateScrollBars();
    viewport()->update();
}

void TLinesView::SetLines(std::vector<std::string> lines)
{
    own_ = std::move(lines);
    const int count = static_cast<int>(own_.size());
    Attach(count, [this](int first, int n) {
        const int end = std::min(first + n, static_cast<int>(own_.size()));
        return std::vector<std::string>(own_.begin() + first, own_.begin() + std::max(first, end));
    });
    size_t widest = 0;
    for (const std::string& line : own_)
        widest = std::max(widest, line.size());
    // Widest line in bytes, at least 20; the bars are sized again because Attach had set the width
    // to 120.
    widest_ = static_cast<int>(std::max<size_t>(widest, 20));
    UpdateScrollBars();
}

std::vector<std::string> TLinesView::Lines(int first, int count) const
{
    if (!source_ || first >= count_ || count <= 0)
        return {};
    count = std::min(count, count_ - first);
    // A window of lines around the request is kept, so scrolling reads the
    // file only now and then.
    const int cacheSize = static_cast<int>(cache_.size());
    if (cacheFirst_ < 0 || first < cacheFirst_ || first + count > cacheFirst_ + cacheSize) {
        cacheFirst_ = std::max(0, first - 100);
        cache_ = source_(cacheFirst_, count + 300);
    }
    const int from = first - cacheFirst_;
    const int to = std::min(from + count, static_cast<int>(cache_.size()));
    return std::vector<std::string>(cache_.begin() + from, cache_.begin() + std::max(from, to));
}

void TLinesView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    const int height = metrics.height();
    const int first = verticalScrollBar()->value();
    // One more than fits, so a partly shown last line is drawn too.
    const int visible = viewport()->height() / height + 1;
    const int x = 4 - horizontalScrollBar()->value();
    int y = metrics.ascent();
    painter.setPen(palette().color(QPalette::Text));
    for (const std::string& line : Lines(first, visible)) {
        painter.drawText(x, y, QString::fromStdString(line));
        y += height;
    }
}

void TLinesView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TLinesView::UpdateScrollBars()
{
    const QFontMetrics metrics(font());
    const int visible = std::max(1, viewport()->height() / metrics.height());
    // The range stops where the last line reaches the bottom of the viewport.
    verticalScrollBar()->setRange(0, std::max(0, count_ - visible));
    verticalScrollBar()->setPageStep(visible);
    const int width = metrics.horizontalAdvance(QLatin1Char('0')) * widest_ + 8;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

} // namespace varnelux
