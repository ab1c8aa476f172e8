#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QFile>
#include <climits>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "model/document_text.h"
#include "model/edit_limits.h"
#include "model/field_ranges.h"
#include "board/board_symbols.h"
#include "board/board_window.h"
#include "model/files.h"
#include "board/junctions.h"
#include "model/components.h"
#include "board/shape_codes.h"
#include "model/undo.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "render/pictures.h"
#include "platform/settings_store.h"
#include "tests/support/quiet_board_host.h"
#include "tests/board/board_fixture.h"

namespace qm {
namespace {

TEST_F(BoardWindowTest, ReadsItsSettingsAtEveryOpeningAndReleasesTheDrawingAtClosing)
{
    store.write(QStringLiteral("XSPBS"), QStringLiteral("Z"));
    store.write(QStringLiteral("XSSHM"), QString());
    store.write(QStringLiteral("SHJRC"), QStringLiteral("20"));
    BoardWindow& w = open();
    EXPECT_EQ(w.display().boardShowSliderMark, 1);
    EXPECT_EQ(w.display().boardShowNames, 0);
    EXPECT_EQ(w.display().boardShowPolarity, 1);  // missing: its default "Z"
    EXPECT_EQ(child<QLineEdit>("手绘箭刃编辑框")->text(), QStringLiteral("20"));
    EXPECT_EQ(child<QLineEdit>("手绘箭柄编辑框")->text(), QStringLiteral("3"));
    EXPECT_EQ(w.boardTool, QStringLiteral("电源"));
    EXPECT_EQ(child<QWidget>("前绘画板")->geometry(), QRect(84, 68, 621, 502));
    // 502 px of canvas give room for 14 of the 15 categories: the page label shows.
    EXPECT_EQ(w.boardCategoryButtons.size(), 14);
    EXPECT_TRUE(child<QLabel>("手绘上下标签")->isVisible());

    placeResistor(5, 5);
    ASSERT_EQ(board.boardParts.size(), 1);
    close();
    EXPECT_TRUE(board.boardParts.isEmpty());
    EXPECT_TRUE(board.boardUndoStack.isEmpty());
    EXPECT_EQ(board.boardKindCounter(4), 0);

    store.write(QStringLiteral("XSPBS"), QString());
    BoardWindow& again = open();
    EXPECT_EQ(again.display().boardShowSliderMark, 0);
    EXPECT_EQ(again.boardTool, QStringLiteral("电源"));
}

// The category buttons show pictures, not the category texts: the category's symbol in dark lines
// beside its name, pressed in while that category is the tool.
TEST_F(BoardWindowTest, CategoryButtonsShowTheirSymbolsAndStayDownWhileChosen)
{
    BoardWindow& w = open();
    ASSERT_EQ(w.boardCategoryPictures.size(), 15);
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_NE(w.boardCategoryPictures.at(i), w.boardCategoryPictures.at(j)) << i << " " << j;
    auto shown = [](QRadioButton* b) { return b->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    auto symbolInk = [](const QImage& img) {
        int n = 0;
        for (int y = 2; y < 22; ++y)
            for (int x = 2; x < 32; ++x)
                n += qGray(img.pixel(x, y)) < 64 ? 1 : 0;
        return n;
    };
    auto iconOf = [](QRadioButton* b) {
        return b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto picture = [&w](int i) { return w.boardCategoryPictures.at(i).convertToFormat(QImage::Format_RGB32); };

    QRadioButton* source = w.boardCategoryButtons.at(0);
    QRadioButton* sw = w.boardCategoryButtons.at(1);
    for (QRadioButton* b : {source, sw}) {
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_GT(symbolInk(shown(b)), 15);
    }
    EXPECT_EQ(iconOf(sw), picture(1));
    EXPECT_NE(iconOf(source), picture(0));  // the tool at opening: pressed in
    const QImage switchUp = shown(sw);

    QTest::mouseClick(sw, Qt::LeftButton);
    EXPECT_EQ(w.boardTool, QStringLiteral("开关"));
    EXPECT_NE(shown(sw), switchUp);
    EXPECT_EQ(iconOf(source), picture(0));

    // Paged: the same buttons show the later categories' pictures.
    QTest::mousePress(child<QLabel>("手绘上下标签"), Qt::LeftButton);
    EXPECT_NE(iconOf(source), picture(0));  // now 开关, still the tool
    EXPECT_EQ(iconOf(w.boardCategoryButtons.last()), picture(14));
    EXPECT_EQ(w.boardCategoryButtons.last()->accessibleName(), QStringLiteral("箭头"));
}

// At the designed size the page label shows whole, clear of the buttons and the hint box; the
// line under the wire tool shows the wire colour from the opening on.
TEST_F(BoardWindowTest, ThePageLabelAndTheWireColourLineShowWhole)
{
    BoardWindow& w = open();
    auto* page = child<QLabel>("手绘上下标签");
    ASSERT_TRUE(page->isVisible());
    const QRect r = page->geometry();
    EXPECT_TRUE(w.rect().contains(r));
    EXPECT_FALSE(r.intersects(child<QWidget>("手绘提示超级编辑框")->geometry()));
    for (QRadioButton* b : w.boardCategoryButtons)
        EXPECT_FALSE(r.intersects(b->geometry())) << b->accessibleName().toStdString();

    auto* line = child<QLabel>("手绘导线标签");
    auto lineColour = [line] { return bgrFromColour(line->grab().toImage().pixelColor(15, 1)); };
    EXPECT_EQ(lineColour(), 0);
    QTest::mousePress(child<QLabel>("手绘元件彩条框"), Qt::LeftButton, {}, {100, 12});
    EXPECT_EQ(lineColour(), w.boardColour);
    EXPECT_NE(w.boardColour, 0);
}

TEST_F(BoardWindowTest, PagingThePartsBoxShowsTheLastCategoriesOnTheSameButtons)
{
    BoardWindow& w = open();
    QTest::mousePress(child<QLabel>("手绘上下标签"), Qt::LeftButton);
    EXPECT_EQ(w.boardCategoryScroll, 1);
    QTest::mouseClick(w.boardCategoryButtons.first(), Qt::LeftButton);
    EXPECT_EQ(w.boardTool, QStringLiteral("开关"));  // not 电源, the first page's first
    QTest::mousePress(child<QLabel>("手绘上下标签"), Qt::LeftButton);
    EXPECT_EQ(w.boardCategoryScroll, 0);
}

TEST_F(BoardWindowTest, PlacesASymbolFromThePartsBoxCentredOnThePressedNode)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    ASSERT_EQ(board.boardParts.size(), 1);
    const Component& r = board.boardParts.at1(1);
    EXPECT_EQ(r.kind, QStringLiteral("电阻"));
    EXPECT_EQ(QPoint(r.x, r.y), QPoint(4, 4));
    EXPECT_EQ(board.boardSelectedPart, 1);
    EXPECT_EQ(w.boardTool, QStringLiteral("电阻"));  // the tool stays for the next one
    EXPECT_EQ(board.boardUndoStack.size(), 1);
    // The symbol's picture now covers its block.
    bool drawn = false;
    for (int dx = -25; dx <= 25 && !drawn; ++dx)
        drawn = pixel(px(5, 5) + QPoint(dx, 0)) == 0;
    EXPECT_TRUE(drawn);

    // A press on the symbol selects it instead of placing a second one.
    press(5, 5);
    EXPECT_EQ(board.boardParts.size(), 1);
    EXPECT_TRUE(w.boardTool.isEmpty());
}

TEST_F(BoardWindowTest, ASecondPowerSourceIsRefusedUntilTheFirstIsDeleted)
{
    BoardWindow& w = open();
    press(5, 5);  // the tool at opening is 电源
    ASSERT_EQ(board.boardParts.size(), 1);
    QTest::mouseClick(categoryButton(QStringLiteral("电源")), Qt::LeftButton);
    press(11, 5);
    EXPECT_EQ(board.boardParts.size(), 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral("手绘电路图目前只支持一个电源。")});
    EXPECT_TRUE(w.boardTool.isEmpty());

    QTest::mouseClick(child<QRadioButton>("手绘_删除"), Qt::LeftButton);
    press(5, 5);
    EXPECT_TRUE(board.boardParts.isEmpty());
    EXPECT_TRUE(board.boardUndoStack.isEmpty());  // nothing left to undo to
    QTest::mouseClick(categoryButton(QStringLiteral("电源")), Qt::LeftButton);
    press(11, 5);
    ASSERT_EQ(board.boardParts.size(), 1);
    EXPECT_EQ(board.boardParts.at1(1).id.right(1), QStringLiteral("1"));
}

// A counter one short of the end of int (a drawing whose last part was numbered there): the next
// parts take the last number there is and the counter stays at it instead of wrapping.
TEST_F(BoardWindowTest, APartCounterStopsAtTheEndOfIntInsteadOfWrapping)
{
    open();
    const int slot = kindInfo(kind::Resistor)->boardSlot;
    board.boardKindCounter(slot) = INT_MAX - 1;
    placeResistor(5, 5);
    placeResistor(11, 5);
    ASSERT_EQ(board.boardParts.size(), 2);
    EXPECT_EQ(board.boardKindCounter(slot), INT_MAX);
    for (const Component& c : board.boardParts)
        EXPECT_TRUE(c.id.endsWith(QString::number(INT_MAX))) << c.id.toStdString();
}

// Two resistors joined by a wire, and a second wire from the middle of the first: three wire
// ends meet there and the junction shows its dot; undo takes the second wire away again.
TEST_F(BoardWindowTest, DrawsWiresOnGridPointsWithAJunctionDotWhereThreeMeet)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    placeResistor(11, 5);
    ASSERT_FALSE(w.boardTerminalAtNode({6, 5}).isEmpty());
    ASSERT_FALSE(w.boardTerminalAtNode({10, 5}).isEmpty());

