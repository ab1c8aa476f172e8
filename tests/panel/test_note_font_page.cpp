// The note font page: its captions, lists and the note editor's font and size.
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include "panel/note_font_page.h"
#include "panel_fixture.h"
#include "platform/back_image_widget.h"

namespace qm::test {
namespace {

// Shared helpers for the note font tests: they find the page's controls by object name and read
// the font the note editor holds, so each test can press a control and then check both the panels
// and the font.
class NoteFontPageTest : public PanelTest {
protected:
    // Returns a reference to the live font, so it changes under the caller after each press; a
    // test that needs the old value copies it, as PressSwitchesTheStyleInBothPanelsAndTheFont
    // does.
    const NoteFont& font() { return app->noteEditor().noteFont(); }
    QTextEdit* editor() { return app->noteEditor().editor(); }
    // Reads the text through controlText, so labels and edit boxes alike compare as plain strings
    // such as 是, 否 or 9.
    QString caption(const QString& name) { return controlText(control(name)); }
    // Clicks at the fixed point (3, 3) in the control's own coordinates rather than at its center.
    void press(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(3, 3)); }
    QListWidget* list(const QString& name) { return control<QListWidget>(name); }
    // Requires exactly one item with exactly this text, so a duplicate or missing entry fails with
    // the text in the message instead of clicking the wrong row. ASSERT_EQ in a void helper
    // returns only from the helper, and the test goes on. The item is scrolled into view first,
    // because visualItemRect of a row out of view lies outside the viewport and the click would
    // miss it.
    void choose(QListWidget* l, const QString& text)
    {
        const QList<QListWidgetItem*> items = l->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        l->scrollToItem(items.first());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items.first()).center());
    }
    // Puts the editor into the state of a note being typed: the gesture flag is set, the editor is
    // shown in a 20×20 box at (100, 100), and it gets mixed CJK and Latin text. The later size
    // checks start from this.
    void openEditor()
    {
        app->gesture().noteEditing = 1;
        editor()->setGeometry(100, 100, 20, 20);
        editor()->show();
        editor()->setPlainText(QStringLiteral("电路图abc"));
    }
    // Lays out the editor's current text in the current note font on a 10×10 canvas. The tests
    // expect the editor to be resized to exactly this width after a font change.
    int measuredWidth()
    {
        PainterCanvas canvas(10, 10);
        return measureNoteBox(noteTextOf(editor()), canvas, font()).width;
    }
};

// One style control. Its valueStem followed by 小 or 大 names the caption in the small or large
// panel, and both captions must follow a press of either panel's control.
struct StyleCase {
    const char* pressed;  // the control pressed
    const char* valueStem;  // its pair of captions
    // Read and written through .*, so one test body covers bold, italic and underline.
    int NoteFont::*member;
};

// gtest calls this overload to name a failing case by the pressed control rather than by raw
// bytes.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.pressed; }

class NoteStyleTest : public NoteFontPageTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(NoteStyleTest, PressSwitchesTheStyleInBothPanelsAndTheFont)
{
    const StyleCase c = GetParam();
    const QString stem = QString::fromUtf8(c.valueStem);
    // A copy, taken before the press, since font() returns the live reference.
    const NoteFont before = font();
    press(QString::fromUtf8(c.pressed));
    EXPECT_EQ(caption(stem + QStringLiteral("小")), QStringLiteral("是"));
    EXPECT_EQ(caption(stem + QStringLiteral("大")), QStringLiteral("是"));
    EXPECT_EQ(font().*c.member, 1);
    // Zeroing the pressed style on a copy and comparing it with the old font proves no other field
    // moved. This holds only if the style started at 0, which the second press confirms by
    // bringing back the whole font.
    NoteFont others = font();
    others.*c.member = 0;
    EXPECT_EQ(others, before) << "only the one style changes";

    // A second press of the same control must undo the first: both captions go to 否 and the font
    // equals the copy again.
    press(QString::fromUtf8(c.pressed));
    EXPECT_EQ(caption(stem + QStringLiteral("小")), QStringLiteral("否"));
    EXPECT_EQ(caption(stem + QStringLiteral("大")), QStringLiteral("否"));
    EXPECT_EQ(font(), before);
}

