/*
 * Treats a plain-text edit as a list of lines: SetLines joins them with newlines into the whole
 * text, AddLine appends one, and Lines splits the text back.
 */
#include "ui/Memo.h"

#include <QFontDatabase>

namespace varnelux::ui {

TMemo::TMemo(QWidget* parent, bool readOnly)
    : QPlainTextEdit(parent)
{
    setReadOnly(readOnly);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void TMemo::AddLine(const QString& line)
{
    appendPlainText(line);
}

void TMemo::SetLines(const QStringList& lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

void TMemo::SetLines(const std::vector<std::string>& lines)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    SetLines(list);
}

QStringList TMemo::Lines() const
{
    // An empty document yields no lines, whereas splitting its empty text would yield one empty
    // line.
    if (document()->isEmpty())
        return {};
    return toPlainText().split(QLatin1Char('\n'));
}

void TMemo::UseFixedPitch()
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

} // namespace varnelux::ui
