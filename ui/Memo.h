// A memo: lines of text, read-only unless made editable, in a fixed-pitch
// font where columns must line up.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <string>
#include <vector>

namespace varnelux::ui {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr, bool readOnly = true);

    void AddLine(const QString& line);
    void SetLines(const QStringList& lines);
    void SetLines(const std::vector<std::string>& lines);
    QStringList Lines() const;
    // Columns of numbers and tables line up.
    void UseFixedPitch();
};

} // namespace varnelux::ui