    QTest::mouseClick(child<QRadioButton>("手绘_导线"), Qt::LeftButton);
    ASSERT_EQ(w.boardTool, QStringLiteral("导线"));
    press(6, 5);
    EXPECT_EQ(w.gesture().boardWireDrawing, 1);
    press(10, 5);
    EXPECT_EQ(w.gesture().boardWireDrawing, 0);
    ASSERT_EQ(board.boardWires.size(), 1);
    EXPECT_EQ(board.boardWires.at1(1).points, (QList<QPoint>{{6, 5}, {10, 5}}));

    press(8, 5);
    // A diagonal press snaps onto the vertical axis (the larger distance).
    QTest::mouseClick(w.frontCanvas(), Qt::LeftButton, {}, px(9, 9));
    QTest::mouseClick(w.frontCanvas(), Qt::RightButton, {}, px(9, 9));
    ASSERT_EQ(board.boardWires.size(), 3);  // the first wire was split at (8, 5)
    EXPECT_EQ(board.boardPendingWire.points, QList<QPoint>{});
    const Wire& branch = board.boardWires.last();
    EXPECT_EQ(branch.points, (QList<QPoint>{{8, 5}, {8, 9}}));

    int dots = 0;
    for (const JunctionNode& j : board.boardJunctions)
        if (j.point == QPoint(8, 5))
            dots += j.dot;
    EXPECT_EQ(dots, 1);
    EXPECT_EQ(pixel(px(8, 5) + QPoint(-1, -2)), 0);  // the dot is wider than the wires

    QTest::mouseClick(child<QPushButton>("手绘后退按钮"), Qt::LeftButton);
    EXPECT_EQ(board.boardWires.size(), 1);
    EXPECT_EQ(board.boardParts.size(), 2);
    for (const JunctionNode& j : board.boardJunctions)
        EXPECT_EQ(j.dot, 0);
    EXPECT_EQ(pixel(px(8, 5) + QPoint(-1, -2)), 0xFFFFFF);
}

TEST_F(BoardWindowTest, ARightPressAbandonsAWireThatHasOnlyItsStart)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    QTest::mouseClick(child<QRadioButton>("手绘_导线"), Qt::LeftButton);
    press(6, 5);
    press(6, 5, Qt::RightButton);
    EXPECT_TRUE(board.boardWires.isEmpty());
    EXPECT_EQ(w.gesture().boardWireDrawing, 0);
    for (const JunctionNode& j : board.boardJunctions)
        EXPECT_FALSE(j.startingWires.contains(1));
    press(6, 5, Qt::RightButton);  // not drawing: back to the select tool
    EXPECT_TRUE(w.boardTool.isEmpty());
}

TEST_F(BoardWindowTest, AQuickRightDoubleClickActsAsTwoRightPresses)
{
    // Qt makes the second press a double-click event; it must still abandon, then leave the tool.
    BoardWindow& w = open();
    placeResistor(5, 5);
    QTest::mouseClick(child<QRadioButton>("手绘_导线"), Qt::LeftButton);
    press(6, 5);
    // A real double click: press, release, then the double-click event in place of the second press.
    press(6, 5, Qt::RightButton);
    QTest::mouseDClick(w.frontCanvas(), Qt::RightButton, {}, px(6, 5));
    EXPECT_TRUE(board.boardWires.isEmpty());
    EXPECT_EQ(w.gesture().boardWireDrawing, 0);
    EXPECT_TRUE(w.boardTool.isEmpty());
}

TEST_F(BoardWindowTest, DraggingASymbolDropsItOnTheNodeUnderThePointer)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    QTest::mouseClick(child<QRadioButton>("手绘_选择"), Qt::LeftButton);
    const int stack = int(board.boardUndoStack.size());
    QWidget* canvas = w.frontCanvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, px(5, 5));
    QTest::mouseMove(canvas, px(7, 6));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, px(7, 6) + QPoint(4, 0));
    EXPECT_EQ(QPoint(board.boardParts.at1(1).x, board.boardParts.at1(1).y), QPoint(6, 5));
    EXPECT_EQ(int(board.boardUndoStack.size()), stack + 1);
}

TEST_F(BoardWindowTest, APanOfOneAndAHalfCellsMovesTheDrawingByTwo)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    QTest::mouseClick(child<QRadioButton>("手绘_选择"), Qt::LeftButton);
    QWidget* canvas = w.frontCanvas();
    const QPoint from = px(15, 12);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, from + QPoint(45, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(45, 14));
    EXPECT_EQ(QPoint(board.boardParts.at1(1).x, board.boardParts.at1(1).y), QPoint(6, 4));
}

TEST_F(BoardWindowTest, SavesAndReopensADrawing)
{
    open();
    placeResistor(5, 5);
    QTest::mouseClick(child<QRadioButton>("手绘_导线"), Qt::LeftButton);
    press(6, 5);
    press(9, 5);
    press(9, 8, Qt::RightButton);
    ASSERT_EQ(board.boardWires.size(), 1);
    const BoardDocument saved = board;
    QTest::mouseClick(child<QPushButton>("手绘保存按钮"), Qt::LeftButton);
    close();
    ASSERT_TRUE(board.boardParts.isEmpty());

    BoardWindow& w = open();
    QTest::mouseClick(child<QPushButton>("手绘打开按钮"), Qt::LeftButton);
    EXPECT_EQ(board.boardParts, saved.boardParts);
    EXPECT_EQ(board.boardWires, saved.boardWires);
    EXPECT_EQ(board.boardJunctions, saved.boardJunctions);
    EXPECT_TRUE(w.boardTool.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

// A file that does not read is refused with its reason; the drawing, its picture, its history and
// the tool stay as they were.
TEST_F(BoardWindowTest, AnUnreadableDrawingIsRefusedAndTheBoardKeepsItsOwn)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    QTest::mouseClick(child<QPushButton>("手绘保存按钮"), Qt::LeftButton);  // saved: opening asks nothing
    ASSERT_TRUE(messages.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a drawing");
    file.close();
    const BoardDocument before = board;
    const QImage shown = w.frontCanvas()->backImage();
    const QString tool = w.boardTool;

    QTest::mouseClick(child<QPushButton>("手绘打开按钮"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(),
              QStringLiteral("无法打开“%1”：文件已损坏，或不是用当前密码保存的实验或手绘文件。").arg(path));
    EXPECT_EQ(board.boardParts, before.boardParts);
    EXPECT_EQ(board.boardWires, before.boardWires);
    EXPECT_EQ(board.boardUndoStack.size(), before.boardUndoStack.size());
    EXPECT_EQ(w.frontCanvas()->backImage(), shown);
    EXPECT_EQ(w.boardTool, tool);
}

TEST_F(BoardWindowTest, WithoutThePassPhraseSettingDrawingsTakeTheProgramsOwn)
{
    open(false);
    placeResistor(5, 5);
    QTest::mouseClick(child<QPushButton>("手绘保存按钮"), Qt::LeftButton);
    ASSERT_TRUE(messages.isEmpty());
    BoardDocument reread;
    EXPECT_TRUE(loadBoardFile(path, reread, defaultPassPhrase()));
    EXPECT_EQ(reread.boardParts, board.boardParts);
}

TEST_F(BoardWindowTest, ASizeEventCorrectsTheHeightFirstAndTheWidthAtTheNext)
{
    BoardWindow& w = open();
    w.resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(840, 648));
    EXPECT_EQ(w.frontCanvas()->size(), QSize(840 - 229, 648 - 153));

    // A canvas of 520 px and more holds all 15 categories: the page label goes, the scroll resets.
    QTest::mousePress(child<QLabel>("手绘上下标签"), Qt::LeftButton);
    ASSERT_EQ(w.boardCategoryScroll, 2);  // 495 px: 13 buttons
    w.resize(850, 520 + 153);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.boardCategoryButtons.size(), 15);
    EXPECT_FALSE(child<QLabel>("手绘上下标签")->isVisible());
    EXPECT_EQ(w.boardCategoryScroll, 0);
    EXPECT_EQ(w.boardCategoryButtons.last()->accessibleName(), QStringLiteral("箭头"));
}

TEST_F(BoardWindowTest, AColourBarPressKeepsTheWireToolButTurnsTheSelectToolIntoTheBrush)
{
    BoardWindow& w = open();
    auto* bar = child<QLabel>("手绘元件彩条框");
    QTest::mouseClick(child<QRadioButton>("手绘_导线"), Qt::LeftButton);
    QTest::mousePress(bar, Qt::LeftButton, {}, {100, 12});
    EXPECT_EQ(w.boardTool, QStringLiteral("导线"));
    const int picked = w.boardColour;
    EXPECT_NE(picked, 0);

    QTest::mouseClick(child<QRadioButton>("手绘_选择"), Qt::LeftButton);
    const QString hint = child<QWidget>("手绘提示超级编辑框")->property("plainText").toString();
    QTest::mousePress(bar, Qt::LeftButton, {}, {10, 12});
    EXPECT_EQ(w.boardTool, QStringLiteral("染色"));
    EXPECT_NE(w.boardColour, picked);
    EXPECT_FALSE(child<QRadioButton>("手绘_选择")->isChecked());
    EXPECT_EQ(child<QWidget>("手绘提示超级编辑框")->property("plainText").toString(), hint);
}

TEST_F(BoardWindowTest, ADoubleClickClosesASwitchWithoutAnUndoStep)
{
    BoardWindow& w = open();
    QTest::mouseClick(categoryButton(QStringLiteral("开关")), Qt::LeftButton);
    press(5, 5);
    ASSERT_EQ(board.boardParts.size(), 1);
    const int code = board.boardParts.at1(1).picture;
    ASSERT_TRUE(code == 5 || code == 7);
    QTest::mouseClick(child<QRadioButton>("手绘_选择"), Qt::LeftButton);
    const int stack = int(board.boardUndoStack.size());
    QTest::mouseDClick(w.frontCanvas(), Qt::LeftButton, {}, px(5, 5));
    EXPECT_EQ(board.boardParts.at1(1).picture, code + 1);
    EXPECT_EQ(board.boardParts.at1(1).state, stateOfShapeCode(code + 1));
    EXPECT_EQ(int(board.boardUndoStack.size()), stack);
}

TEST_F(BoardWindowTest, FlippingTheSelectedBatteryMovesItsTerminalsAndNothingSelectedChangesNothing)
{
    BoardWindow& w = open();
    press(5, 5);  // a power source, selected
    const int code = board.boardParts.at1(1).picture;
    const QString leftBefore = w.boardTerminalAtNode({4, 5});
    ASSERT_FALSE(leftBefore.isEmpty());
    const int stack = int(board.boardUndoStack.size());
    QTest::mousePress(child<QLabel>("左右翻标签"), Qt::LeftButton);
    EXPECT_EQ(board.boardParts.at1(1).picture, shapeCodeFlippedLeftRight(code));
    EXPECT_NE(w.boardTerminalAtNode({4, 5}), leftBefore);
    EXPECT_EQ(w.boardTerminalAtNode({6, 5}), leftBefore);
    EXPECT_EQ(int(board.boardUndoStack.size()), stack + 1);
    EXPECT_TRUE(w.boardTool.isEmpty());

    board.boardSelectedPart = 0;
    QTest::mousePress(child<QLabel>("顺时针标签"), Qt::LeftButton);
    EXPECT_EQ(board.boardParts.at1(1).picture, shapeCodeFlippedLeftRight(code));
    EXPECT_EQ(int(board.boardUndoStack.size()), stack + 1);
}

TEST_F(BoardWindowTest, ADeleteToolDoubleClickOnEmptySpaceClearsWiresButKeepsSymbols)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    QTest::mouseClick(child<QRadioButton>("手绘_导线"), Qt::LeftButton);
    press(6, 5);
    press(9, 5);
    press(9, 5, Qt::RightButton);
    ASSERT_EQ(board.boardWires.size(), 1);
    QTest::mouseClick(child<QRadioButton>("手绘_删除"), Qt::LeftButton);
    QTest::mouseDClick(w.frontCanvas(), Qt::LeftButton, {}, px(15, 12));
    EXPECT_TRUE(board.boardWires.isEmpty());
    EXPECT_TRUE(board.boardJunctions.isEmpty());
    EXPECT_EQ(board.boardParts.size(), 1);
}

