// The hand-drawing board's window on a quiet host, for the board's window tests and its soak:
// dialogs answered at once, a drawing folder of its own, and the gestures a pupil makes, sent
// straight to the canvas or, for the real ones, through the window's QWindow.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "board/board_grid.h"
#include "board/board_window.h"
#include "board/shape_codes.h"
#include "model/files.h"
#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/settings_store.h"
#include "render/pictures.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/quiet_board_host.h"

namespace qm {

// The first way the junctions disagree with the drawing, as text; empty when they agree. Each
// junction is the only one at its node and shows its dot for three entries or more
// (board/junctions.h); its wire numbers name stored wires or the one being drawn, and each terminal
// it names is the terminal that an existing symbol has at that node. (A junction of one wire end
// alone is left out: a symbol dropped with a side that has no terminal on a wire's end makes one.)
inline QString junctionFault(const BoardDocument& d)
{
    QList<int> wires;
    for (const Wire& w : d.boardWires)
        wires << w.number;
    if (!d.boardPendingWire.points.isEmpty())
        wires << d.boardPendingWire.number;
    QList<QPoint> nodes;
    for (const JunctionNode& j : d.boardJunctions) {
        const QString at = QStringLiteral("the junction at (%1, %2)").arg(j.point.x()).arg(j.point.y());
        if (nodes.contains(j.point))
            return at + QStringLiteral(" is not the only one there");
        nodes << j.point;
        const qsizetype entries = j.startingWires.size() + j.endingWires.size() + j.terminals.size();
        if (j.dot != (entries >= 3 ? 1 : 0))
            return at + QStringLiteral(" shows dot %1 for %2 entries").arg(j.dot).arg(entries);
        for (const QList<int>& list : {j.startingWires, j.endingWires})
            for (const int n : list)
                if (!wires.contains(n))
                    return at + QStringLiteral(" names wire %1, which is not drawn").arg(n);
        for (const QString& t : j.terminals) {
            bool found = false;
            for (const Component& p : d.boardParts) {
                const BlockNodes b = blockNodes(p.x, p.y);
                const SideTerminals names = sideTerminalNames(p);
                for (const auto& [node, name] : {std::pair{b.left, names.left}, std::pair{b.right, names.right},
                                                 std::pair{b.top, names.top}, std::pair{b.bottom, names.bottom}})
                    found = found || (node == j.point && name == t);
            }
            if (!found)
                return at + QStringLiteral(" names terminal %1, which no symbol has there").arg(t);
        }
    }
    return {};
}

// What of a left or right gesture is still held, as text; empty when nothing is. The wire being
// drawn and the note being typed live from press to press and are not counted.
inline QString gestureLeftOver(BoardWindow& w)
{
    const BoardGestureState& g = w.gesture();
    QStringList held;
    const std::pair<const char*, int> flags[] = {
        {"left gesture open", g.boardLeftGestureOpen},
        {"right gesture open", g.boardRightGestureOpen},
        {"press armed", g.boardPressArmed},
        {"arrow hit", g.boardArrowHit},
        {"note hit", g.boardNoteHit},
        {"symbol hit", g.boardPartHit},
        {"arrow drawing", g.boardArrowDrawing},
        {"arrow dragging", g.boardArrowDragging},
        {"note dragging", g.boardNoteDragging},
        {"symbol dragging", g.boardPartDragging},
        {"symbol detached", g.boardPartDetached},
        {"panning", g.boardPanning},
    };
    for (const auto& [name, value] : flags)
        if (value != 0)
            held << QStringLiteral("%1 %2").arg(QString::fromUtf8(name)).arg(value);
    if (!g.boardPanOffset.isNull())
        held << QStringLiteral("pan offset");
    return held.join(QStringLiteral(", "));
}

class BoardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QTest remembers the buttons its events hold; a double click sent straight to a widget
        // leaves its button down for the next test.
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
        desktop.setMessageHook([this](const MessageRequest& r) {
            messages.append(r.text);
            return MessageAnswer::Ok;
        });
        desktop.setSaveFileHook([this](const FileDialogRequest&) { return path; });
        desktop.setOpenFileHook([this](const FileDialogRequest&) { return path; });
        path = dir.filePath(QStringLiteral("图.aip"));
    }
    void TearDown() override { delete window.data(); }

    BoardWindow& open(bool withPassPhrase = true)
    {
        host.passPhraseText = withPassPhrase ? QStringLiteral("test") : defaultPassPhrase();
        window = new BoardWindow(board, host);
        window->show();
        return *window;
    }
    void close()
    {
        window->close();  // deletes itself
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(window.isNull());
    }
    QPoint px(int c, int r) const { return window->grid().nodePixel({c, r}); }
    void press(int c, int r, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(window->frontCanvas(), b, {}, px(c, r));
    }
    template <typename T>
    T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
    QRadioButton* categoryButton(const QString& name) const
    {
        for (QRadioButton* b : window->boardCategoryButtons)
            if (b->accessibleName() == name)
                return b;
        return nullptr;
    }
    int pixel(QPoint p) const { return bgrFromColour(window->frontCanvas()->backImage().pixelColor(p)); }
    // Chooses the resistor in the parts box and places one centred on node (c, r).
    void placeResistor(int c, int r)
    {
        QTest::mouseClick(categoryButton(QStringLiteral("电阻")), Qt::LeftButton);
        press(c, r);
    }

    QTemporaryDir dir;
    QString path;
    // The board's host, and its store, values, dialogs and pictures by the names the cases use.
    QuietBoardHost host;
    MemorySettingsStore& store = host.store;
    SettingsValues& values = host.values;
    DesktopServices& desktop = host.desktopServices;
    PictureCache& pictures = host.pictureCache;
    QStringList messages;
    BoardDocument board;
    QPointer<BoardWindow> window;
};

