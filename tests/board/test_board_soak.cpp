// Long seeded runs of what a restless pupil does on the hand-drawing board, with real events through
// the window's QWindow: every tool, presses, drags and releases on the canvas and off it over the
// controls around it (often over a symbol panned out of sight there), right clicks in the middle of
// a drag, releases lost (sent to another widget, taken by a pop-up menu or another window, or never
// sent at all) and double clicks. After every step nothing has crashed, no symbol is gone but by a
// gesture that deletes (the delete tool's press, a drop on the canvas that replaces one), the
// junctions agree with the drawing, a select-tool drag let go off the canvas or where it began, or
// whose release was lost, leaves the drawing and its history as they were, and after a move with
// no button nothing of a gesture is held.
// QM_SOAK_SEEDS ("1,2,3,4") and QM_SOAK_STEPS (1000) choose other runs.
#include <QApplication>
#include <QMenu>
#include <QRandomGenerator>
#include <algorithm>

#include "model/components.h"
#include "model/document_text.h"
#include "tests/board/board_fixture.h"
#include "tests/support/soak_runs.h"

namespace qm {
namespace {

const int kSoakSteps = test::soakSteps();

const QStringList kPlacedKinds = {kind::PowerSource, kind::Switch,       kind::DoubleThrow,   kind::Lamp,
                                  kind::Bell,        kind::Resistor,     kind::ResistanceBox, kind::Rheostat,
                                  kind::Motor,       kind::Galvanometer, kind::AmmeterDual,   kind::VoltmeterDual,
                                  kind::Diode};

// What a step did that may take a symbol away, or that must leave the drawing as it was.
struct Step {
    QString name;
    bool deletePress = false;  // a left press or double click of the delete tool on the canvas
    bool dropOnCanvas = false;  // a select-tool left gesture that ended on the canvas
    // A select-tool drag let go off the canvas or where it began, or whose release was lost, no note
    // being typed: the drawing and its undo history stay as they were.
    bool changesNothing = false;
};

class BoardSoakTest : public BoardGestureTest, public ::testing::WithParamInterface<quint32> {
protected:
    void TearDown() override
    {
        closePopUps();
        BoardGestureTest::TearDown();
    }

    int bounded(int low, int high) { return int(random.bounded(low, high + 1)); }
    bool chance(int percent) { return bounded(1, 100) <= percent; }
    QPoint jitter(QPoint p, int by) { return p + QPoint(bounded(-by, by), bounded(-by, by)); }
    QRect canvasRect() const { return window->frontCanvas()->rect(); }
    bool onCanvas(QPoint p) const { return canvasRect().contains(p); }
    QString deleteTool() const { return QStringLiteral("删除元件及导线"); }