// 后退 goes back one change at a time and no further than the drawing the board began with: the
// empty board of a new drawing, the drawing as opened from its file, or the oldest step the history
// kept once it let older ones go. 保存 then writes what the board shows over the file.
TEST_F(BoardWindowTest, BackStopsAtTheDrawingTheBoardBeganWithOrTheOldestKeptStep)
{
    enum class Begin { New, Opened, ShortHistory };
    const struct {
        const char* name;
        Begin begin;
        int placed;  // resistors placed after the beginning, one step each
    } rows[] = {{"new drawing", Begin::New, 1},
                {"opened", Begin::Opened, 0},
                {"opened, then edited", Begin::Opened, 3},
                {"history let steps go", Begin::ShortHistory, 12}};
    for (const auto& row : rows) {
        board = BoardDocument();
        if (row.begin == Begin::ShortHistory)
            board.boardUndoStack = UndoHistory(3000);
        open();
        if (row.begin == Begin::Opened) {
            BoardDocument file;
            Component c;
            for (const QString& k : {kind::PowerSource, kind::Lamp}) {
                initComponent(k, file.boardParts, kBoardMode, 1, 3 + 4 * int(file.boardParts.size()), 14, c);
                file.boardParts.append(c);
                file.boardKindCounter(kindInfo(k)->boardSlot) = 1;
            }
            ASSERT_TRUE(saveBoardFile(path, file, host.passPhraseText)) << row.name;
            QTest::mouseClick(child<QPushButton>("手绘打开按钮"), Qt::LeftButton);
            ASSERT_EQ(board.boardParts.size(), 2) << row.name;
        }
        QStringList states{boardDocumentText(board)};
        for (int i = 0; i < row.placed; ++i) {
            placeResistor(3 + 3 * (i % 6), 4 + 4 * (i / 6));
            states << boardDocumentText(board);
        }
        ASSERT_EQ(board.boardParts.size(), (row.begin == Begin::Opened ? 2 : 0) + row.placed) << row.name;
        const qsizetype kept = board.boardUndoStack.size();
        QString floor = states.first();  // the empty board, or the opened drawing
        if (row.begin == Begin::ShortHistory) {
            ASSERT_LT(kept, states.size() - 1) << row.name;  // steps were let go
            ASSERT_GE(kept, 2) << row.name;
            floor = states.at(states.size() - kept);
        }

        auto* back = child<QPushButton>("手绘后退按钮");
        for (int i = 0; i < row.placed + 2; ++i) {
            QTest::mouseClick(back, Qt::LeftButton);
            if (i < kept - 1) {
                EXPECT_EQ(boardDocumentText(board), states.at(states.size() - 2 - i)) << row.name << " step " << i;
            }
        }
        EXPECT_EQ(boardDocumentText(board), floor) << row.name;
        EXPECT_EQ(board.boardUndoStack.isEmpty(), row.begin == Begin::New) << row.name;
        EXPECT_TRUE(messages.isEmpty()) << row.name;

        QTest::mouseClick(child<QPushButton>("手绘保存按钮"), Qt::LeftButton);
        BoardDocument reread;
        ASSERT_TRUE(loadBoardFile(path, reread, host.passPhraseText)) << row.name;
        EXPECT_EQ(boardDocumentText(reread), floor) << row.name;
        delete window.data();
    }
}

TEST_F(BoardWindowTest, DisplayMenuItemsStoreTheirSettingsAndDefaultsHideOnlyTheSliderMark)
{
    BoardWindow& w = open();
    auto item = [&](const char* name) { return w.findChild<QAction*>(QString::fromUtf8(name)); };
    ASSERT_TRUE(item("隐藏元件名"));
    EXPECT_TRUE(item("显示元件名")->isChecked());
    item("隐藏元件名")->trigger();
    EXPECT_EQ(w.display().boardShowNames, 0);
    EXPECT_EQ(store.read(QStringLiteral("XSSHM"), QStringLiteral("unset")), QString());
    EXPECT_TRUE(item("隐藏元件名")->isChecked());
    EXPECT_FALSE(item("显示元件名")->isChecked());
    item("显示标识P")->trigger();
    EXPECT_EQ(store.read(QStringLiteral("XSPBS")), QStringLiteral("Z"));

    w.restoreBoardDefaults();
    EXPECT_EQ(store.read(QStringLiteral("XSSHM")), QStringLiteral("Z"));
    EXPECT_EQ(store.read(QStringLiteral("XSPBS"), QStringLiteral("unset")), QString());
    EXPECT_EQ(w.display().boardShowSliderMark, 0);
    EXPECT_TRUE(item("隐藏标识P")->isChecked());
    EXPECT_TRUE(item("显示元件名")->isChecked());
}

TEST_F(BoardWindowTest, DoubleClickingTheGridIconHidesTheDashedGrid)
{
    BoardWindow& w = open();
    EXPECT_EQ(w.grid().boardGridShown, 1);
    QTest::mouseDClick(child<QLabel>("手绘问对框"), Qt::LeftButton);
    EXPECT_EQ(w.grid().boardGridShown, 0);
}

