// The colour strips and the arrow settings page.
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "canvas/experiment_canvas.h"
#include "panel/colour_strips.h"
#include "panel/note_font_page.h"
#include "panel_fixture.h"
#include "platform/back_image_widget.h"
#include "render/pictures.h"
#include "render/hint_texts.h"

namespace qm::test {
namespace {

// Fixture whose helpers bring a strip's panel size and page into view before pressing it. They
// then read back the colour, tool and hint that the press leaves.
class ColourStripTest : public PanelTest {
protected:
    // Sets one page index on both the small and the large tab widget, so whichever panel size is
    // shown next is already on that page.
    void showPage(int page)
    {
        for (const char* set : {"实物选择夹小", "实物选择夹大"})
            control<QTabWidget>(QString::fromUtf8(set))->setCurrentIndex(page);
    }
    // Shows the strip's panel size and page.
    QWidget* strip(const QString& name)
    {
        // A name ending in 大 selects panel size 0, any other name size 1; the strip must be on the
        // shown panel for a click at a widget point to reach it.
        window().setPanelSize(name.endsWith(QStringLiteral("大")) ? 0 : 1);
        // The page follows the name's stem: 实物元件 gives 0, 实物注释 gives 1, any other stem gives 2.
        // For example, 实物注释彩条框小 yields size 1 and page 1.
        showPage(name.startsWith(QStringLiteral("实物元件")) ? 0 : name.startsWith(QStringLiteral("实物注释")) ? 1 : 2);
        return control(name);
    }
    // Goes through strip(), so the size and page are switched before the plain left click at the
    // given point.
    void pressStrip(const QString& name, QPoint at) { QTest::mouseClick(strip(name), Qt::LeftButton, {}, at); }
    // The colour is kept as an int; tests pass it through colourFromBgr before comparing it with a
    // QColor.
    int colour() { return app->currentColour; }
    // Returned by reference, so a test can set the tool directly without going through the
    // canvas's tool selection.
    QString& tool() { return app->partsBox().currentTool; }
    QString hint() { return window().hintBox()->toPlainText(); }
    // Reads the widget's back image rather than a grab, so the check sees what was drawn into the
    // preview itself.
    QColor previewPixel(const char* name, QPoint at)
    {
        return control<BackImageWidget>(QString::fromUtf8(name))->backImage().pixelColor(at);
    }
    // The arrows are the spinner's child widgets named "up" and "down"; with no point given, QTest
    // clicks the child's centre.
    void clickSpinner(const QString& name, bool up)
    {
        QWidget* spinner = control(name);
        QTest::mouseClick(spinner->findChild<QWidget*>(up ? QStringLiteral("up") : QStringLiteral("down")),
                          Qt::LeftButton);
    }
    // Writes one text into both the small and the large box of a stem, so either size's spinner
    // starts from the same value.
    void setBoxes(const QString& stem, const QString& text)
    {
        for (const QString& s : {QStringLiteral("小"), QStringLiteral("大")})
            control<QLineEdit>(stem + s)->setText(text);
    }
};

// One pressed point on one strip, in the strip widget's own coordinates.
struct StripCase {
    const char* name;
    int x, y;
};

// Lets gtest print a failing case's strip name and point.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name << " at " << c.x << "," << c.y; }

class StripPixelTest : public ColourStripTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripPixelTest, PressTakesThePixelShownUnderThePointer)
{
    const StripCase c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    QWidget* w = strip(name);
    const QPoint at(c.x, c.y);
    // Grabbed before the press, so the expected colour is what the screen showed under the
    // pointer.
    const QColor shown = w->grab().toImage().pixelColor(at);
    pressStrip(name, at);
    EXPECT_EQ(colourFromBgr(colour()), shown);
    const bool large = name.endsWith(QStringLiteral("大"));
    // The same point must also match the strip picture of the matching size, so the pick agrees
    // with the picture as well as the screen.
    EXPECT_EQ(colourFromBgr(colour()), app->pictures().colourStrip(large).pixelColor(at));
}

// Points cover both sizes and all three pages, including the edge point (194, 0). The generator
// names each case stripN by its index.
INSTANTIATE_TEST_SUITE_P(Strips, StripPixelTest,
                         ::testing::Values(StripCase{"实物元件彩条框小", 3, 2}, StripCase{"实物元件彩条框小", 60, 12},
                                           StripCase{"实物注释彩条框小", 129, 23}, StripCase{"实物箭头彩条框小", 40, 5},
                                           StripCase{"实物元件彩条框大", 3, 34}, StripCase{"实物注释彩条框大", 100, 18},
                                           StripCase{"实物箭头彩条框大", 194, 0},
                                           StripCase{"实物箭头彩条框大", 60, 12}),
                         [](const auto& info) { return "strip" + std::to_string(info.index); });

// (60, 12) exists on both pictures, yet the two sizes give different colours, so the pick depends
// on which strip was pressed and not only on the point.
TEST_F(ColourStripTest, SamePointOnTheTwoSizesGivesDifferentColours)
{
    pressStrip(QStringLiteral("实物元件彩条框小"), QPoint(60, 12));
    const int small = colour();
    pressStrip(QStringLiteral("实物元件彩条框大"), QPoint(60, 12));
    EXPECT_NE(colour(), small);
}

TEST_F(ColourStripTest, PointOutsideThePictureKeepsTheColourAndTheTool)
{
    pressStrip(QStringLiteral("实物元件彩条框小"), QPoint(70, 6));
    const int picked = colour();
    // Changing to the wire tool after the first pick means an accepted out-of-range pick would
    // show up as a tool change.
    app->canvas().selectWireTool();
    // The small picture is 130 x 24; the large one's points do not exist on it.
    app->colourStrips().pickColourFromStrip(150, 30);
    app->colourStrips().pickColourFromStrip(-1, 3);
    // (150, 30) past the small picture's right and bottom, and (-1, 3) left of its edge, are both
    // ignored: colour and tool stay as they were.
    EXPECT_EQ(colour(), picked);
    EXPECT_EQ(tool(), kToolWire);
}

TEST_F(ColourStripTest, PagesExplainNotesAndArrowsInBothSizes)
{
    // Both panel sizes must show the same note and arrow usage texts.
    for (const QString& s : {QStringLiteral("小"), QStringLiteral("大")}) {
        EXPECT_EQ(controlText(control(QStringLiteral("注释说明标签") + s)), noteUsageText());
        EXPECT_EQ(controlText(control(QStringLiteral("箭头说明标签") + s)), arrowUsageText());
    }
    EXPECT_TRUE(arrowUsageText().contains(QStringLiteral("点击彩条可预设箭头颜色")));
    EXPECT_TRUE(noteUsageText().contains(QStringLiteral("注释文字颜色可通过点击彩条设置")));
}

struct ToolCase {
    const char* tool;  // "" select, "删除", or a parts-box entry
    const char* expected;  // the tool after the press
    const char* checked;  // the tool radio still checked, "" none
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << "tool '" << c.tool << "'"; }

class StripToolTest : public ColourStripTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(StripToolTest, DrawingToolsKeepTheirToolOthersBecomeTheColourTool)
{
    const ToolCase c = GetParam();
    const QString t = QString::fromUtf8(c.tool);
    // An empty tool goes through the select handler and 删除 through the delete tool. The wire name
    // selects the wire tool, and any other name is taken as a part tool.
    if (t.isEmpty())
        app->canvas().onSelectToolChosen();
    else if (t == QStringLiteral("删除"))
        app->canvas().selectDeleteTool();
    else if (t == kToolWire)
        app->canvas().selectWireTool();
    else
        app->canvas().selectPartTool(t);
    pressStrip(QStringLiteral("实物元件彩条框小"), QPoint(70, 6));
    EXPECT_EQ(tool(), QString::fromUtf8(c.expected));
    for (const char* name : {"实物_选择", "实物_删除", "实物_导线"})
        EXPECT_EQ(control<QRadioButton>(QString::fromUtf8(name))->isChecked(), qstrcmp(name, c.checked) == 0) << name;
    const bool colourTool = tool() == kToolColour;
    // Palette buttons are checked only under the colour tool, where every one must be off; other
    // tools leave them unchecked.
    for (QRadioButton* b : window().paletteButtons())
        if (colourTool) {
            EXPECT_FALSE(b->isChecked()) << b->toolTip().toStdString();
        }
    const QCursor cursor = window().experimentCanvas()->cursor();
    if (colourTool) {
        // The colour tool's cursor is a bitmap with its hot spot at (11, 26).
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), QPoint(11, 26));
    }
    // The wire tool's bar shows the colour, whatever the tool.
    const QColor bar = control(QStringLiteral("实物导线标签"))->grab().toImage().pixelColor(10, 1);
    EXPECT_EQ(bar, colourFromBgr(colour()));
}