    // Moves and presses that keep where the pointer is: Qt drops a move to where it already is.
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        realPress(p, b);
        last = p;
    }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        realRelease(p, b);
        last = p;
    }
    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        realClick(p, b);
        last = p;
    }
    void move(QPoint p)
    {
        if (p == last)
            p += QPoint(1, 0);
        realMove(p);
        last = p;
    }

    // A point on the canvas where something is: a symbol's middle or a terminal, a wire point, an
    // arrow, a note, a node, or anywhere.
    QPoint somewhere()
    {
        const BoardWindow& w = *window;
        switch (bounded(0, 7)) {
        case 0:
        case 1:
            if (!board.boardParts.isEmpty()) {
                const Component& c = board.boardParts.at1(bounded(1, int(board.boardParts.size())));
                return jitter(w.grid().nodePixel({c.x + 1, c.y + 1}), 20);
            }
            break;
        case 2:
            if (!board.boardParts.isEmpty()) {
                const Component& c = board.boardParts.at1(bounded(1, int(board.boardParts.size())));
                const BlockNodes b = blockNodes(c.x, c.y);
                const QPoint ends[] = {b.left, b.right, b.top, b.bottom};
                const QPoint n = ends[bounded(0, 3)];
                return jitter(w.grid().nodePixel(n), 6);
            }
            break;
        case 3:
            if (!board.boardWires.isEmpty()) {
                const Wire& wire = board.boardWires.at1(bounded(1, int(board.boardWires.size())));
                return jitter(w.grid().nodePixel(wire.points.at(bounded(0, int(wire.points.size()) - 1))), 8);
            }
            break;
        case 4:
            if (!board.boardArrows.isEmpty()) {
                const Arrow& a = board.boardArrows.at1(bounded(1, int(board.boardArrows.size())));
                return origin() + QPoint(a.x + a.dx / 2, a.y + a.dy / 2);
            }
            if (!board.boardAnnotations.isEmpty())
                return noteMiddle(bounded(1, int(board.boardAnnotations.size())));
            break;
        case 5:
            return px(bounded(0, w.grid().boardGridColumns), bounded(0, w.grid().boardGridRows));
        default:
            break;
        }
        return {bounded(0, canvasRect().width() - 1), bounded(0, canvasRect().height() - 1)};
    }
    QPoint onCanvasSomewhere()
    {
        const QPoint p = somewhere();
        const QRect r = canvasRect();
        return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
    }
    // A point of the window off the canvas, over the controls around it; often over a symbol that a
    // pan took out of sight there.
    QPoint offCanvas()
    {
        const QRect inWindow = window->rect().translated(-window->frontCanvas()->pos()).adjusted(0, 0, -1, -1);
        if (chance(50)) {
            for (const Component& c : board.boardParts) {
                const QPoint middle = window->grid().nodePixel({c.x + 1, c.y + 1});
                const QPoint p = jitter(middle, 20);
                if (!onCanvas(p) && inWindow.contains(p) && chance(50))
                    return p;
            }
        }
        for (;;) {
            const QPoint p(bounded(inWindow.left(), inWindow.right()), bounded(inWindow.top(), inWindow.bottom()));
            if (!onCanvas(p))
                return p;
        }
    }
    // Whether a select-tool drag begun and let go at p leaves everything where it was: one of an
    // arrow, a note or the drawing (a pan) comes back by the pointer's travel; a symbol lands
    // centred on the node under the pointer, and another symbol there gives way to it.
    bool droppedWhereItWas(QPoint p) const
    {
        if (window->boardArrowAt(p.x(), p.y()) != 0 || window->boardNoteAt(p.x(), p.y()) != 0)
            return true;
        const int hit = window->boardPartAt(p.x(), p.y(), 0);
        if (hit == 0)
            return true;
        if (window->boardPartAt(p.x(), p.y(), hit) != 0)
            return false;
        const Component& c = board.boardParts.at1(hit);
        QPoint node;
        return !window->boardGridPointAt(p.x(), p.y(), node) || node == QPoint(c.x + 1, c.y + 1);
    }
    void moveSomeWay(QPoint from, QPoint to)
    {
        const int steps = bounded(1, 4);
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * i / steps);
    }

    void placeSomeSymbol()
    {
        chooseCategory(kPlacedKinds.at(bounded(0, int(kPlacedKinds.size()) - 1)));
        click(jitter(px(bounded(1, window->grid().boardGridColumns - 1), bounded(1, window->grid().boardGridRows - 1)),
                     8));
        chooseTool("手绘_选择");
    }
    // A few symbols on the canvas, some wires between their terminals, an arrow and a note.
    void populate()
    {
        for (int i = 0; i < 6; ++i)
            placeSomeSymbol();
        chooseTool("手绘_导线");
        for (int i = 0; i < 5; ++i) {
            click(onCanvasSomewhere());
            click(onCanvasSomewhere());
            click(last, Qt::RightButton);
        }
        chooseTool("手绘_选择");
        drawArrow(px(2, 13), px(5, 12));
        writeNote(15, 2, QStringLiteral("U=3V"));
    }
    int partsOnCanvas() const
    {
        int n = 0;
        for (const Component& c : board.boardParts)
            n += onCanvas(window->grid().nodePixel({c.x + 1, c.y + 1})) ? 1 : 0;
        return n;
    }

    void chooseSomeTool(Step& s)
    {
        switch (bounded(0, 9)) {
        case 0:
            chooseTool("手绘_导线");
            break;
        case 1:
            chooseTool("手绘_删除");
            break;
        case 2:
            chooseCategory(QStringLiteral("箭头"));
            break;
        case 3: {
            chooseCategory(QStringLiteral("注释"));
            click(onCanvasSomewhere());
            if (QWidget* editor = QApplication::focusWidget(); editor && editor->isVisible())
                QTest::keyClicks(editor, chance(75) ? QStringLiteral("I=0.2A") : QStringLiteral("  "));
            break;
        }
        case 4:
            placeSomeSymbol();
            break;
        case 5:
            QTest::mouseClick(child<QLabel>("手绘元件彩条框"), Qt::LeftButton, {}, {bounded(1, 128), 12});
            break;
        default:
            chooseTool("手绘_选择");
            break;
        }
        s.name += QStringLiteral(" -> %1").arg(window->boardTool);
    }

    void popUpFileMenu()
    {
        auto* menu = window->findChild<QMenu*>(QStringLiteral("文件&F"));
        menu->popup(window->mapToGlobal(QPoint(2, 34)));
        QApplication::processEvents();
    }
    static void closePopUps()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QApplication::processEvents();
    }

    // A left gesture begun on the canvas whose release the board never gets.
    void loseTheRelease(Step& s)
    {
        switch (bounded(0, 3)) {
        case 0:
            s.name += QStringLiteral(", release lost");
            loseRelease();
            break;
        case 1:
            s.name += QStringLiteral(", released on the hint box");
            QTest::mouseRelease(child<QTextEdit>("手绘提示超级编辑框")->viewport(), Qt::LeftButton);
            break;
        case 2:
            s.name += QStringLiteral(", release taken by a pop-up menu");
            popUpFileMenu();
            release(last);
            closePopUps();
            break;
        default: {
            s.name += QStringLiteral(", release lost to another window");
            lock.show();
            lock.activateWindow();
            QApplication::processEvents();
            loseRelease();
            lock.hide();
            QApplication::processEvents();
            break;
        }
        }
    }

    Step doStep()
    {
        Step s;
        const bool select = window->boardTool.isEmpty();
        const bool typing = child<QTextEdit>("手绘注释编辑框")->isVisible();  // the next press stores the note
        const bool deleting = window->boardTool == deleteTool();
        const QPoint from = onCanvasSomewhere();
        switch (bounded(0, 15)) {
        case 0:
        case 1:
            s.name = QStringLiteral("tool");
            chooseSomeTool(s);
            return s;
        case 2:
        case 3:
            s.name = QStringLiteral("click");
            click(from);
            s.deletePress = deleting;
            s.dropOnCanvas = select;
            return s;
        case 4:
        case 5:
        case 6: {
            s.name = QStringLiteral("drag");
            const QPoint to = chance(50) ? onCanvasSomewhere() : jitter(from, 70);
            press(from);
            moveSomeWay(from, to);
            if (chance(20)) {
                s.name += QStringLiteral(" back to where it began");
                if (last != from)
                    move(from);
                s.changesNothing = select && !typing && droppedWhereItWas(from);
            }
            release(last);
            s.deletePress = deleting;
            s.dropOnCanvas = select && onCanvas(last);
            return s;
        }
        case 7:
        case 8: {
            s.name = QStringLiteral("drag let go off the canvas");
            press(from);
            moveSomeWay(from, onCanvasSomewhere());
            move(offCanvas());
            if (chance(30))
                move(offCanvas());
            release(last);
            s.deletePress = deleting;
            s.changesNothing = select && !typing;
            return s;
        }
        case 9: {
            s.name = QStringLiteral("drag with a right click midway");
            press(from);
            move(onCanvasSomewhere());
            click(chance(70) ? onCanvasSomewhere() : offCanvas(), Qt::RightButton);
            move(onCanvasSomewhere());
            release(last);
            s.deletePress = deleting;
            s.dropOnCanvas = select && onCanvas(last);
            return s;
        }
        case 10:
        case 11: {
            s.name = QStringLiteral("drag");
            press(from);
            moveSomeWay(from, chance(75) ? onCanvasSomewhere() : offCanvas());
            loseTheRelease(s);
            s.deletePress = deleting;
            s.changesNothing = select && !typing;  // it ends as one let go off the canvas
            return s;
        }
        case 12:
            s.name = QStringLiteral("double click");
            if (deleting && chance(80)) {
                chooseTool("手绘_选择");  // it clears every wire: rarely
                s.name += QStringLiteral(" after choosing the select tool");
            }
            realDoubleClick(from);
            last = from;
            s.deletePress = window->boardTool == deleteTool();
            return s;
        case 13:
            s.name = QStringLiteral("right click");
            click(from, Qt::RightButton);
            return s;
        case 14: {
            s.name = QStringLiteral("left gesture while the right button is held");
            press(from, Qt::RightButton);
            if (chance(50)) {
                last = onCanvasSomewhere();
                realDoubleClick(last);
            } else {
                press(onCanvasSomewhere());
                move(onCanvasSomewhere());
                release(last);
            }
            if (chance(20)) {
                s.name += QStringLiteral(", right release lost");
                loseRelease(Qt::RightButton);
            } else {
                release(last, Qt::RightButton);
            }
            return s;
        }
        default:
            s.name = QStringLiteral("move");
            move(from);
            return s;
        }
    }

    // What must hold after a step, and again after a move with no button (which ends a gesture
    // whose release was lost, as one let go off the canvas would); empty when it does.
    QString broken(const QStringList& idsBefore, const QString& textBefore, int stepsBefore, const Step& s)
    {
        const auto check = [&]() -> QString {
            QStringList gone = idsBefore;
            for (const Component& c : board.boardParts)
                gone.removeAll(c.id);
            if (!gone.isEmpty() && !s.deletePress && !(s.dropOnCanvas && gone.size() == 1))
                return QStringLiteral("%1 gone").arg(gone.join(QLatin1Char(',')));
            if (const QString fault = junctionFault(board); !fault.isEmpty())
                return fault;
            if (board.boardSelectedPart < 0 || board.boardSelectedPart > board.boardParts.size())
                return QStringLiteral("selected symbol %1 of %2")
                    .arg(board.boardSelectedPart)
                    .arg(board.boardParts.size());
            return {};
        };
        if (const QString fault = check(); !fault.isEmpty())
            return fault;
        move(onCanvasSomewhere());
        if (const QString held = gestureLeftOver(*window); !held.isEmpty())
            return QStringLiteral("held after a move with no button: %1").arg(held);
        if (const QString fault = check(); !fault.isEmpty())
            return QStringLiteral("after a move with no button: %1").arg(fault);
        if (s.changesNothing && boardDocumentText(board) != textBefore)
            return QStringLiteral("the drawing changed");
        if (s.changesNothing && snapshots() != stepsBefore)
            return QStringLiteral("an undo step was added");
        return {};
    }

    QRandomGenerator random;
    QPoint last;  // where the pointer is, in canvas pixels
    QWidget lock;  // another window, as a classroom program's screen lock
};

