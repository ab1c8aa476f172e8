// The note editor: growing with its text and committing what was typed.
#include <QInputMethodEvent>
#include <QTest>

#include "model/document_text.h"
#include "model/field_ranges.h"
#include "panel_fixture.h"
#include "platform/back_image_widget.h"

namespace qm::test {
namespace {

class NoteEditorTest : public PanelTest {
protected:
    QTextEdit* editor() { return app->noteEditor().editor(); }
    GestureState& state() { return app->gesture(); }
    QTextEdit* hintBox() { return window().hintBox(); }
    int measuredWidth(const QString& text)
    {
        PainterCanvas canvas(10, 10);
        return measureNoteBox(text, canvas, app->noteEditor().noteFont()).width;
    }
    // What the note tool's press does: the editor opens at the press, empty and focused.
    void openEditorAt(int x, int y)
    {
        state().noteEditing = 1;
        state().noteEditorWidth = state().noteCharWidth;
        state().noteEditorHeight = state().noteLineHeight + 8;
        editor()->clear();
        editor()->show();
        editor()->setGeometry(x, y - state().noteLineHeight / 2, state().noteEditorWidth, state().noteEditorHeight);
        editor()->setFocus();
        state().noteCaretPoint = app->noteEditor().caretPoint();
    }
    int snapshots() { return int(doc().experimentUndoStack.size()); }
    // Keys for ASCII; Chinese and full-width text arrive from the input method.
    void type(const QString& text)
    {
        if (isAsciiText(text)) {
            QTest::keyClicks(editor(), text);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(editor(), &commit);
    }
};

TEST_F(NoteEditorTest, EditorGrowsWithItsText)
{
    openEditorAt(200, 100);
    type(QStringLiteral("ab"));
    QTest::keyClick(editor(), Qt::Key_Return);
    type(QStringLiteral("中文字符"));
    const QString text = QStringLiteral("ab\r\n中文字符");
    EXPECT_EQ(noteTextOf(editor()), text);
    EXPECT_EQ(editor()->width(), measuredWidth(text));
    EXPECT_EQ(editor()->height(), 2 * state().noteLineHeight + 8);
    EXPECT_EQ(state().noteEditorWidth, editor()->width());
    EXPECT_EQ(editor()->pos(), QPoint(200, 100 - state().noteLineHeight / 2));
}

TEST_F(NoteEditorTest, PressOnTheHintBoxCommitsTheNote)
{
    app->currentColour = 0x0000FF;
    NoteFont font;
    font.bold = 1;
    font.size = 12;
    font.faceName = QStringLiteral("Arial");
    app->noteEditor().setNoteFont(font);
    openEditorAt(200, 100);
    type(QStringLiteral(" WWWW"));
    QTest::keyClick(editor(), Qt::Key_Return);
    type(QStringLiteral("中文字符"));
    const int before = snapshots();
    const int redrawsBefore = int(redraws.size());
    const QPoint editorPos = editor()->pos();

    QTest::mouseClick(hintBox()->viewport(), Qt::LeftButton);

    EXPECT_TRUE(editor()->isHidden());
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_EQ(state().noteEditing, 0);
    ASSERT_EQ(doc().annotationList.size(), 1);
    const Annotation& note = doc().annotationList.at1(1);
    const QPoint caret = state().noteCaretPoint;
    EXPECT_EQ(note.text, QStringLiteral(" WWWW\r\n中文字符"));
    EXPECT_EQ(note.font, font);
    EXPECT_EQ(note.colour, 0x0000FF);
    EXPECT_EQ(note.x, editorPos.x() + caret.x());
    EXPECT_EQ(note.y, editorPos.y() + caret.y());
    // Width from the line with the most GBK bytes, height from the lines.
    PainterCanvas canvas(10, 10);
    canvas.setFont(canvasFontOf(font));
    EXPECT_EQ(note.charWidth, canvas.textWidth(QStringLiteral("aaa")));
    EXPECT_EQ(note.lineHeight, canvas.textHeight());
    EXPECT_EQ(note.width, canvas.textWidth(QStringLiteral("中文字符")) + caret.x());
    EXPECT_EQ(note.height, 2 * note.lineHeight);
    EXPECT_EQ(snapshots(), before + 1);
    ASSERT_EQ(int(redraws.size()), redrawsBefore + 1);
    EXPECT_EQ(redraws.last(), 0);  // without hints

    // The editor keeps its font for the next note.
    openEditorAt(10, 10);
    type(QStringLiteral("x"));
    QTest::mouseClick(hintBox()->viewport(), Qt::LeftButton);
    ASSERT_EQ(doc().annotationList.size(), 2);
    EXPECT_EQ(doc().annotationList.at1(2).font, font);
}

TEST_F(NoteEditorTest, RightPressOnTheEditorCommitsIt)
{
    openEditorAt(50, 60);
    type(QStringLiteral("R1"));
    QTest::mouseClick(editor()->viewport(), Qt::RightButton);
    EXPECT_TRUE(editor()->isHidden());
    EXPECT_EQ(state().noteEditing, 0);
    ASSERT_EQ(doc().annotationList.size(), 1);
    EXPECT_EQ(doc().annotationList.at1(1).text, QStringLiteral("R1"));
}

TEST_F(NoteEditorTest, BlankTextMakesNoNote)
{
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\u3000 \u3000")}) {
        openEditorAt(50, 60);
        type(blank);
        const int before = snapshots();
        app->noteEditor().commitNoteEdit();
        EXPECT_TRUE(editor()->isHidden());
        EXPECT_TRUE(editor()->toPlainText().isEmpty());
        EXPECT_TRUE(doc().annotationList.isEmpty());
        EXPECT_EQ(snapshots(), before);
    }
    // One visible character keeps the text as typed, spaces included.
    openEditorAt(50, 60);
    type(QStringLiteral(" \u3000a "));
    app->noteEditor().commitNoteEdit();
    ASSERT_EQ(doc().annotationList.size(), 1);
    EXPECT_EQ(doc().annotationList.at1(1).text, QStringLiteral(" \u3000a "));
}

TEST_F(NoteEditorTest, CommitWithTheEditorClosedDoesNothing)
{
    editor()->hide();
    editor()->setPlainText(QStringLiteral("left over"));
    const int before = snapshots();
    app->noteEditor().commitNoteEdit();
    EXPECT_TRUE(doc().annotationList.isEmpty());
    EXPECT_EQ(snapshots(), before);
    QTest::mouseClick(hintBox()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(doc().annotationList.isEmpty());
}

// A note stops at the longest a file keeps (a line break counts as the CR LF it is saved as):
// keys, the Enter key and the input method add nothing past it, and the committed note is one
// the file's reader takes back.
TEST_F(NoteEditorTest, TypingStopsAtTheLongestNoteAFileKeeps)
{
    openEditorAt(200, 100);
    // 1,000 lines of 98 letters: 99,998 characters as saved.
    const QString line(98, QLatin1Char('x'));
    editor()->setPlainText(QStringList(1000, line).join(QLatin1Char('\n')));
    editor()->moveCursor(QTextCursor::End);
    ASSERT_EQ(noteTextOf(editor()).size(), limit::noteLength - 2);

    type(QStringLiteral("abc"));
    EXPECT_EQ(noteTextOf(editor()).size(), limit::noteLength);
    EXPECT_TRUE(noteTextOf(editor()).endsWith(QStringLiteral("xab")));
    QTest::keyClick(editor(), Qt::Key_Return);
    type(QStringLiteral("中文"));
    EXPECT_EQ(noteTextOf(editor()).size(), limit::noteLength);
    // Typed in the middle: the addition itself is what goes, the end stays.
    QTextCursor c = editor()->textCursor();
    c.setPosition(10);
    editor()->setTextCursor(c);
    type(QStringLiteral("yz"));
    EXPECT_EQ(noteTextOf(editor()).size(), limit::noteLength);
    EXPECT_TRUE(noteTextOf(editor()).endsWith(QStringLiteral("xab")));
    EXPECT_EQ(noteTextOf(editor()).left(12), QString(12, QLatin1Char('x')));
    QTest::keyClick(editor(), Qt::Key_Backspace);
    type(QStringLiteral("y"));
    EXPECT_EQ(noteTextOf(editor()).size(), limit::noteLength);

    QTest::mouseClick(hintBox()->viewport(), Qt::LeftButton);
    ASSERT_EQ(doc().annotationList.size(), 1);
    EXPECT_EQ(doc().annotationList.at1(1).text.size(), limit::noteLength);
    ExperimentDocument reread;
    EXPECT_TRUE(parseDocument(experimentDocumentText(doc()), reread));
}

}  // namespace
}  // namespace qm::test