TEST_F(BoardWindowTest, ANoteTypedOnTheCanvasIsStoredWhenCommittedAndBlankOnesAreNot)
{
    BoardWindow& w = open();
    auto* editor = child<QTextEdit>("手绘注释编辑框");
    QTest::mouseClick(categoryButton(QStringLiteral("注释")), Qt::LeftButton);
    ASSERT_EQ(w.boardTool, QStringLiteral("注释"));
    press(5, 5);
    ASSERT_TRUE(editor->isVisible());
    const int narrow = editor->width();
    QTest::keyClicks(editor, QStringLiteral("U = 3 V"));
    EXPECT_GT(editor->width(), narrow);  // the editor grows with its text
    const int stack = int(board.boardUndoStack.size());
    press(5, 5, Qt::RightButton);  // commits, the tool stays
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(board.boardAnnotations.size(), 1);
    EXPECT_EQ(board.boardAnnotations.at1(1).text, QStringLiteral("U = 3 V"));
    EXPECT_EQ(int(board.boardUndoStack.size()), stack + 1);
    EXPECT_EQ(w.boardTool, QStringLiteral("注释"));

    press(9, 9);
    QTest::keyClicks(editor, QStringLiteral("   "));
    QTest::mousePress(child<QTextEdit>("手绘提示超级编辑框")->viewport(), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(board.boardAnnotations.size(), 1);
    EXPECT_EQ(int(board.boardUndoStack.size()), stack + 1);
    EXPECT_TRUE(editor->toPlainText().isEmpty());
}

TEST_F(BoardWindowTest, ArrowSpinnersKeepTheShaftUnderHalfTheHeadAndStoreAtOnce)
{
    BoardWindow& w = open();
    auto* head = child<QLineEdit>("手绘箭刃编辑框");
    auto* shaft = child<QLineEdit>("手绘箭柄编辑框");
    shaft->setText(QStringLiteral("4"));
    w.setBoardArrowShaft(0);
    EXPECT_EQ(values.boardArrowShaft, 4);  // head 15: at most 4
    head->setText(QStringLiteral("11"));
    w.setBoardArrowHead(-1);
    EXPECT_EQ(values.boardArrowHead, 10);
    EXPECT_EQ(shaft->text(), QStringLiteral("2"));
    EXPECT_EQ(values.boardArrowShaft, 2);
    EXPECT_EQ(store.read(QStringLiteral("SHJRC")), QStringLiteral("10"));
    w.setBoardArrowHead(-1);
    EXPECT_EQ(values.boardArrowHead, 10);
    shaft->setText(QStringLiteral("1"));
    w.setBoardArrowShaft(-1);
    EXPECT_EQ(shaft->text(), QStringLiteral("1"));
    EXPECT_EQ(store.read(QStringLiteral("SHJBC")), QStringLiteral("1"));
    w.setBoardArrowType(1);
    EXPECT_EQ(values.boardArrowType, 1);
    w.setBoardArrowType(1);
    EXPECT_EQ(values.boardArrowType, 0);
    w.setBoardArrowType(-1);
    EXPECT_EQ(values.boardArrowType, 1);
    EXPECT_EQ(store.read(QStringLiteral("SHJLX")), QStringLiteral("1"));
}

// The boxes take no typing, and whatever they hold a step lands inside the spinners' range.
TEST_F(BoardWindowTest, ArrowBoxesHoldOnlyWhatTheSpinnersMake)
{
    BoardWindow& w = open();
    auto* head = child<QLineEdit>("手绘箭刃编辑框");
    auto* shaft = child<QLineEdit>("手绘箭柄编辑框");
    for (QLineEdit* box : {head, shaft}) {
        const QString before = box->text();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("99999999999"));
        EXPECT_EQ(box->text(), before);
    }
    head->setText(QStringLiteral("2147483647"));
    w.setBoardArrowHead(1);
    EXPECT_EQ(values.boardArrowHead, 30);
    EXPECT_EQ(head->text(), QStringLiteral("30"));
    shaft->setText(QStringLiteral("2147483647"));
    w.setBoardArrowShaft(1);
    EXPECT_EQ(values.boardArrowShaft, 12);
    shaft->setText(QStringLiteral("-2147483648"));
    w.setBoardArrowShaft(-1);
    EXPECT_EQ(values.boardArrowShaft, 1);
}

TEST_F(BoardWindowTest, AnArrowDrawnWithTheArrowToolTakesTheArrowSettings)
{
    BoardWindow& w = open();
    values.boardArrowHead = 20;
    QTest::mousePress(child<QLabel>("手绘上下标签"), Qt::LeftButton);  // 箭头 is on the last page
    QTest::mouseClick(categoryButton(QStringLiteral("箭头")), Qt::LeftButton);
    ASSERT_EQ(w.boardTool, QStringLiteral("箭头"));
    QWidget* canvas = w.frontCanvas();
    QTest::mousePress(canvas, Qt::LeftButton, {}, {200, 200});
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, {201, 200});
    EXPECT_TRUE(board.boardArrows.isEmpty());  // under 2 px: no arrow
    QTest::mousePress(canvas, Qt::LeftButton, {}, {200, 200});
    QTest::mouseMove(canvas, {260, 230});
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, {260, 230});
    ASSERT_EQ(board.boardArrows.size(), 1);
    const Arrow& a = board.boardArrows.at1(1);
    EXPECT_EQ(QPoint(a.dx, a.dy), QPoint(60, 30));
    EXPECT_EQ(a.headLength, 20);
    EXPECT_EQ(w.boardArrowAt(230, 215), 1);
}