// Select, delete and a part kind (电灯) all become 染色 after a press. 导线, 注释 and 箭头 keep their tool,
// and only 导线 leaves its radio checked.
INSTANTIATE_TEST_SUITE_P(Tools, StripToolTest,
                         ::testing::Values(ToolCase{"", "染色", ""}, ToolCase{"删除", "染色", ""},
                                           ToolCase{"电灯", "染色", ""}, ToolCase{"导线", "导线", "实物_导线"},
                                           ToolCase{"注释", "注释", ""}, ToolCase{"箭头", "箭头", ""}),
                         [](const auto& info) { return "tool" + std::to_string(info.index); });

struct HintCase {
    const char* tool;
    const char* hint;  // the start of the hint
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << "tool '" << c.tool << "'"; }

class StripHintTest : public ColourStripTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(StripHintTest, HoverOnThePartPageStripExplainsItForTheTool)
{
    const HintCase c = GetParam();
    for (const char* name : {"实物元件彩条框小", "实物元件彩条框大"}) {
        QWidget* w = strip(QString::fromUtf8(name));
        // Clearing the hint first stops a hint left from an earlier step from passing the check.
        window().setHint(QString());
        // Set after strip(), whose panel and page switch could otherwise disturb the tool.
        tool() = QString::fromUtf8(c.tool);
        QTest::mouseMove(w, QPoint(10, 10));
        QTest::mouseMove(w, QPoint(12, 10));
        EXPECT_TRUE(hint().startsWith(QString::fromUtf8(c.hint))) << name << ": " << hint().toStdString();
    }
}

