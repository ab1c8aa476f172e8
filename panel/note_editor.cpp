/*
 * Runs the QTextEdit that floats over the experiment canvas for typing a note. It keeps the box
 * sized to its text, measures the font for the host, and on commit turns the text into an
 * Annotation appended to the experiment. A font change goes through setNoteFont, which gives the
 * host the empty-box measures before re-measuring the text, so commitNoteEdit places the note with
 * measures that match the current font. Input ends in the event filter, on a right press in the
 * editor's viewport or a left press on the hint box; each tells the host first and then commits.
 */
#include "panel/note_editor.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QTextEdit>

#include "model/edit_limits.h"
#include "model/field_ranges.h"
#include "platform/text_box_limit.h"
#include "render/experiment_session.h"

namespace qm {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
}

QString noteTextOf(const QTextEdit* editor)
{
    QString text = editor->toPlainText();
    // Unicode line and paragraph separators and plain LF all become CR LF, so a note keeps a
    // single line-break form.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), kLineBreak);
}

// measure_ is a 1×1 canvas that is only passed to measureNoteBox; it is never shown.
NoteEditor::NoteEditor(QTextEdit* editor, QWidget* hintBox, ExperimentDocument& experiment, ExperimentSession& session,
                       NoteEditorHost& host, QObject* parent)
    : QObject(parent), editor_(editor), hintBox_(hintBox), experiment_(experiment), session_(session), host_(host),
      measure_(1, 1)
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
    // Run with the default font, so the host has measures and the editor has a size before the
    // first note.
    setNoteFont(noteFont_);
}

QPoint NoteEditor::caretPoint() const
{
    // A cursor at the start of the document gives the first character's rectangle; adding the
    // viewport's offset turns it into editor coordinates.
    QTextCursor start(editor_->document());
    return editor_->viewport()->pos() + editor_->cursorRect(start).topLeft();
}

void NoteEditor::setNoteFont(const NoteFont& font)
{
    noteFont_ = font;
    editor_->setFont(canvasFontOf(font).toQFont());
    // Measuring an empty text yields the font's char width and line height, independent of what
    // has been typed.
    const NoteBoxSize empty = measureNoteBox(QString(), measure_, font);
    host_.setNoteMeasures({empty.charWidth, empty.lineHeight, caretPoint()});
    // The text already typed is re-measured in the new font.
    onNoteBoxTextChanged();
}

void NoteEditor::onNoteBoxTextChanged()
{
    // A longer note would be saved and then refused on opening.
    if (holdTextBoxWithin(*editor_, limit::noteLength, kLineBreak.size()))
        return;  // the box changed again and was measured then
    const NoteBoxSize size = measureNoteBox(noteTextOf(editor_), measure_, noteFont_);
    host_.setNoteEditorSize(size.width, size.height);
    editor_->resize(size.width, size.height);
}

void NoteEditor::commitNoteEdit()
{
    // A hidden editor makes the commit a no-op, so a second end of input does nothing.
    if (editor_->isHidden())
        return;
    editor_->hide();
    const QString text = noteTextOf(editor_);
    QString visible = text;
    // Ordinary and ideographic spaces are stripped only for the blank test. CR and LF stay, so a
    // text that is only line breaks still counts as non-blank.
    visible.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    if (!visible.isEmpty()) {
        const NoteMeasures m = host_.noteMeasures();
        Annotation& note = noteDraft_;
        // The editor's corner plus the caret point: an editor at (100, 50) with caret point (4, 3)
        // gives the note at (104, 53), where its first character was shown.
        note.x = editor_->x() + m.caretPoint.x();
        note.y = editor_->y() + m.caretPoint.y();
        note.width = editor_->width() - m.charWidth + m.caretPoint.x();
        note.height = editor_->height() - 8;
        note.text = text;
        note.font = noteFont_;
        note.charWidth = m.charWidth;
        note.lineHeight = m.lineHeight;
        note.colour = host_.chosenColour();
        // The addition is tried against the document limits first; an empty refusal means it fits.
        if (const QString refusal = refusalOfAddition(experiment_, [&](LimitUsage& u) { addNote(u, note); });
            !refusal.isEmpty()) {
            session_.refuseEdit(refusal);
        } else {
            experiment_.annotationList.append(note);
            session_.redrawExperiment(0);
            // The snapshot is pushed after the append, so it includes the new note.
            session_.pushExperimentSnapshot();
        }
    }
    // Cleared whether the note was added, refused or blank.
    editor_->clear();
}

void NoteEditor::onNoteEditorRightPressed()
{
    host_.endNoteEditing();
    commitNoteEdit();
}

void NoteEditor::onHintBoxPressed()
{
    host_.endNoteEditing();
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
    // A hint-box press is not consumed and still reaches the box; only the editor's right press
    // is.
    return QObject::eventFilter(watched, event);
}

}  // namespace qm
