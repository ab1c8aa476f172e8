// The note editor: the small edit box over the experiment canvas in which a note is typed.
// It grows with its text and, when the input ends, a non-blank text becomes a note placed
// exactly where the editor showed it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include "model/document.h"
#include "platform/canvas.h"
#include "render/note_box.h"

class QTextEdit;
class QWidget;

namespace qm {

class ExperimentSession;

// The text of an edit box with its lines joined by CR LF, as notes keep it.
QString noteTextOf(const QTextEdit* editor);

// The measures of the editor's font, which the canvas places an opened editor by and a note keeps.
struct NoteMeasures {
    int charWidth = 0;  // width of "aaa"
    int lineHeight = 0;  // height of one line
    QPoint caretPoint;  // where the first character sits inside the editor
};

// What the note editor shares with the experiment canvas that opens it: the canvas keeps the
// measures, the editor's size and whether it is open. The application implements it; a note
// takes the chosen colour.
class NoteEditorHost {
public:
    virtual ~NoteEditorHost() = default;
    virtual NoteMeasures noteMeasures() = 0;
    virtual void setNoteMeasures(const NoteMeasures& measures) = 0;
    // The editor took the size of its text.
    virtual void setNoteEditorSize(int width, int height) = 0;
    // The input ended by a right press in the editor or a press on the hint box.
    virtual void endNoteEditing() = 0;
    virtual int chosenColour() = 0;
};

class NoteEditor : public QObject {
    Q_OBJECT
public:
    // editor is the note edit box on the experiment canvas; hintBox the main window's hint box.
    // After a note was added the session repaints without hints and pushes the undo snapshot.
    NoteEditor(QTextEdit* editor, QWidget* hintBox, ExperimentDocument& experiment, ExperimentSession& session,
               NoteEditorHost& host, QObject* parent = nullptr);

    // Gives the editor its font and measures the char width, line height and caret point.
    void setNoteFont(const NoteFont& font);
    void onNoteBoxTextChanged();
    // Ends the input: a non-blank text becomes a note. Safe when the editor is closed.
    void commitNoteEdit();
    void onNoteEditorRightPressed();
    void onHintBoxPressed();
    // Where the first character of an empty editor sits, in editor pixels.
    QPoint caretPoint() const;

    QTextEdit* editor() const { return editor_; }
    const NoteFont& noteFont() const { return noteFont_; }
    // The note being composed; the last one committed.
    const Annotation& noteDraft() const { return noteDraft_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* editor_;
    QWidget* hintBox_;
    ExperimentDocument& experiment_;
    ExperimentSession& session_;
    NoteEditorHost& host_;
    NoteFont noteFont_;  // the editor's font, "宋体" 9 at start-up
    Annotation noteDraft_;
    PainterCanvas measure_;
};

}  // namespace qm
