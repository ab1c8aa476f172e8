#include "platform/text_box_limit.h"

#include <QTextCursor>
#include <algorithm>
#include <QTextEdit>

namespace qm {

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

bool holdTextBoxWithin(QTextEdit& box, qsizetype longest, qsizetype lineBreakLength)
{
    // A plain text box: a position in the document is an index into its plain text.
    const QString text = box.toPlainText();
    qsizetype excess = text.size() - longest;
    for (QChar c : text)
        if (isLineBreak(c))
            excess += lineBreakLength - 1;
    if (excess <= 0)
        return false;
    const auto cost = [&](qsizetype i) { return isLineBreak(text.at(i)) ? lineBreakLength : 1; };
    const auto wholeFrom = [&](qsizetype i) {
        return i > 0 && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate() ? i - 1 : i;
    };
    QTextCursor cursor = box.textCursor();
    const qsizetype at = std::min<qsizetype>(cursor.position(), text.size());
    qsizetype from = at;
    while (excess > 0 && from > 0)
        excess -= cost(--from);
    from = wholeFrom(from);
    // Text the program put in whole, the cursor before its end: the rest goes from the end.
    qsizetype to = text.size();
    while (excess > 0 && to > at)
        excess -= cost(--to);
    to = wholeFrom(to);
    cursor.beginEditBlock();
    if (to < text.size()) {
        cursor.setPosition(int(to));
        cursor.setPosition(int(text.size()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(int(from));
    cursor.setPosition(int(at), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    box.setTextCursor(cursor);
    return true;
}

}  // namespace qm
