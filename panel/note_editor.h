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

// The note editor's measures and flag as the canvas's press and the editor share them;
// they live with the canvas's gesture state.
struct NoteEditorFields {
    int* noteEditing = nullptr;  // 1 while the editor is open for a new note
    int* noteEditorWidth = nullptr;
    int* noteEditorHeight = nullptr;
    int* noteCharWidth = nullptr;
    int* noteLineHeight = nullptr;
    QPoint* noteCaretPoint = nullptr;  // where the first character sits inside the editor
};

// The fields of any state that holds them under their designed names.
template <typename State>
NoteEditorFields noteEditorFieldsOf(State& s)
{
    return {&s.noteEditing,   &s.noteEditorWidth, &s.noteEditorHeight,
            &s.noteCharWidth, &s.noteLineHeight,  &s.noteCaretPoint};
}

// Storage for the fields where no gesture state holds them.
struct NoteEditorState {
    int noteEditing = 0;
    int noteEditorWidth = 0;
    int noteEditorHeight = 0;
    int noteCharWidth = 0;
    int noteLineHeight = 0;
    QPoint noteCaretPoint;
};

class NoteEditor : public QObject {
    Q_OBJECT
public:
    // editor is the note edit box on the experiment canvas; hintBox the main window's hint box.
    // After a note was added the session repaints without hints and pushes the undo snapshot.
    NoteEditor(QTextEdit* editor, QWidget* hintBox, ExperimentDocument& experiment, ExperimentSession& session,
               NoteEditorFields fields, const int& currentColour, QObject* parent = nullptr);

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
    NoteEditorFields f_;
    NoteFont noteFont_;  // the editor's font, "宋体" 9 at start-up
    Annotation noteDraft_;
    const int& currentColour_;
    PainterCanvas measure_;
};

}  // namespace qm