// Six controls, a small-panel and a large-panel one for each style. The name generator gives
// control0 to control5, because gtest accepts only letters, digits and underscores in parameter
// names.
INSTANTIATE_TEST_SUITE_P(Controls, NoteStyleTest,
                         ::testing::Values(StyleCase{"粗体标签小", "粗体标签", &NoteFont::bold},
                                           StyleCase{"粗体项目标签大", "粗体标签", &NoteFont::bold},
                                           StyleCase{"倾斜项目标签小", "倾斜标签", &NoteFont::italic},
                                           StyleCase{"倾斜标签大", "倾斜标签", &NoteFont::italic},
                                           StyleCase{"下划线标签小", "下划线标签", &NoteFont::underline},
                                           StyleCase{"下划线项目标签大", "下划线标签", &NoteFont::underline}),
                         [](const auto& info) { return "control" + std::to_string(info.index); });

TEST_F(NoteFontPageTest, EachPanelReadsItsOwnCaption)
{
    // A small caption out of step (written elsewhere) decides what a small press does.
    control(QStringLiteral("粗体标签小"))->setProperty("text", QStringLiteral("是"));
    // Bold is 0 but the small caption reads 是, so the small panel's press turns the style off from
    // what its own caption shows. Bold therefore stays 0, and the large caption is rewritten to 否
    // even though it never read 是.
    press(QStringLiteral("粗体项目标签小"));
    EXPECT_EQ(font().bold, 0);
    EXPECT_EQ(caption(QStringLiteral("粗体标签大")), QStringLiteral("否"));
}

TEST_F(NoteFontPageTest, BoldWidensANoteBeingTypedAtOnce)
{
    // The width is read after the text is in, so regular is the width in the regular face and the
    // bold width must exceed it.
    openEditor();
    const int regular = editor()->width();
    press(QStringLiteral("粗体标签小"));
    EXPECT_EQ(editor()->width(), measuredWidth());
    EXPECT_GT(editor()->width(), regular);
    // The gesture keeps its own copy of the editor width, and it must match the resized editor.
    EXPECT_EQ(app->gesture().noteEditorWidth, editor()->width());
    EXPECT_TRUE(editor()->font().bold());
    // Changing the font must leave the caret at the end of the note text, so typing continues
    // where it stopped.
    EXPECT_EQ(editor()->textCursor().position(), noteTextOf(editor()).size()) << "the caret is back at the end";
}

TEST_F(NoteFontPageTest, SizeListOpensBesideItsLabelAndSetsTheSize)
{
    QWidget* label = control(QStringLiteral("实物字体大小标签小"));
    QListWidget* sizes = list(QStringLiteral("实物字体大小列表框小"));
    ASSERT_TRUE(sizes->isHidden());
    // Sixteen sizes, with 9 as the size shown before any choice.
    EXPECT_EQ(sizes->count(), 16);
    EXPECT_EQ(caption(QStringLiteral("实物字体大小标签大")), QStringLiteral("9"));

    press(QStringLiteral("实物字大小下拉标签小"));
    EXPECT_FALSE(sizes->isHidden());
    // The list opens 10 px left of and 20 px below its label: a label at (40, 60) gives a list at
    // (30, 80).
    EXPECT_EQ(sizes->pos(), label->pos() + QPoint(-10, 20));
    // The size label itself toggles the list: this press closes the list opened by the dropdown
    // label, and the press below opens it again.
    press(QStringLiteral("实物字体大小标签小"));
    EXPECT_TRUE(sizes->isHidden()) << "a second press closes it";

    openEditor();
    const int height9 = editor()->height();
    press(QStringLiteral("实物字体大小标签小"));
    choose(sizes, QStringLiteral("14"));
    EXPECT_EQ(font().size, 14);
    EXPECT_EQ(caption(QStringLiteral("实物字体大小标签小")), QStringLiteral("14"));
    EXPECT_EQ(caption(QStringLiteral("实物字体大小标签大")), QStringLiteral("14"));
    EXPECT_TRUE(sizes->isHidden());
    // Going from 9 to 14 makes the open editor taller, and its width is measured again in the new
    // size.
    EXPECT_GT(editor()->height(), height9);
    EXPECT_EQ(editor()->width(), measuredWidth());
}

TEST_F(NoteFontPageTest, OpenListHidesWhenItLosesTheFocus)
{
    // Focus-in and focus-out only reach widgets in the active window, so without this hasFocus
    // would stay false and the list would never lose focus.
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    // Both panels' tab widgets are turned to page 1 before the list is opened.
    for (const char* set : {"实物选择夹小", "实物选择夹大"})
        control<QTabWidget>(QString::fromUtf8(set))->setCurrentIndex(1);
    QListWidget* sizes = list(QStringLiteral("实物字体大小列表框小"));
    press(QStringLiteral("实物字大小下拉标签小"));
    ASSERT_FALSE(sizes->isHidden());
    ASSERT_TRUE(sizes->hasFocus());
    // Moving focus to the experiment canvas is enough to hide the list; nothing is clicked.
    window().experimentCanvas()->setFocus();
    EXPECT_TRUE(sizes->isHidden());
}