// A drawing for the gesture tests: resistors centred on (5, 5) and (11, 5), joined by a wire
// from (6, 5) to (10, 5), with the select tool current.
class BoardGestureTest : public BoardWindowTest {
protected:
    BoardWindow& openWithWire()
    {
        BoardWindow& w = open();
        placeResistor(5, 5);
        placeResistor(11, 5);
        chooseTool("手绘_导线");
        press(6, 5);
        press(10, 5);
        chooseTool("手绘_选择");
        return w;
    }
    void chooseTool(const char* name) { QTest::mouseClick(child<QRadioButton>(name), Qt::LeftButton); }
    // The category's button, paging the parts box once when it is on the other page.
    void chooseCategory(const QString& name)
    {
        if (!categoryButton(name))
            QTest::mousePress(child<QLabel>("手绘上下标签"), Qt::LeftButton);
        QRadioButton* b = categoryButton(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void clickAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(window->frontCanvas(), b, {}, p); }
    void drag(QPoint from, QPoint to)
    {
        QWidget* canvas = window->frontCanvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }
    int snapshots() const { return int(board.boardUndoStack.size()); }
    QPoint origin() const { return {window->grid().boardOriginX, window->grid().boardOriginY}; }
    // The middle of a note's box on the canvas.
    QPoint noteMiddle(int n) const
    {
        const Annotation& a = board.boardAnnotations.at1(n);
        return origin() + QPoint(a.x + a.width / 2, a.y + a.height / 2);
    }
    void drawArrow(QPoint from, QPoint to)
    {
        chooseCategory(QStringLiteral("箭头"));
        drag(from, to);
        chooseTool("手绘_选择");
    }
    void writeNote(int c, int r, const QString& text)
    {
        chooseCategory(QStringLiteral("注释"));
        press(c, r);
        QTest::keyClicks(child<QTextEdit>("手绘注释编辑框"), text);
        press(c, r, Qt::RightButton);
        chooseTool("手绘_选择");
    }
    // Real events, through the window's QWindow: Qt's implicit grab takes a gesture begun on the
    // canvas everywhere, and Qt makes the double clicks. Points are canvas pixels; a point off the
    // canvas lies over the controls around it. A move to where the pointer already is, Qt drops.
    QWindow* handle() const { return window->windowHandle(); }
    QPoint inWindow(QPoint canvasPoint) const { return window->frontCanvas()->mapTo(window.data(), canvasPoint); }
    void realPress(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(handle(), b, {}, inWindow(p)); }
    void realRelease(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(handle(), b, {}, inWindow(p));
    }
    void realClick(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(handle(), b, {}, inWindow(p)); }
    void realDoubleClick(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseDClick(handle(), b, {}, inWindow(p));
    }
    void realMove(QPoint p) { QTest::mouseMove(handle(), inWindow(p)); }
    // The button is let go where the board's window never hears of it (a screen lock took the
    // pointer, a touch was cancelled): the next event says it is up.
    static void loseRelease(Qt::MouseButton b = Qt::LeftButton) { QTestPrivate::qtestMouseButtons.setFlag(b, false); }
    // Whether the wire number is still named by any junction.
    bool junctionsName(int wireNumber) const
    {
        for (const JunctionNode& j : board.boardJunctions)
            if (j.startingWires.contains(wireNumber) || j.endingWires.contains(wireNumber))
                return true;
        return false;
    }
};

}  // namespace qm
