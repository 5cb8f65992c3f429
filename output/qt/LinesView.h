// A read-only view of many lines that asks for only the lines on screen: an
// output file of a hundred megabytes scrolls as lightly as a short table.
#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <string>
#include <vector>

namespace varnelux {

class TLinesView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Gives `count` lines from line `first` (0-based) on.
    using TLineSource = std::function<std::vector<std::string>(int first, int count)>;

    explicit TLinesView(QWidget* parent = nullptr);

    void SetSource(int lineCount, TLineSource source);
    void SetLines(std::vector<std::string> lines);
    void Clear() { SetLines({}); }
    int LineCount() const { return count_; }
    // Lines as shown (for copying and tests).
    std::vector<std::string> Lines(int first, int count) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Attach(int lineCount, TLineSource source);
    void UpdateScrollBars();
    int count_ = 0;
    int widest_ = 120; // characters, for the horizontal scroll range
    TLineSource source_;
    std::vector<std::string> own_;
    mutable int cacheFirst_ = -1;
    mutable std::vector<std::string> cache_;
};

} // namespace varnelux
