#include "panel/note_editor.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QTextEdit>

#include "model/gbk.h"

namespace qm {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
}

CanvasFont canvasFontOf(const NoteFont& font)
{
    CanvasFont f;
    f.face = font.faceName;
    f.pointSize = font.size;
    f.bold = font.bold != 0;
    f.italic = font.italic != 0;
    f.underline = font.underline != 0;
    f.strikeOut = font.strikeOut != 0;
    f.angle = font.angle;
    return f;
}

NoteBoxSize measureNoteBox(const QString& text, Canvas& canvas, const NoteFont& font)
{
    canvas.setFont(canvasFontOf(font));
    NoteBoxSize size;
    size.charWidth = canvas.textWidth(QStringLiteral("aaa"));
    size.lineHeight = canvas.textHeight();
    if (text.isEmpty()) {
        size.width = size.charWidth;
        size.height = size.lineHeight + 8;
        return size;
    }
    QStringList pieces = text.split(kLineBreak);
    const bool endsWithBreak = text.endsWith(kLineBreak);
    if (endsWithBreak)
        pieces.removeLast();  // a trailing break starts no piece of its own
    const int lines = std::max<int>(1, pieces.size()) + (endsWithBreak ? 1 : 0);
    size.height = size.lineHeight * lines + 8;
    // The widest line is counted in GBK bytes, not drawn pixels: the first with the most bytes.
    int widest = -1, widestBytes = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        const int bytes = gbkByteLength(pieces[i]);
        if (bytes > widestBytes) {
            widestBytes = bytes;
            widest = i;
        }
    }
    size.width = widest < 0 ? size.charWidth : canvas.textWidth(pieces[widest]) + size.charWidth;
    return size;
}

QString noteTextOf(const QTextEdit* editor)
{
    QString text = editor->toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), kLineBreak);
}

NoteEditor::NoteEditor(QTextEdit* editor, QWidget* hintBox, ExperimentDocument& experiment, NoteEditorFields fields,
                       const int& currentColour, QObject* parent)
    : QObject(parent), editor_(editor), hintBox_(hintBox), experiment_(experiment), f_(fields),
      currentColour_(currentColour), measure_(1, 1)
{
    // The editor is sized to its text by the measure below; it never wraps or scrolls.
    editor_->setLineWrapMode(QTextEdit::NoWrap);
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setAcceptRichText(false);
    editor_->setContextMenuPolicy(Qt::NoContextMenu);
    editor_->viewport()->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(hintBox_))
        hintBox_ = area->viewport();  // a text box takes its presses on its viewport
    if (hintBox_)
        hintBox_->installEventFilter(this);
    connect(editor_, &QTextEdit::textChanged, this, &NoteEditor::onNoteBoxTextChanged);
    setNoteFont(noteFont_);
}

QPoint NoteEditor::caretPoint() const
{
    QTextCursor start(editor_->document());
    return editor_->viewport()->pos() + editor_->cursorRect(start).topLeft();
}

void NoteEditor::setNoteFont(const NoteFont& font)
{
    noteFont_ = font;
    editor_->setFont(canvasFontOf(font).toQFont());
    const NoteBoxSize empty = measureNoteBox(QString(), measure_, font);
    *f_.noteCharWidth = empty.charWidth;
    *f_.noteLineHeight = empty.lineHeight;
    *f_.noteCaretPoint = caretPoint();
    onNoteBoxTextChanged();
}

void NoteEditor::onNoteBoxTextChanged()
{
    const NoteBoxSize size = measureNoteBox(noteTextOf(editor_), measure_, noteFont_);
    *f_.noteEditorWidth = size.width;
    *f_.noteEditorHeight = size.height;
    editor_->resize(size.width, size.height);
}

void NoteEditor::commitNoteEdit()
{
    if (editor_->isHidden())
        return;
    editor_->hide();
    const QString text = noteTextOf(editor_);
    QString visible = text;
    visible.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    if (!visible.isEmpty()) {
        Annotation& note = noteDraft_;
        note.x = editor_->x() + f_.noteCaretPoint->x();
        note.y = editor_->y() + f_.noteCaretPoint->y();
        note.width = editor_->width() - *f_.noteCharWidth + f_.noteCaretPoint->x();
        note.height = editor_->height() - 8;
        note.text = text;
        note.font = noteFont_;
        note.charWidth = *f_.noteCharWidth;
        note.lineHeight = *f_.noteLineHeight;
        note.colour = currentColour_;
        experiment_.annotationList.append(note);
        if (redrawExperiment)
            redrawExperiment();
        if (pushExperimentSnapshot)
            pushExperimentSnapshot();
    }
    editor_->clear();
}

void NoteEditor::onNoteEditorRightPressed()
{
    *f_.noteEditing = 0;
    commitNoteEdit();
}

void NoteEditor::onHintBoxPressed()
{
    *f_.noteEditing = 0;
    commitNoteEdit();
}

bool NoteEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (watched == editor_->viewport() && press->button() == Qt::RightButton) {
            onNoteEditorRightPressed();
            return true;
        }
        if (watched == hintBox_ && press->button() == Qt::LeftButton)
            onHintBoxPressed();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qm