TEST_F(NoteFontPageTest, NameListSetsTheFaceInBothPanels)
{
    QListWidget* names = list(QStringLiteral("实物字体名列表框大"));
    ASSERT_GT(names->count(), 1);
    const QString face = names->item(0)->text();
    // The first entry must differ from the current face, or choosing it would prove nothing.
    ASSERT_NE(face, font().faceName);
    press(QStringLiteral("实物字体名下拉标签大"));
    // The name list opens with the same (-10, 20) offset from its label as the size list.
    EXPECT_EQ(names->pos(), control(QStringLiteral("实物字体名标签大"))->pos() + QPoint(-10, 20));
    choose(names, face);
    EXPECT_EQ(font().faceName, face);
    EXPECT_EQ(caption(QStringLiteral("实物字体名标签小")), face);
    EXPECT_EQ(caption(QStringLiteral("实物字体名标签大")), face);
    EXPECT_TRUE(names->isHidden());
    // The small panel's name list stays hidden too, though only the large one was opened.
    EXPECT_TRUE(list(QStringLiteral("实物字体名列表框小"))->isHidden());
}

// The name lists hold each family once by its plain name, the stand-in for 宋体 as "宋体", and open
// on the note's face: at first 宋体, later whatever either panel set chose.
TEST_F(NoteFontPageTest, NameListsNameEachFamilyOnceAndOpenOnTheNotesFace)
{
    const QString songti = QStringLiteral("宋体");
    // The note's face starts as 宋体, and the loop below expects each list to open on it.
    ASSERT_EQ(font().faceName, songti);
    for (const QString& s : {QStringLiteral("小"), QStringLiteral("大")}) {
        QListWidget* names = list(QStringLiteral("实物字体名列表框") + s);
        QStringList texts;
        for (int i = 0; i < names->count(); ++i)
            texts << names->item(i)->text();
        EXPECT_EQ(texts.count(songti), 1) << s.toStdString();
        EXPECT_FALSE(texts.contains(QFont::substitute(songti))) << "the stand-in is listed as 宋体";
        // QFontDatabase can name a family as "family [foundry]". No entry may carry the bracketed
        // part.
        EXPECT_TRUE(texts.filter(QStringLiteral("[")).isEmpty()) << texts.join(QLatin1Char(',')).toStdString();
        QStringList once = texts;
        // removeDuplicates returns how many it removed, so 0 means each family appears once. It
        // runs on a copy, leaving texts as read.
        EXPECT_EQ(once.removeDuplicates(), 0);
        ASSERT_NE(names->currentItem(), nullptr) << s.toStdString();
        EXPECT_EQ(names->currentItem()->text(), songti);
    }
    QListWidget* small = list(QStringLiteral("实物字体名列表框小"));
    QListWidget* large = list(QStringLiteral("实物字体名列表框大"));
    // The first entry of the small list is asserted to differ from 宋体, so choosing it is a real
    // change.
    const QString other = small->item(0)->text();
    ASSERT_NE(other, songti);
    press(QStringLiteral("实物字体名下拉标签小"));
    EXPECT_EQ(small->currentItem()->text(), songti);
    choose(small, other);
    // The large panel's list, opened after the small one chose, must open on that choice, not on
    // 宋体.
    press(QStringLiteral("实物字体名下拉标签大"));
    ASSERT_FALSE(large->isHidden());
    ASSERT_NE(large->currentItem(), nullptr);
    EXPECT_EQ(large->currentItem()->text(), other);
}

TEST_F(NoteFontPageTest, NewNoteTakesTheWholeFont)
{
    // Italic and size 20 are set before the editor opens, so the new note must take the font as it
    // stands when it is committed.
    press(QStringLiteral("倾斜标签小"));
    press(QStringLiteral("实物字体大小标签小"));
    choose(list(QStringLiteral("实物字体大小列表框小")), QStringLiteral("20"));
    openEditor();
    app->noteEditor().commitNoteEdit();
    ASSERT_EQ(doc().annotationList.size(), 1);
    const NoteFont& f = doc().annotationList.at1(1).font;
    EXPECT_EQ(f.italic, 1);
    EXPECT_EQ(f.size, 20);
    // Bold was never pressed, so it stays 0. The note takes each field as set, not only the ones
    // changed.
    EXPECT_EQ(f.bold, 0);
}

}  // namespace
}  // namespace qm::test