// Each of the three drawing tools has its own hint; select, 染色 and a part kind share the brush
// usage hint.
INSTANTIATE_TEST_SUITE_P(
    Tools, StripHintTest,
    ::testing::Values(HintCase{"导线", "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。"},
                      HintCase{"注释", "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。"},
                      HintCase{"箭头", "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"},
                      HintCase{"", "颜料刷子用法："}, HintCase{"染色", "颜料刷子用法："},
                      HintCase{"电灯", "颜料刷子用法："}),
    [](const auto& info) { return "hint" + std::to_string(info.index); });

TEST_F(ColourStripTest, NoteBeingTypedTakesTheColourAndKeepsItWhenCommitted)
{
    app->canvas().selectPartTool(kToolNote);
    // With the note tool chosen, a canvas click opens the editor at that point.
    QTest::mouseClick(window().experimentCanvas(), Qt::LeftButton, {}, QPoint(200, 150));
    QTextEdit* editor = app->noteEditor().editor();
    ASSERT_FALSE(editor->isHidden());
    QTest::keyClicks(editor, QStringLiteral("ab"));
    pressStrip(QStringLiteral("实物注释彩条框小"), QPoint(90, 8));
    const QColor picked = colourFromBgr(colour());
    QTextCursor first(editor->document());
    // charFormat reports the character before the cursor, so position 1 reads the 'a' typed before
    // the pick.
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().foreground().color(), picked) << "the text typed before";
    QTest::keyClicks(editor, QStringLiteral("c"));
    QTextCursor last(editor->document());
    // At the end the cursor reads the 'c' typed after the pick.
    last.movePosition(QTextCursor::End);
    EXPECT_EQ(last.charFormat().foreground().color(), picked) << "the text typed after";
    app->noteEditor().commitNoteEdit();
    ASSERT_EQ(doc().annotationList.size(), 1);
    // at1 counts from 1, so index 1 is the only note.
    EXPECT_EQ(doc().annotationList.at1(1).colour, colour());
    EXPECT_EQ(doc().annotationList.at1(1).text, QStringLiteral("abc"));
}

TEST_F(ColourStripTest, PreviewArrowsTakeTheColourAndKeepItThroughLaterSteps)
{
    app->canvas().selectPartTool(kToolArrow);
    pressStrip(QStringLiteral("实物箭头彩条框小"), QPoint(50, 10));
    const QColor picked = colourFromBgr(colour());
    // Both points lie on the drawn arrow in each size's preview.
    EXPECT_EQ(previewPixel("实物箭头画板小", QPoint(20, 16)), picked);
    EXPECT_EQ(previewPixel("实物箭头画板大", QPoint(40, 16)), picked);
    // The type and head steps redraw the previews in the current colour too, not black.
    clickSpinner(QStringLiteral("实物箭类调节器小"), true);
    EXPECT_EQ(previewPixel("实物箭头画板小", QPoint(20, 16)), picked);
    clickSpinner(QStringLiteral("实物箭刃调节器大"), true);
    EXPECT_EQ(previewPixel("实物箭头画板大", QPoint(40, 16)), picked);
}

struct ShaftCase {
    int head;
    const char* shaft;
    const char* spinner;
    bool up;
    int expected;
    int cap;
};

void PrintTo(const ShaftCase& c, std::ostream* os) { *os << "head " << c.head << " shaft " << c.shaft; }

class ShaftSpinnerTest : public ColourStripTest, public ::testing::WithParamInterface<ShaftCase> {};

