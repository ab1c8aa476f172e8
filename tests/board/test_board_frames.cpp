// The board's quick frames: a drag keeps the drawing that stays and draws only the moving symbol,
// and a repaint leaves out what cannot reach the canvas. Each frame must show exactly what a full
// repaint of the same moment shows.
#include <gtest/gtest.h>

#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include "board/board_window.h"
#include "platform/back_image_widget.h"
#include "platform/desktop.h"
#include "model/files.h"
#include "platform/settings_store.h"
#include "render/pictures.h"
#include "tests/support/quiet_board_host.h"

namespace qm {
namespace {

Component symbol(int n, int code, int x, int y, const QString& label)
{
    Component c;
    c.id = QStringLiteral("电阻%1").arg(n);
    c.label = label;
    c.picture = code;
    c.x = x;
    c.y = y;
    return c;
}

Wire wire(int number, QList<QPoint> points)
{
    Wire w;
    w.number = number;
    w.colour = 0xFF0000;
    w.points = std::move(points);
    return w;
}

class BoardFrames : public ::testing::Test {
protected:
    void TearDown() override { delete window.data(); }

    BoardWindow& open()
    {
        window = new BoardWindow(board, host);
        window->show();
        QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("手绘_选择")), Qt::LeftButton);
        return *window;
    }
    QPoint px(int c, int r) const { return window->grid().nodePixel({c, r}); }
    QImage shown() const { return window->frontCanvas()->backImage().copy(); }
    // The same moment drawn whole.
    QImage redrawn()
    {
        window->drawBoard();
        return shown();
    }
    // Symbols inside, across and beyond the canvas's edges, with wires between them.
    void crowd()
    {
        const int codes[] = {25, 26, 21, 22, 39, 43, 29, 5, 47, 33};
        int n = 0;
        for (int y = -4; y <= 24; y += 4)
            for (int x = -4; x <= 28; x += 4) {
                ++n;
                board.boardParts.append(symbol(n, codes[n % 10], x, y, QStringLiteral("R%1").arg(n)));
                board.boardWires.append(wire(n, {{x + 2, y + 1}, {x + 4, y + 1}, {x + 4, y + 3}}));
            }
        board.boardHighestWireNumber = n;
    }

    QuietBoardHost host;
    BoardDocument board;
    QPointer<BoardWindow> window;
};

TEST_F(BoardFrames, EveryMoveOfADragShowsWhatAFullRepaintShows)
{
    crowd();
    BoardWindow& w = open();
    QWidget* canvas = w.frontCanvas();
    const QPoint grab = px(9, 9);  // inside the symbol at (8, 8)
    QTest::mousePress(canvas, Qt::LeftButton, {}, grab);
    const QImage before = shown();
    for (const QPoint step : {QPoint(7, 3), QPoint(40, 18), QPoint(95, 61), QPoint(-30, 12)}) {
        QTest::mouseMove(canvas, grab + step);
        ASSERT_EQ(w.gesture().boardPartDragging, 1);
        const QImage frame = shown();
        EXPECT_NE(frame, before) << step.x();
        EXPECT_EQ(frame, redrawn()) << step.x();
    }
    // A change made while the drag goes on shows in the next move.
    for (Component& c : board.boardParts)
        if (c.x == 4 && c.y == 4)
            c.label = QStringLiteral("X9");
    w.drawBoard();
    QTest::mouseMove(canvas, grab + QPoint(12, 12));
    const QImage frame = shown();
    EXPECT_EQ(frame, redrawn());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, grab + QPoint(12, 12));
}

TEST_F(BoardFrames, APanFrameShowsTheDrawingAsItLiesOnceDropped)
{
    crowd();
    BoardWindow& w = open();
    QWidget* canvas = w.frontCanvas();
    const QPoint from = px(3, 2) + QPoint(3, 3);  // between the symbols
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    for (const QPoint travel : {QPoint(60, 30), QPoint(-90, -60), QPoint(150, 120)}) {
        QTest::mouseMove(canvas, from + travel);
        ASSERT_EQ(w.gesture().boardPanning, 1);
        const QImage frame = shown();
        EXPECT_EQ(frame, redrawn()) << travel.x();
    }
    // Whole cells: the drawing dropped there is the last frame.
    QTest::mouseMove(canvas, from + QPoint(90, -60));
    const QImage frame = shown();
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + QPoint(90, -60));
    ASSERT_EQ(w.gesture().boardPanning, 0);
    EXPECT_EQ(redrawn(), frame);
}

// A symbol off the canvas whose long label reaches onto it.
TEST_F(BoardFrames, WhatReachesTheCanvasFromASymbolBeyondItIsDrawn)
{
    board.boardParts.append(symbol(1, 25, -8, 5, QStringLiteral("电阻电阻电阻电阻电阻电阻电阻电阻电阻电阻")));
    open();
    const int labelTop = px(-8, 5).y() + 1;
    int dark = 0;
    const QImage image = shown();
    for (int y = labelTop; y < labelTop + 14; ++y)
        for (int x = 0; x < 40; ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 10);
}

}  // namespace
}  // namespace qm
