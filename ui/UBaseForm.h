// The base of the windows with a status bar: one simple panel at the bottom
// whose text SetStatus replaces, repainting the window at once so that the
// text is seen even while a long step runs.
#pragma once

#include <QMainWindow>

class QLabel;

namespace varnelux::ui {

class TBaseForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TBaseForm(QWidget* parent = nullptr);

    void SetStatus(const QString& text);
    QString Status() const;

protected:
    QStatusBar* StatusBar1;

private:
    QLabel* statusText_;
};

} // namespace varnelux::ui