TEST_P(ShaftSpinnerTest, ShaftStaysBetweenOneAndTheHeadsCap)
{
    const ShaftCase c = GetParam();
    app->settings().arrowHeadLength = c.head;
    // The shaft starts from the boxes' text; the head length set just before fixes the cap.
    setBoxes(QStringLiteral("实物箭柄编辑框"), QString::fromUtf8(c.shaft));
    clickSpinner(QString::fromUtf8(c.spinner), c.up);
    EXPECT_EQ(app->settings().arrowShaftWidth, c.expected);
    for (const char* box : {"实物箭柄编辑框小", "实物箭柄编辑框大"})
        EXPECT_EQ(control<QLineEdit>(QString::fromUtf8(box))->text(), QString::number(c.expected)) << box;
    // The width is also stored as decimal text under SWJBC.
    EXPECT_EQ(store_->read(QStringLiteral("SWJBC")), QString::number(c.expected));
    EXPECT_EQ(hint(), QStringLiteral("当前箭刃长对应的箭柄粗上限值为%1。").arg(c.cap));
    EXPECT_EQ(arrowShaftCap(c.head), c.cap);
}

// With head 15 the cap is 4: "4" up stays 4, "3" up gives 4, "1" down stays 1, and "abc" or ""
// give 1. Heads 10 and 11 cap at 2, so "3" up on 11 is clamped to 2. Head 30 caps at 12: "11" up
// gives 12 and "12" down gives 11.
INSTANTIATE_TEST_SUITE_P(Steps, ShaftSpinnerTest,
                         ::testing::Values(ShaftCase{15, "4", "实物箭粗调节器小", true, 4, 4},
                                           ShaftCase{15, "3", "实物箭粗调节器大", true, 4, 4},
                                           ShaftCase{15, "1", "实物箭粗调节器小", false, 1, 4},
                                           ShaftCase{15, "abc", "实物箭粗调节器大", true, 1, 4},
                                           ShaftCase{15, "", "实物箭粗调节器小", false, 1, 4},
                                           ShaftCase{10, "2", "实物箭粗调节器小", true, 2, 2},
                                           ShaftCase{11, "3", "实物箭粗调节器大", true, 2, 2},
                                           ShaftCase{30, "11", "实物箭粗调节器小", true, 12, 12},
                                           ShaftCase{30, "12", "实物箭粗调节器大", false, 11, 12}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ColourStripTest, ShaftStepClearsThePreviewBeforeDrawingIt)
{
    setBoxes(QStringLiteral("实物箭柄编辑框"), QStringLiteral("4"));
    app->settings().arrowShaftWidth = 4;
    // Box, setting and preview all start at a 4 px shaft.
    window().redrawArrowPreviews();
    // A 4 px shaft covers row 18; a 3 px one does not.
    ASSERT_NE(previewPixel("实物箭头画板小", QPoint(20, 18)), QColor(Qt::white));
    clickSpinner(QStringLiteral("实物箭粗调节器小"), false);
    EXPECT_EQ(app->settings().arrowShaftWidth, 3);
    // Row 18 is white again after the step, so the old wider shaft was cleared before the 3 px one
    // was drawn.
    EXPECT_EQ(previewPixel("实物箭头画板小", QPoint(20, 18)), QColor(Qt::white));
}

TEST_F(ColourStripTest, HeadAndTypeSpinnersWriteTheirSettings)
{
    setBoxes(QStringLiteral("实物箭刃编辑框"), QStringLiteral("15"));
    setBoxes(QStringLiteral("实物箭柄编辑框"), QStringLiteral("4"));
    // Head 15 steps down to 14 and is stored under SWJRC. The shaft of 4 stays within that head's
    // cap, so the large box still shows 4.
    clickSpinner(QStringLiteral("实物箭刃调节器小"), false);
    EXPECT_EQ(app->settings().arrowHeadLength, 14);
    EXPECT_EQ(store_->read(QStringLiteral("SWJRC")), QStringLiteral("14"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("实物箭柄编辑框大"))->text(), QStringLiteral("4"));
    clickSpinner(QStringLiteral("实物箭刃调节器大"), false);
    // Two more steps bring the head to 12. Its cap is 3, so the shaft drops from 4 to 3, and the
    // boxes and the hint follow.
    clickSpinner(QStringLiteral("实物箭刃调节器大"), false);
    EXPECT_EQ(app->settings().arrowHeadLength, 12);
    EXPECT_EQ(app->settings().arrowShaftWidth, 3);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("实物箭柄编辑框小"))->text(), QStringLiteral("3"));
    EXPECT_EQ(hint(), QStringLiteral("当前箭刃长对应的箭柄粗上限值为3。"));

    const int type = app->settings().arrowType;
    clickSpinner(QStringLiteral("实物箭类调节器小"), false);
    // The type flips between 0 and 1, so a down step from 0 gives 1 and from 1 gives 0. It is
    // stored under SWJLX.
    EXPECT_EQ(app->settings().arrowType, 1 - type);
    EXPECT_EQ(store_->read(QStringLiteral("SWJLX")), QString::number(1 - type));
}

}  // namespace
}  // namespace qm::test