// Writing a drawing where it cannot be written says so (the file services report nothing by
// themselves) instead of passing over it as if the drawing were saved.
TEST_F(BoardWindowTest, AFailedSaveIsReported)
{
    open();
    placeResistor(5, 5);
    path = dir.filePath(QStringLiteral("no such folder/图.aip"));
    QTest::mouseClick(child<QPushButton>("手绘保存按钮"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(
        QStringLiteral("手绘文件保存失败：文件夹“%1”已不存在。").arg(dir.filePath(QStringLiteral("no such folder")))))
        << messages.first().toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(board.boardParts.size(), 1);
}

TEST_F(BoardWindowTest, ALargerFontWhileTypingGrowsTheEditorAndTheNoteKeepsTheFont)
{
    open();
    auto* editor = child<QTextEdit>("手绘注释编辑框");
    QTest::mouseClick(categoryButton(QStringLiteral("注释")), Qt::LeftButton);
    press(5, 5);
    QTest::keyClicks(editor, QStringLiteral("I = 0.5 A"));
    const QSize small = editor->size();
    QTest::mousePress(child<QLabel>("粗体标签"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("粗体标签")->text(), QStringLiteral("是"));
    QTest::mousePress(child<QLabel>("手绘字体大小标签"), Qt::LeftButton);
    auto* sizes = child<QListWidget>("手绘字体大小列表框");
    ASSERT_TRUE(sizes->isVisible());
    QListWidgetItem* item = sizes->findItems(QStringLiteral("24"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(item);
    QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {}, sizes->visualItemRect(item).center());
    EXPECT_FALSE(sizes->isVisible());
    EXPECT_EQ(child<QLabel>("手绘字体大小标签")->text(), QStringLiteral("24"));
    EXPECT_GT(editor->width(), small.width());
    EXPECT_GT(editor->height(), small.height());
    EXPECT_EQ(editor->textCursor().position(), editor->toPlainText().size());  // caret at the end

    press(5, 5, Qt::RightButton);
    ASSERT_EQ(board.boardAnnotations.size(), 1);
    EXPECT_EQ(board.boardAnnotations.at1(1).font.size, 24);
    EXPECT_EQ(board.boardAnnotations.at1(1).font.bold, 1);
}

TEST_F(BoardWindowTest, TheArrowPreviewAndTheColourBarHintFollowTheToolAndTheColour)
{
    BoardWindow& w = open();
    QTest::mousePress(child<QLabel>("手绘上下标签"), Qt::LeftButton);
    QTest::mouseClick(categoryButton(QStringLiteral("箭头")), Qt::LeftButton);
    auto* preview = w.findChild<BackImageWidget*>(QStringLiteral("手绘箭头画板"));
    ASSERT_TRUE(preview);
    auto shaftColour = [&] { return bgrFromColour(preview->backImage().pixelColor(10, 16)); };
    EXPECT_EQ(shaftColour(), 0);
    auto* bar = child<QLabel>("手绘箭头彩条框");
    QTest::mousePress(bar, Qt::LeftButton, {}, {100, 12});
    EXPECT_EQ(w.boardTool, QStringLiteral("箭头"));
    EXPECT_EQ(shaftColour(), w.boardColour);

    QTest::mouseMove(child<QLabel>("手绘元件彩条框"), {20, 10});
    EXPECT_EQ(child<QTextEdit>("手绘提示超级编辑框")->toPlainText(),
              QStringLiteral("当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"));
}

// The font lists take the keyboard: arrows move, Enter chooses; and a list that loses the focus
// closes, so it never stays open over the toggles below it.
TEST_F(BoardWindowTest, FontListsChooseWithTheKeyboardAndCloseWhenTheyLoseTheFocus)
{
    BoardWindow& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(categoryButton(QStringLiteral("注释")), Qt::LeftButton);
    auto* sizeLabel = child<QLabel>("手绘字体大小标签");
    auto* sizes = child<QListWidget>("手绘字体大小列表框");
    auto* names = child<QListWidget>("手绘字体名列表框");

    QTest::mousePress(sizeLabel, Qt::LeftButton);
    ASSERT_TRUE(sizes->isVisible());
    EXPECT_TRUE(sizes->hasFocus());
    EXPECT_EQ(sizes->currentItem()->text(), sizeLabel->text());  // the keys start at the size shown
    QTest::keyClick(sizes, Qt::Key_Down);
    QTest::keyClick(sizes, Qt::Key_Down);
    QTest::keyClick(sizes, Qt::Key_Return);
    EXPECT_FALSE(sizes->isVisible());
    EXPECT_EQ(sizeLabel->text(), QStringLiteral("11"));  // 9, then 10, 11
    press(5, 5);
    QTest::keyClicks(child<QTextEdit>("手绘注释编辑框"), QStringLiteral("U"));
    press(5, 5, Qt::RightButton);
    ASSERT_EQ(board.boardAnnotations.size(), 1);
    EXPECT_EQ(board.boardAnnotations.at1(1).font.size, 11);

    // Opening the size list takes the focus from the open name list, which closes.
    QTest::mousePress(child<QLabel>("手绘字体名下拉标签"), Qt::LeftButton);
    ASSERT_TRUE(names->isVisible());
    QTest::mousePress(child<QLabel>("手绘字大小下拉标签"), Qt::LeftButton);
    EXPECT_FALSE(names->isVisible());
    EXPECT_TRUE(sizes->isVisible());
    // A press on the canvas takes the focus too; the size shown stays.
    press(8, 8);
    EXPECT_FALSE(sizes->isVisible());
    EXPECT_EQ(sizeLabel->text(), QStringLiteral("11"));
    // The bold toggle is reachable again and answers.
    QTest::mousePress(child<QLabel>("粗体标签"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("粗体标签")->text(), QStringLiteral("是"));
}

// A colour picked while a note is typed shows in the editor at once, on what is typed already
// and on what follows, and the stored note takes it.
TEST_F(BoardWindowTest, AColourPickedWhileTypingRecoloursTheNoteInTheEditor)
{
    BoardWindow& w = open();
    auto* editor = child<QTextEdit>("手绘注释编辑框");
    QTest::mouseClick(categoryButton(QStringLiteral("注释")), Qt::LeftButton);
    press(5, 5);
    QTest::keyClicks(editor, QStringLiteral("ab"));
    QTest::mousePress(child<QLabel>("手绘注释彩条框"), Qt::LeftButton, {}, {20, 12});
    const int picked = w.boardColour;
    ASSERT_NE(picked, 0);
    EXPECT_EQ(w.boardTool, QStringLiteral("注释"));
    QTest::keyClicks(editor, QStringLiteral("c"));
    ASSERT_EQ(editor->toPlainText(), QStringLiteral("abc"));
    for (int at : {1, 2, 3}) {
        QTextCursor c(editor->document());
        c.setPosition(at);
        EXPECT_EQ(bgrFromColour(c.charFormat().foreground().color()), picked) << at;
    }
    press(5, 5, Qt::RightButton);
    ASSERT_EQ(board.boardAnnotations.size(), 1);
    EXPECT_EQ(board.boardAnnotations.at1(1).colour, picked);
}

// The narrow settings tab set shows its three tabs whole; a click on "箭头" opens that page.
TEST_F(BoardWindowTest, AllThreeSettingsTabsShowWithoutScrollArrows)
{
    open();
    auto* tabs = child<QTabWidget>("手绘选择夹");
    QTabBar* bar = tabs->tabBar();
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(2), QStringLiteral("箭头"));
    const QRect shown = bar->rect().intersected(QRect(QPoint(0, 0), tabs->size()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown.contains(bar->tabRect(i))) << i;
        EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + 8) << i;
    }
    for (QToolButton* arrow : bar->findChildren<QToolButton*>())
        EXPECT_FALSE(arrow->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(tabs->currentIndex(), 2);
}

// ------------------------------------------------------------ the main gestures, end to end

// The brush recolours the first of arrow, note and wire under the press, never a symbol, and a
// press on nothing changes nothing; each recolouring is one undo step and shows at once.
TEST_F(BoardGestureTest, TheBrushRecoloursTheArrowNoteOrWireUnderThePressButNoSymbol)
{
    BoardWindow& w = openWithWire();
    drawArrow(px(5, 9), px(8, 9));
    writeNote(5, 12, QStringLiteral("I = 0.2 A"));
    ASSERT_EQ(board.boardArrows.size(), 1);
    ASSERT_EQ(board.boardAnnotations.size(), 1);
    const int before = board.boardWires.at1(1).colour;
    QTest::mousePress(child<QLabel>("手绘元件彩条框"), Qt::LeftButton, {}, {100, 12});
    ASSERT_EQ(w.boardTool, QStringLiteral("染色"));
    const int brush = w.boardColour;
    ASSERT_NE(brush, before);

    struct Row {
        const char* what;
        QPoint at;
        bool arrow, note, wire;  // in the brush's colour after the press
        bool undoStep;
    };
    const Row rows[] = {
        {"a symbol", px(5, 5) + QPoint(0, 8), false, false, false, false},
        {"empty canvas", px(15, 12), false, false, false, false},
        {"the wire, 6 px off its node", px(8, 5) + QPoint(6, -6), false, false, true, true},
        {"the arrow's middle", px(6, 9) + QPoint(15, 2), true, false, true, true},
        {"the note", noteMiddle(1), true, true, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const int stack = snapshots();
        const QList<Component> parts = board.boardParts;
        clickAt(r.at);
        EXPECT_EQ(board.boardArrows.at1(1).colour == brush, r.arrow);
        EXPECT_EQ(board.boardAnnotations.at1(1).colour == brush, r.note);
        EXPECT_EQ(board.boardWires.at1(1).colour == brush, r.wire);
        EXPECT_EQ(board.boardParts, parts);
        EXPECT_EQ(snapshots(), stack + (r.undoStep ? 1 : 0));
    }
    EXPECT_EQ(pixel(px(8, 5)), brush);  // the wire as drawn
    EXPECT_EQ(pixel(px(7, 9)), brush);  // the arrow's shaft
    EXPECT_EQ(w.boardTool, QStringLiteral("染色"));
}

// While a wire is drawn, a press off the anchor's row and column is brought onto the axis of the
// larger distance (a tie goes across); a press within 15 px of a node counts for it, the row's
// window leaving out its lower edge, and one past the outer nodes' reach does nothing; a second
// press on the anchor does nothing at all.
TEST_F(BoardGestureTest, WirePressesSnapToTheAnchorsAxisAndASecondPressOnTheAnchorDoesNothing)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    chooseTool("手绘_导线");
    press(6, 5);
    ASSERT_EQ(w.gesture().boardWireDrawing, 1);
    const int number = board.boardPendingWire.number;
    struct Row {
        QPoint at;  // canvas pixel pressed
        QPoint node;  // the bend it makes
        bool misses = false;  // off the grid's reach: no bend
    };
    const int right = w.grid().boardGridColumns, bottom = w.grid().boardGridRows;
    const Row rows[] = {
        {px(9, 7), {9, 5}},  // 3 across, 2 down: across
        {px(11, 9), {9, 9}},  // 2 across, 4 down: down
        {px(12, 12), {12, 9}},  // 3 and 3: across
        {px(12, 11) + QPoint(15, -3), {12, 11}},  // 15 px right of column 12 still counts for it
        {px(12, 6) + QPoint(2, 15), {12, 7}},  // 15 px below row 6 is row 7
        // The outer nodes reach 15 px out, but for the bottom row's 14.
        {px(0, 7) + QPoint(-16, 1), {}, true},
        {px(0, 7) + QPoint(-15, 1), {0, 7}},
        {px(0, 0) + QPoint(2, -16), {}, true},
        {px(0, 0) + QPoint(2, -15), {0, 0}},
        {px(right, 0) + QPoint(16, 2), {}, true},
        {px(right, 0) + QPoint(15, 2), {right, 0}},
        {px(right, bottom) + QPoint(-2, 15), {}, true},
        {px(right, bottom) + QPoint(-2, 14), {right, bottom}},
    };
    QList<QPoint> points{{6, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(r.at.x()).arg(r.at.y()).toStdString());
        clickAt(r.at);
        if (r.misses) {
            EXPECT_EQ(board.boardPendingWire.points, points);
            EXPECT_EQ(w.gesture().boardWireAnchor, points.last());
            continue;
        }
        points << r.node;
        EXPECT_EQ(board.boardPendingWire.points, points);
        EXPECT_EQ(w.gesture().boardWireAnchor, r.node);
        // The segment just made is drawn in the wire's colour, halfway along.
        const QPoint from = points[points.size() - 2];
        const QPoint mid = (px(from.x(), from.y()) + px(r.node.x(), r.node.y())) / 2;
        EXPECT_EQ(pixel(mid), board.boardPendingWire.colour);
    }

    const QList<JunctionNode> junctions = board.boardJunctions;
    const int stack = snapshots();
    const QPoint anchor = points.last();
    clickAt(px(anchor.x(), anchor.y()) + QPoint(3, 3));
    EXPECT_EQ(board.boardPendingWire.points, points);
    EXPECT_EQ(w.gesture().boardWireDrawing, 1);
    EXPECT_EQ(board.boardJunctions, junctions);
    EXPECT_EQ(snapshots(), stack);
    EXPECT_TRUE(board.boardWires.isEmpty());

    press(anchor.x(), anchor.y(), Qt::RightButton);  // stored with a free end
    ASSERT_EQ(board.boardWires.size(), 1);
    EXPECT_EQ(board.boardWires.at1(1).number, number);
    EXPECT_EQ(board.boardWires.at1(1).points, points);
}

// A delete press near a grid node that a wire passes deletes that wire, even where the point
// also lies in a symbol's box; the junctions forget it, the symbols stay, the drawing shows it.
TEST_F(BoardGestureTest, ADeletePressOnAWireNodeDeletesTheWireBeforeTheSymbolAroundIt)
{
    openWithWire();
    ASSERT_EQ(board.boardWires.size(), 1);
    const int number = board.boardWires.at1(1).number;
    ASSERT_TRUE(junctionsName(number));
    const QPoint inSymbolNearNode = px(6, 5) + QPoint(-4, 2);  // resistor 1's box ends 3 px short of (6, 5)
    ASSERT_EQ(window->boardPartAt(inSymbolNearNode.x(), inSymbolNearNode.y(), 0), 1);
    ASSERT_EQ(pixel(px(8, 5)), 0);
    chooseTool("手绘_删除");
    const int stack = snapshots();
    clickAt(inSymbolNearNode);
    EXPECT_TRUE(board.boardWires.isEmpty());
    EXPECT_FALSE(junctionsName(number));
    EXPECT_EQ(board.boardParts.size(), 2);
    EXPECT_EQ(window->gesture().boardDeletedOnPress, 1);
    EXPECT_EQ(snapshots(), stack + 1);
    EXPECT_NE(pixel(px(8, 5)), 0);

    // Nothing but symbols left: the next press deletes the symbol under it.
    clickAt(px(5, 5));
    ASSERT_EQ(board.boardParts.size(), 1);
    EXPECT_EQ(board.boardParts.at1(1).id, QStringLiteral("电阻2"));
    // The last item gone, the undo stack goes with it.
    clickAt(px(11, 5));
    EXPECT_TRUE(board.boardParts.isEmpty());
    EXPECT_EQ(snapshots(), 0);
}

// The rubber band runs on the shown canvas from the anchor to the pointer, snapped to the
// anchor's row or column like a press, in the wire's colour, and is gone at the next move.
TEST_F(BoardGestureTest, ThePendingWiresRubberBandFollowsThePointerAlongTheAnchorsAxis)
{
    BoardWindow& w = open();
    placeResistor(5, 5);
    chooseTool("手绘_导线");
    QTest::mousePress(child<QLabel>("手绘元件彩条框"), Qt::LeftButton, {}, {100, 12});  // keeps the wire tool
    const int colour = w.boardColour;
    ASSERT_NE(colour, 0);
    press(6, 5);
    const QPoint a = px(6, 5);
    struct Row {
        QPoint pointer;  // from the anchor
        QPoint bandEnd;  // where the band ends, from the anchor
    };
    const Row rows[] = {{{70, 20}, {70, 0}}, {{-20, 80}, {0, 80}}, {{50, -50}, {50, 0}}, {{0, -60}, {0, -60}}};
    QPoint previousEnd;
    for (const Row& r : rows) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(r.pointer.x()).arg(r.pointer.y()).toStdString());
        QTest::mouseMove(w.frontCanvas(), a + r.pointer);
        EXPECT_EQ(pixel(a + r.bandEnd * 3 / 4), colour);
        EXPECT_EQ(pixel(a + r.bandEnd / 4), colour);
        if (r.pointer != r.bandEnd) {
            EXPECT_NE(pixel(a + r.pointer - r.pointer / 8), colour);  // not toward the pointer itself
        }
        if (!previousEnd.isNull()) {
            EXPECT_NE(pixel(a + previousEnd * 3 / 4), colour);  // the last band is gone
        }
        previousEnd = r.bandEnd;
    }
    EXPECT_EQ(board.boardPendingWire.points, QList<QPoint>{QPoint(6, 5)});  // moves add nothing
}

// A select-tool drag moves an arrow or a note by exactly the pointer's travel (no grid), draws it
// at the drag position meanwhile, and is one undo step; a drag back to the start is none.
TEST_F(BoardGestureTest, ArrowsAndNotesAreDraggedByThePointersTravel)
{
    BoardWindow& w = open();
    drawArrow(px(3, 3), px(6, 3));
    writeNote(3, 12, QStringLiteral("N"));
    chooseTool("手绘_选择");
    struct Row {
        const char* what;
        std::function<QPoint()> grip;
        std::function<QPoint()> place;  // the item's stored start
    };
    const Row rows[] = {
        {"arrow", [&] { return px(4, 3) + QPoint(5, 1); },
         [&] { return QPoint(board.boardArrows.at1(1).x, board.boardArrows.at1(1).y); }},
        {"note", [&] { return noteMiddle(1); },
         [&] { return QPoint(board.boardAnnotations.at1(1).x, board.boardAnnotations.at1(1).y); }},
    };
    const QPoint travel(47, 23);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QPoint start = r.place();
        const QPoint grip = r.grip();
        const int stack = snapshots();
        QWidget* canvas = w.frontCanvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, grip);
        QTest::mouseMove(canvas, grip + travel);
        EXPECT_EQ(r.place(), start);  // stored at the release only
        EXPECT_EQ(w.gesture().boardDragPosition, origin() + start + travel);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip + travel);
        EXPECT_EQ(r.place(), start + travel);
        EXPECT_EQ(snapshots(), stack + 1);
        EXPECT_EQ(w.gesture().boardArrowDragging + w.gesture().boardNoteDragging, 0);
        EXPECT_TRUE(board.boardParts.isEmpty());  // no pan, nothing else moved

        QTest::mousePress(canvas, Qt::LeftButton, {}, grip + travel);
        QTest::mouseMove(canvas, grip + travel * 2);
        QTest::mouseMove(canvas, grip + travel);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, grip + travel);
        EXPECT_EQ(r.place(), start + travel);
        EXPECT_EQ(snapshots(), stack + 1);
    }
    // Drawn where they were dropped: the arrow's shaft and the note's ink.
    EXPECT_EQ(pixel(px(4, 3) + travel), board.boardArrows.at1(1).colour);
    EXPECT_NE(pixel(px(4, 3)), board.boardArrows.at1(1).colour);
    const Annotation& n = board.boardAnnotations.at1(1);
    bool inked = false;
    for (int y = 0; y < n.height; ++y)
        for (int x = 0; x < n.width; ++x)
            inked = inked || pixel(origin() + QPoint(n.x + x, n.y + y)) == n.colour;
    EXPECT_TRUE(inked);
}