TEST_P(BoardSoakTest, NoGestureCrashesLosesASymbolOrLeavesAnythingHeld)
{
    random.seed(GetParam());
    open();
    chooseTool("手绘_选择");
    populate();
    ASSERT_EQ(junctionFault(board), QString());
    QStringList story;
    int offCanvasDrops = 0;
    qsizetype mostParts = 0;
    for (int step = 0; step < kSoakSteps; ++step) {
        if (partsOnCanvas() < 4 || board.boardParts.size() > 24) {
            // Start again from a new drawing, so that the canvas is neither empty nor full.
            window->clearHandDrawing();
            board.boardUndoStack.clear();
            chooseTool("手绘_选择");
            populate();
        }
        QStringList ids;
        for (const Component& c : board.boardParts)
            ids << c.id;
        const QString text = boardDocumentText(board);
        const int stepsBefore = snapshots();
        const Step s = doStep();
        story << s.name;
        if (story.size() > 8)
            story.removeFirst();
        offCanvasDrops += s.name.contains(QStringLiteral("off the canvas")) ? 1 : 0;
        mostParts = std::max(mostParts, board.boardParts.size());
        const QString fault = broken(ids, text, stepsBefore, s);
        ASSERT_EQ(fault.toStdString(), "")
            << "after step " << step << ": " << story.join(QStringLiteral(" | ")).toStdString();
    }
    if (kSoakSteps >= 1000) {
        EXPECT_GE(offCanvasDrops, 50);
        EXPECT_GE(mostParts, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardSoakTest, ::testing::ValuesIn(test::soakSeeds()));

}  // namespace
}  // namespace qm
