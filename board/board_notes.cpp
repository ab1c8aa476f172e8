// The board's note editor and the arrow settings page.
#include <QTextEdit>
#include <QLineEdit>

#include "board/board_window.h"
#include "model/undo.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/settings_store.h"
#include "render/note_box.h"

namespace qm {

NoteBoxSize BoardWindow::measureBoardNote(const QString& text)
{
    PainterCanvas scratch(1, 1);
    return measureNoteBox(text, scratch, noteFont_);
}

void BoardWindow::openBoardNoteEditor(int x, int y)
{
    const NoteBoxSize m = measureBoardNote({});
    boardNoteCharWidth = m.charWidth;
    boardNoteLineHeight = m.lineHeight;
    noteEditor_->clear();
    noteEditor_->setFont(QFont(noteFont_.faceName, noteFont_.size));
    noteEditor_->setTextColor(colourFromBgr(boardColour));
    noteEditor_->setGeometry(x, y - boardNoteLineHeight / 2, boardNoteCharWidth, boardNoteLineHeight + 8);
    noteEditor_->show();
    noteEditor_->setFocus();
    boardNoteCaretPoint = noteEditor_->cursorRect(QTextCursor(noteEditor_->document())).topLeft();
}

void BoardWindow::onBoardNoteTextChanged()
{
    if (!noteEditor_->isVisible())
        return;
    const NoteBoxSize m = measureBoardNote(noteEditorText());
    noteEditor_->resize(m.width, m.height);
}

QString BoardWindow::noteEditorText() const
{
    return noteEditor_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void BoardWindow::commitBoardNoteEdit()
{
    if (!noteEditor_ || !noteEditor_->isVisible())
        return;
    noteEditor_->hide();
    const QString text = noteEditorText();
    if (!QString(text).remove(QLatin1Char(' ')).isEmpty()) {
        Annotation note;
        note.x = noteEditor_->x() - grid_.boardOriginX + boardNoteCaretPoint.x();
        note.y = noteEditor_->y() - grid_.boardOriginY + boardNoteCaretPoint.y();
        note.width = noteEditor_->width() - boardNoteCharWidth + boardNoteCaretPoint.x();
        note.height = noteEditor_->height() - 8;
        note.text = text;
        note.font = noteFont_;
        note.charWidth = boardNoteCharWidth;
        note.lineHeight = boardNoteLineHeight;
        note.colour = boardColour;
        board_.boardAnnotations.append(note);
        drawBoard();
        pushBoardSnapshot(board_);
    }
    noteEditor_->blockSignals(true);
    noteEditor_->clear();
    noteEditor_->blockSignals(false);
}

void BoardWindow::storeArrowSetting(const QString& key)
{
    if (services_.store && services_.settings)
        storeSetting(*services_.store, *services_.settings, key);
}

SettingsValues& BoardWindow::values()
{
    return services_.settings ? *services_.settings : ownValues_;
}

void BoardWindow::setBoardArrowType(int step)
{
    int& type = values().boardArrowType;
    type += step;
    if (type > 1)
        type = 0;
    else if (type < 0)
        type = 1;
    storeArrowSetting(QStringLiteral("SHJLX"));
}

void BoardWindow::setBoardArrowHead(int step)
{
    const int v = std::clamp(settingNumber(arrowHeadBox_->text()) + step, 10, 30);
    values().boardArrowHead = v;
    arrowHeadBox_->setText(QString::number(v));
    storeArrowSetting(QStringLiteral("SHJRC"));
    const int m = v / 2 - 3;
    if (settingNumber(arrowShaftBox_->text()) > m) {
        arrowShaftBox_->setText(QString::number(m));
        values().boardArrowShaft = m;
    }
    setHint(QStringLiteral("当前箭刃长对应的箭柄粗上限值为") + QString::number(m) + QStringLiteral("。"));
}

void BoardWindow::setBoardArrowShaft(int step)
{
    int v = settingNumber(arrowShaftBox_->text()) + step;
    const int m = values().boardArrowHead / 2 - 3;
    v = v > 0 ? std::min(v, m) : 1;
    values().boardArrowShaft = v;
    arrowShaftBox_->setText(QString::number(v));
    storeArrowSetting(QStringLiteral("SHJBC"));
    setHint(QStringLiteral("当前箭刃长对应的箭柄粗上限值为") + QString::number(m) + QStringLiteral("。"));
}

}  // namespace qm