// A symbol dropped onto another replaces it: the other leaves the drawing and its junctions, the
// dropped one is centred on the release node and stays selected; the power source so replaced
// frees its one-only place.
TEST_F(BoardGestureTest, ASymbolDroppedOntoAnotherReplacesIt)
{
    struct Row {
        const char* target;
        QString targetId;
    };
    const Row rows[] = {{"resistor", QStringLiteral("电阻1")}, {"power source", QStringLiteral("电源1")}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.target);
        BoardWindow& w = open();
        if (r.targetId == QStringLiteral("电源1"))
            press(5, 5);  // the tool a new board starts with
        else
            placeResistor(5, 5);
        placeResistor(11, 9);
        const QString dropped = board.boardParts.last().id;
        // A wire from the target's right terminal, stored with a free end.
        chooseTool("手绘_导线");
        press(6, 5);
        press(8, 5);
        press(8, 5, Qt::RightButton);
        ASSERT_EQ(board.boardWires.size(), 1);
        chooseTool("手绘_选择");
        const int stack = snapshots();

        drag(px(11, 9) + QPoint(3, 8), px(5, 5) + QPoint(6, -4));
        ASSERT_EQ(board.boardParts.size(), 1);
        EXPECT_EQ(board.boardParts.at1(1).id, dropped);
        EXPECT_EQ(QPoint(board.boardParts.at1(1).x, board.boardParts.at1(1).y), QPoint(4, 4));
        EXPECT_EQ(board.boardSelectedPart, 1);
        EXPECT_EQ(snapshots(), stack + 1);
        for (const JunctionNode& j : board.boardJunctions)
            for (const QString& t : j.terminals)
                EXPECT_FALSE(t.startsWith(r.targetId)) << t.toStdString();
        // The dropped resistor's own right terminal now meets the wire's end at (6, 5).
        EXPECT_TRUE(w.boardTerminalAtNode({6, 5}).startsWith(dropped));

        if (r.targetId == QStringLiteral("电源1")) {
            chooseCategory(kind::PowerSource);
            press(15, 12);
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(board.boardParts.size(), 2);
            EXPECT_EQ(board.boardParts.at1(2).id, QStringLiteral("电源1"));
        }
        delete window.data();
        board = BoardDocument();
    }
}

// The select tool's double click on a double-throw switch: from the middle the blade throws to
// the clicked half, thrown it goes back on its own half or across on the other, the halves
// split 30 px from the symbol's left (or top) node with the line itself counting left (or up).
// No undo step; the symbol is redrawn in its new shape.
TEST_F(BoardGestureTest, DoubleClicksThrowTheDoubleThrowSwitchToTheClickedHalf)
{
    BoardWindow& w = open();
    w.setBoardDisplaySetting(QStringLiteral("XSSHM"), false);  // no name over the blade
    chooseCategory(kind::DoubleThrow);
    press(5, 5);
    chooseTool("手绘_选择");
    ASSERT_EQ(board.boardParts.at1(1).picture, 9);
    const QPoint corner = px(4, 4);  // the symbol's top-left node
    struct Row {
        QPoint at;  // from the corner
        int code;  // after the double click
        int state;
    };
    const auto run = [&](std::initializer_list<Row> rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(QStringLiteral("%1,%2 -> %3").arg(r.at.x()).arg(r.at.y()).arg(r.code).toStdString());
            const int stack = snapshots();
            const int before = board.boardParts.at1(1).picture;
            QTest::mouseDClick(w.frontCanvas(), Qt::LeftButton, {}, corner + r.at);
            EXPECT_EQ(board.boardParts.at1(1).picture, r.code);
            EXPECT_EQ(board.boardParts.at1(1).state, r.state);
            EXPECT_EQ(board.boardParts.at1(1).state, stateOfShapeCode(r.code));
            EXPECT_EQ(snapshots(), stack);
            // The canvas shows the new shape in place of the old: the symbol is drawn at its
            // top-left node plus (1, 1), and only the leads at the nodes lie outside it.
            const QImage shape = boardSymbolImage(r.code), old = boardSymbolImage(before);
            int missing = 0, left = 0;
            for (int y = 0; y < shape.height(); ++y)
                for (int x = 0; x < shape.width(); ++x) {
                    const bool ink = qGray(shape.pixel(x, y)) < 128, wasInk = qGray(old.pixel(x, y)) < 128;
                    const bool black = pixel(corner + QPoint(x + 1, y + 1)) == 0;
                    missing += ink && !black;
                    left += wasInk && !ink && black;
                }
            EXPECT_EQ(missing, 0);
            EXPECT_EQ(left, 0);
        }
    };
    // Common lead at the top (9 middle, 10 left, 11 right): the halves are left and right.
    run({{{31, 45}, 11, stateOfShapeCode(11)},
         {{12, 20}, 10, stateOfShapeCode(10)},  // across
         {{30, 45}, 9, stateOfShapeCode(9)},  // on the line: the left half, its own: back
         {{30, 10}, 10, stateOfShapeCode(10)},
         {{50, 30}, 11, stateOfShapeCode(11)},
         {{45, 50}, 9, stateOfShapeCode(9)}});
    // Turned a quarter clockwise (common lead on the right: 18 middle): the halves are upper and
    // lower, the line counting up.
    QTest::mousePress(child<QLabel>("顺时针标签"), Qt::LeftButton);
    ASSERT_EQ(board.boardParts.at1(1).picture, shapeCodeTurnedClockwise(9));
    const int middle = board.boardParts.at1(1).picture;
    ASSERT_TRUE(middle == 15 || middle == 18) << middle;
    run({{{20, 31}, middle + 2, stateOfShapeCode(middle + 2)},
         {{20, 30}, middle + 1, stateOfShapeCode(middle + 1)},
         {{40, 10}, middle, stateOfShapeCode(middle)}});
}

// A rheostat's double click drops the lead of the end that is not wired when exactly one end is
// (the slider counts for neither); with both ends wired or neither nothing changes. A second
// double click restores the plain rheostat and links its restored end to the wire found there.
TEST_F(BoardGestureTest, DoubleClicksOnARheostatDropAndRestoreItsUnwiredLead)
{
    struct Row {
        const char* wired;
        bool left, right;
        int code;  // after the double click
    };
    const Row rows[] = {{"left end", true, false, 51},
                        {"right end", false, true, 52},
                        {"both", true, true, 29},
                        {"neither", false, false, 29}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wired);
        BoardWindow& w = open();
        chooseCategory(kind::Rheostat);
        press(5, 5);
        ASSERT_EQ(board.boardParts.at1(1).picture, 29);
        chooseTool("手绘_导线");
        const auto wireFrom = [&](QPoint node, QPoint to) {
            press(node.x(), node.y());
            press(to.x(), to.y());
            press(to.x(), to.y(), Qt::RightButton);
        };
        if (r.left)
            wireFrom({4, 5}, {2, 5});
        if (r.right)
            wireFrom({6, 5}, {8, 5});
        chooseTool("手绘_选择");
        const QPoint leftLead = px(4, 5) + QPoint(4, 0), rightLead = px(6, 5) - QPoint(4, 0);
        ASSERT_EQ(pixel(leftLead), 0);
        ASSERT_EQ(pixel(rightLead), 0);
        const int stack = snapshots();
        QTest::mouseDClick(w.frontCanvas(), Qt::LeftButton, {}, px(5, 5) + QPoint(0, 10));
        EXPECT_EQ(board.boardParts.at1(1).picture, r.code);
        EXPECT_EQ(board.boardParts.at1(1).state, stateOfShapeCode(r.code));
        EXPECT_EQ(snapshots(), stack);
        EXPECT_EQ(pixel(leftLead) == 0, r.code != 52);  // a variant keeps the wired end's lead only
        EXPECT_EQ(pixel(rightLead) == 0, r.code != 51);
        if (r.code != 29) {
            // A wire laid meanwhile from a resistor to the dropped end's node ends there free;
            // the restoring double click links it to the end's terminal.
            const bool rightDropped = r.code == 51;
            const QPoint end = rightDropped ? QPoint(6, 5) : QPoint(4, 5);
            const QString terminal =
                board.boardParts.at1(1).id + (rightDropped ? QStringLiteral("右∨") : QStringLiteral("左∧"));
            placeResistor(rightDropped ? 9 : 1, 5);
            chooseTool("手绘_导线");
            press(rightDropped ? 8 : 2, 5);
            press(end.x(), end.y());
            press(end.x(), end.y(), Qt::RightButton);
            const int wire = board.boardWires.last().number;
            chooseTool("手绘_选择");
            QTest::mouseDClick(w.frontCanvas(), Qt::LeftButton, {}, px(5, 5) + QPoint(0, 10));
            EXPECT_EQ(board.boardParts.at1(1).picture, 29);
            EXPECT_EQ(pixel(leftLead), 0);
            EXPECT_EQ(pixel(rightLead), 0);
            bool linked = false;
            for (const JunctionNode& j : board.boardJunctions)
                linked = linked || (j.point == end && j.terminals.contains(terminal) && j.endingWires.contains(wire));
            EXPECT_TRUE(linked);
        }
        delete window.data();
        board = BoardDocument();
    }
}

// The board's note stops at the longest a file keeps, as the experiment's does.
TEST_F(BoardGestureTest, ANoteStopsAtTheLongestAFileKeeps)
{
    open();
    chooseCategory(QStringLiteral("注释"));
    press(5, 5);
    auto* editor = child<QTextEdit>("手绘注释编辑框");
    const QString line(98, QLatin1Char('x'));
    editor->setPlainText(QStringList(1000, line).join(QLatin1Char('\n')));  // 99,998 as saved
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("d"));
    press(5, 5, Qt::RightButton);
    ASSERT_EQ(board.boardAnnotations.size(), 1);
    EXPECT_EQ(board.boardAnnotations.at1(1).text.size(), limit::noteLength);
    EXPECT_TRUE(board.boardAnnotations.at1(1).text.endsWith(QStringLiteral("xab")));
    BoardDocument reread;
    EXPECT_TRUE(parseDocument(boardDocumentText(board), reread));
}

// ---- At the reader's limits ----

// A drawing as a file would bring it: `n` resistors, the first centred on node (5, 5) and the
// rest out of the way, the counter at the last number.
void boardResistors(BoardDocument& d, int n, int firstSerial = 1)
{
    Component c;
    initComponent(kind::Resistor, d.boardParts, kBoardMode, firstSerial, 4, 4, c);
    for (int i = 0; i < n; ++i) {
        c.id = QStringLiteral("电阻%1").arg(firstSerial + i);
        c.label = QStringLiteral("R%1").arg(firstSerial + i);
        d.boardParts.append(c);
        c.x = c.y = 60;
    }
    int& counter = d.boardKindCounter(kindInfo(kind::Resistor)->boardSlot);
    counter = std::max(counter, firstSerial + n - 1);
}

// Notes far off the grid that take the drawing's texts to within `shortBy` characters of what a
// file keeps (the font's name counts with each note's text).
void boardTextShortBy(BoardDocument& d, qsizetype shortBy)
{
    const auto left = [&] { return limit::allText - shortBy - limitUsage(d).text; };
    while (left() > 2)
        d.boardAnnotations.append(Annotation{
            .x = 9000, .y = 9000, .text = QString(std::min(left() - 2, limit::noteLength), QLatin1Char('a'))});
}

// A wire far off the grid's shown part.
Wire farWire(int number, int points)
{
    Wire w{.number = number};
    w.points.reserve(points);
    for (int i = 0; i < points; ++i)
        w.points.append(QPoint(100 + number, 100 + i));
    return w;
}

// A straight wire between two nodes.
Wire straightWire(int number, QPoint from, QPoint to) { return Wire{.number = number, .points = {from, to}}; }

// Far wires numbered from `first` up to the wire limit, the counter at the last.
void farWiresUpToTheLimit(BoardDocument& d, int first)
{
    for (int i = first; i <= limit::wires; ++i)
        d.boardWires.append(farWire(i, 2));
    d.boardHighestWireNumber = limit::wires;
}

// The resistor centred on (5, 5) with a wire from its right terminal down to (6, 9).
void wiredResistor(BoardDocument& d)
{
    boardResistors(d, 1);
    d.boardWires.append(straightWire(1, {6, 5}, {6, 9}));
    d.boardJunctions.append(JunctionNode{
        .point = QPoint(6, 5), .startingWires = {1}, .terminals = {sideTerminalNames(d.boardParts.at1(1)).right}});
    d.boardHighestWireNumber = 1;
}

class BoardLimitsTest : public BoardGestureTest {
protected:
    // The drawing as if just opened: the history holds it alone, as its floor.
    void openFilled(const std::function<void(BoardDocument&)>& fill)
    {
        board = BoardDocument();
        fill(board);
        open();
        startBoardHistory(board);
    }
    bool reopens() const
    {
        BoardDocument reread;
        return parseDocument(boardDocumentText(board), reread);
    }
};

TEST_F(BoardLimitsTest, AnEditPastALimitIsRefusedWithAMessageNamingIt)
{
    using Doc = BoardDocument;
    struct Row {
        const char* name;
        QString named;  // what the message must name
        std::function<void(Doc&)> fill;  // the drawing at the limit
        std::function<void()> edit;
    };
    const auto placeResistorAt11 = [this] { placeResistor(11, 5); };
    const auto wireTo = [this](QPoint end) {
        return [this, end] {
            chooseTool("手绘_导线");
            press(6, 5);
            press(end.x(), end.y());
            press(end.x(), end.y(), Qt::RightButton);
        };
    };
    const auto startWire = wireTo({6, 9});
    const auto selectAt55 = [this] {
        chooseTool("手绘_选择");
        press(5, 5);
    };
    const QList<Row> rows = {
        {"parts", QStringLiteral("5000"), [](Doc& d) { boardResistors(d, limit::parts); }, placeResistorAt11},
        {"part number", QStringLiteral("1000000"), [](Doc& d) { boardResistors(d, 1, limit::serial); },
         placeResistorAt11},
        {"wires", QStringLiteral("10000"),
         [](Doc& d) {
             boardResistors(d, 1);
             for (int i = 1; i <= limit::wires; ++i)
                 d.boardWires.append(farWire(i, 2));
             d.boardHighestWireNumber = limit::wires;
         },
         startWire},
        {"junctions", QStringLiteral("20000"),
         [](Doc& d) {
             boardResistors(d, 1);
             for (int i = 0; i < limit::junctions; ++i)
                 d.boardJunctions.append(JunctionNode{.point = QPoint(100 + i, 99)});
         },
         startWire},
        {"wire number", QStringLiteral("1000000000"),
         [](Doc& d) {
             boardResistors(d, 1);
             d.boardWires.append(farWire(1, 2));
             d.boardWires.last().number = field::wireNumber.high;
             d.boardHighestWireNumber = field::wireNumber.high;
         },
         startWire},
        {"points of all wires", QStringLiteral("200000"),
         [](Doc& d) {
             boardResistors(d, 1);
             for (int i = 1; i <= limit::allWirePoints / limit::wirePoints; ++i)
                 d.boardWires.append(farWire(i, limit::wirePoints));
             d.boardHighestWireNumber = limit::allWirePoints / limit::wirePoints;
         },
         startWire},
        {"notes", QStringLiteral("1000"),
         [](Doc& d) {
             for (int i = 0; i < limit::notes; ++i)
                 d.boardAnnotations.append(Annotation{.x = 9000, .y = 9000, .text = QStringLiteral("注")});
         },
         [this] { writeNote(5, 12, QStringLiteral("I = 0.2 A")); }},
        // A resistor brings 7 characters (电阻1, R1, 电阻), the note 11 with its font's name.
        {"a symbol placed at all text", QStringLiteral("100 万字"), [](Doc& d) { boardTextShortBy(d, 3); },
         placeResistorAt11},
        {"a note written at all text", QStringLiteral("100 万字"), [](Doc& d) { boardTextShortBy(d, 3); },
         [this] { writeNote(5, 12, QStringLiteral("I = 0.2 A")); }},
        {"arrows", QStringLiteral("1000"),
         [](Doc& d) {
             for (int i = 0; i < limit::arrows; ++i)
                 d.boardArrows.append(Arrow{.x = 9000, .y = 9000, .dx = 10});
         },
         [this] { drawArrow(px(5, 9), px(8, 9)); }},
        // Symbols link where they land: a terminal on a wire's middle cuts it in two, a terminal
        // on a junction joins it, a lead on a wire makes a junction.
        {"a symbol placed across a wire", QStringLiteral("10000"),
         [](Doc& d) {
             boardResistors(d, 1);
             d.boardWires.append(straightWire(1, {8, 5}, {14, 5}));
             farWiresUpToTheLimit(d, 2);
         },
         placeResistorAt11},
        {"a wire ended on another's middle", QStringLiteral("10000"),
         [](Doc& d) {
             boardResistors(d, 1);
             d.boardWires.append(straightWire(1, {8, 3}, {8, 12}));
             farWiresUpToTheLimit(d, 3);  // the new wire is the last the limit allows
         },
         wireTo({8, 5})},
        {"a wire's second point", QStringLiteral("200000"),
         [](Doc& d) {
             boardResistors(d, 1);
             const int full = limit::allWirePoints / limit::wirePoints - 1;
             for (int i = 1; i <= full; ++i)
                 d.boardWires.append(farWire(i, limit::wirePoints));
             // The first press takes three: the wire's point, its end and the terminal at the junction.
             d.boardWires.append(farWire(full + 1, limit::wirePoints - 3));
             d.boardHighestWireNumber = full + 1;
         },
         startWire},
        {"a symbol dragged across a wire", QStringLiteral("10000"),
         [](Doc& d) {
             wiredResistor(d);
             d.boardWires.append(straightWire(2, {8, 12}, {14, 12}));
             farWiresUpToTheLimit(d, 3);
         },
         [&] {
             selectAt55();
             drag(px(5, 5), px(11, 12));
         }},
        {"a symbol turned onto a full junction", QStringLiteral("1000"),
         [](Doc& d) {
             boardResistors(d, 1);
             d.boardWires.append(straightWire(1, {5, 4}, {5, 1}));
             JunctionNode full{.point = QPoint(5, 4), .dot = 1, .startingWires = {1}};
             for (int i = 1; i <= limit::junctionEnds; ++i)
                 full.terminals.append(QStringLiteral("电阻%1+").arg(100 + i));
             d.boardJunctions.append(full);
             d.boardHighestWireNumber = 1;
         },
         [&] {
             selectAt55();
             QTest::mousePress(child<QLabel>("顺时针标签"), Qt::LeftButton);
         }},
        {"a rheostat's lead given back on a wire", QStringLiteral("20000"),
         [](Doc& d) {
             Component r;
             initComponent(kind::Rheostat, d.boardParts, kBoardMode, 1, 4, 4, r);
             r.picture = 51;  // the right lead dropped
             r.state = stateOfShapeCode(51);
             d.boardParts.append(r);
             d.boardKindCounter(kindInfo(kind::Rheostat)->boardSlot) = 1;
             d.boardWires.append(straightWire(1, {6, 2}, {6, 8}));
             d.boardHighestWireNumber = 1;
             // Junctions as the editors leave them, each of two entries.
             for (int i = 0; i < limit::junctions; ++i)
                 d.boardJunctions.append(JunctionNode{
                     .point = QPoint(100 + i, 99),
                     .terminals = {QStringLiteral("电阻%1+").arg(i + 2), QStringLiteral("电阻%1-").arg(i + 2)}});
         },
         [&] {
             chooseTool("手绘_选择");
             QTest::mouseDClick(window->frontCanvas(), Qt::LeftButton, {}, px(5, 5) + QPoint(0, 10));
         }},
    };
    for (const Row& row : rows) {
        openFilled(row.fill);
        ASSERT_TRUE(reopens()) << row.name;
        const QString before = boardDocumentText(board);
        messages.clear();
        row.edit();
        EXPECT_EQ(messages.size(), 1) << row.name;
        EXPECT_EQ(boardDocumentText(board), before) << row.name;
        EXPECT_TRUE(board.boardPendingWire.points.isEmpty()) << row.name;
        EXPECT_EQ(snapshots(), 1) << row.name;
        EXPECT_TRUE(messages.value(0).contains(row.named)) << row.name << ": " << messages.value(0).toStdString();
        EXPECT_TRUE(reopens()) << row.name;
        delete window.data();
    }
}

// Opened at the part-count or the part-number limit, edited twice and undone: each step goes back
// one edit and none empties the drawing, not even one taken after a refused edit or past the opened
// drawing; a step that cannot be read back leaves it and says so.
TEST_F(BoardLimitsTest, UndoAtTheLimitsGoesBackOneEditAtATime)
{
    struct Opening {
        int parts, firstSerial;
        QString placedAfterADeletion;  // a resistor still has no number left at the part-number limit
    };
    for (const Opening& o :
         {Opening{limit::parts, 1, QStringLiteral("电阻")}, Opening{20, limit::serial - 19, QStringLiteral("开关")}}) {
        openFilled([&](BoardDocument& d) { boardResistors(d, o.parts, o.firstSerial); });
        const QString opened = boardDocumentText(board);
        placeResistor(11, 5);
        EXPECT_EQ(boardDocumentText(board), opened);
        window->undoBoardStep();
        EXPECT_EQ(boardDocumentText(board), opened);
        chooseTool("手绘_删除");
        press(5, 5);
        const QString afterDelete = boardDocumentText(board);
        ASSERT_NE(afterDelete, opened);
        chooseCategory(o.placedAfterADeletion);
        press(11, 5);
        ASSERT_NE(boardDocumentText(board), afterDelete);
        EXPECT_TRUE(reopens());

        window->undoBoardStep();
        EXPECT_EQ(boardDocumentText(board), afterDelete);
        window->undoBoardStep();
        EXPECT_EQ(boardDocumentText(board), opened);
        window->undoBoardStep();
        EXPECT_EQ(boardDocumentText(board), opened);
        delete window.data();
    }

    openFilled([](BoardDocument& d) { boardResistors(d, 1); });
    const QString opened = boardDocumentText(board);
    Snapshot broken = boardSnapshot(board);
    broken.insert(snapshot_key::Text, opened.chopped(1));
    board.boardUndoStack.push(broken);
    placeResistor(11, 5);
    const QString present = boardDocumentText(board);
    messages.clear();
    window->undoBoardStep();
    EXPECT_EQ(boardDocumentText(board), present);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("无法读回"))) << messages.first().toStdString();
    window->undoBoardStep();
    EXPECT_EQ(boardDocumentText(board), opened);
}

}  // namespace
}  // namespace qm
