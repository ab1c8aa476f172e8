// Long seeded runs of what a restless pupil does on the real canvas: every tool, presses, drags,
// releases, double and right clicks, the other button mid-drag, lost releases, the wheel and
// leaving the canvas, aimed at terminals, wire points, probes, sliders, clips, notes and arrows.
// After every gesture no index of the gesture state or the document may name another record or
// point past a list, no wire may hang on a part that is gone or lie off the terminal it names, and
// nothing of a drag may outlive its release, nor a drag whose release was lost the first move or
// press with the button up.
// QM_SOAK_SEEDS ("1,2,3,4") and QM_SOAK_STEPS (1000) choose other runs.
#include <QRandomGenerator>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "canvas_fixture.h"
#include "model/components.h"
#include "render/pictures.h"
#include "support/soak_runs.h"

namespace qm::test {
namespace {

// clang-format off
const QStringList kPlacedKinds = {
    kind::PowerSource, kind::Switch,        kind::DoubleThrow,   kind::Lamp,       kind::Bell,
    kind::Resistor,    kind::ResistanceBox, kind::Rheostat,      kind::Motor,      kind::Galvanometer,
    kind::AmmeterDual, kind::VoltmeterDual, kind::Multimeter,    kind::Diode,      kind::TerminalPost,
    kind::TemperatureLamp, kind::TestBench, kind::Flask,
};
// clang-format on

const int kSoakSteps = soakSteps();

class GestureSoakTest : public CanvasTest, public ::testing::WithParamInterface<quint32> {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        window().resize(1400, 1000);
        QApplication::processEvents();
        // The parameter dialog a flask's double click opens, and any pop-up, is closed at once.
        QObject::connect(&dialogCloser, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        dialogCloser.start(1);
    }
    void TearDown() override
    {
        dialogCloser.stop();
        CanvasTest::TearDown();
    }

    int bounded(int low, int high) { return int(random.bounded(low, high + 1)); }
    QPoint jitter(QPoint p, int by) { return p + QPoint(bounded(-by, by), bounded(-by, by)); }

    // Every kind of the parts box, placed through the canvas at random, and a dozen wires.
    void populate()
    {
        const QRect shown = canvasWidget()->visibleRegion().boundingRect();
        for (const QString& k : kPlacedKinds)
            place(k, bounded(shown.left() + 60, shown.right() - 60), bounded(shown.top() + 60, shown.bottom() - 60));
        canvas().selectWireTool();
        for (int i = 0; i < 12; ++i)
            wire(onCanvas(terminalPoint()), onCanvas(terminalPoint()));
        canvas().selectTool();
    }

    // The anchor of some part's terminal, where the wire tool joins wires.
    QPoint terminalPoint()
    {
        const ExperimentDocument& d = doc();
        const QRect shown = canvasWidget()->visibleRegion().boundingRect();
        for (int tries = 0; tries < 30 && !d.componentList.isEmpty(); ++tries) {
            const Component& c = d.componentList.at1(bounded(1, int(d.componentList.size())));
            const QList<TerminalBox> boxes = terminalBoxes(c);
            if (boxes.isEmpty())
                continue;
            const TerminalBox& b = boxes.at(bounded(0, int(boxes.size()) - 1));
            const QPoint anchor(c.x + b.anchorX, c.y + b.anchorY);
            if (shown.contains(anchor))
                return anchor;
        }
        return somewhere();
    }

    // A point where something is: a terminal, a wire point, a probe, a slider, a clip, a note,
    // an arrow, or anywhere at all.
    QPoint somewhere()
    {
        const ExperimentDocument& d = doc();
        switch (bounded(0, 8)) {
        case 0:
        case 1:
            if (!d.componentList.isEmpty()) {
                const Component& c = d.componentList.at1(bounded(1, int(d.componentList.size())));
                const QList<TerminalBox> boxes = terminalBoxes(c);
                if (!boxes.isEmpty()) {
                    const TerminalBox& b = boxes.at(bounded(0, int(boxes.size()) - 1));
                    return jitter({c.x + b.anchorX, c.y + b.anchorY}, 4);
                }
                return jitter({c.x + 30, c.y + 40}, 20);
            }
            break;
        case 2:
        case 3:
            if (!d.wireList.isEmpty()) {
                const Wire& w = d.wireList.at1(bounded(1, int(d.wireList.size())));
                if (!w.points.isEmpty())
                    return jitter(w.points.at(bounded(0, int(w.points.size()) - 1)), 12);
            }
            break;
        case 4:
            if (d.componentList.valid1(d.multimeterIndex)) {
                const Component& m = d.componentList.at1(d.multimeterIndex);
                const int t = bounded(0, 60);
                return bounded(0, 1) ? jitter({m.probe1X + t, m.probe1Y - t}, 3)
                                     : jitter({m.probe2X - t, m.probe2Y - t}, 3);
            }
            break;
        case 5:
            for (const Component& c : d.componentList) {
                if (c.kind == kind::Rheostat && bounded(0, 1))
                    return {c.x + c.state + 55, c.y + 16};
                if (c.kind == kind::TestBench && bounded(0, 1))
                    return {c.x + (bounded(0, 1) ? c.state + 18 : c.state2 + 22), c.y + 20};
                if (c.kind == kind::Flask && bounded(0, 1))
                    return {c.x + 60, c.y + 390};
            }
            break;
        case 6:
            if (!d.annotationList.isEmpty()) {
                const Annotation& a = d.annotationList.at1(bounded(1, int(d.annotationList.size())));
                return {a.x + 2, a.y + 2};
            }
            if (!d.arrowList.isEmpty()) {
                const Arrow& a = d.arrowList.at1(bounded(1, int(d.arrowList.size())));
                return jitter({a.x, a.y}, 5);
            }
            break;
        default:
            break;
        }
        return {bounded(0, canvasWidget()->width() - 1), bounded(0, canvasWidget()->height() - 1)};
    }

    // A point on some part's case, away from its edges, where a press drags the part.
    QPoint onSomeCase()
    {
        const ExperimentDocument& d = doc();
        if (d.componentList.isEmpty())
            return somewhere();
        const Component& c = d.componentList.at1(bounded(1, int(d.componentList.size())));
        const QSize size = partPictureSize(c.kind, c.state);
        return {c.x + size.width() / 2 + bounded(-10, 10), c.y + size.height() / 3 + bounded(-10, 10)};
    }

    void chooseSomeTool()
    {
        switch (bounded(0, 9)) {
        case 0:
            chooseTool("实物_导线");
            break;
        case 1:
            chooseTool("实物_删除");
            break;
        case 2:
            canvas().selectPartTool(kToolArrow);
            break;
        case 3: {
            canvas().selectPartTool(kToolNote);
            const QPoint p = onCanvas(somewhere());
            click(p.x(), p.y());
            if (QWidget* editor = QApplication::focusWidget())
                QTest::keyClicks(editor, bounded(0, 3) ? QStringLiteral("U=1.5V") : QStringLiteral("  "));
            break;
        }
        case 4: {
            // One part placed, then back to the select tool, so the canvas does not fill up.
            canvas().selectPartTool(kPlacedKinds.at(bounded(0, int(kPlacedKinds.size()) - 1)));
            const QPoint p = onCanvas(somewhere());
            click(p.x(), p.y());
            chooseTool("实物_选择");
            break;
        }
        case 5:
            app->undoExperiment();
            break;
        default:
            chooseTool("实物_选择");
            break;
        }
    }

    void drag(QPoint from, QPoint to)
    {
        press(from.x(), from.y());
        for (int i = 1; i <= 4; ++i)
            move(from.x() + (to.x() - from.x()) * i / 4, from.y() + (to.y() - from.y()) * i / 4);
        release(to.x(), to.y());
    }

    void wheelAt(QPoint p, int notches)
    {
        move(p.x(), p.y());
        QWheelEvent e(QPointF(p), canvasWidget()->mapToGlobal(QPointF(p)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvasWidget(), &e);
    }

    // One gesture; its name for the failure report.
    // Points are kept where the canvas shows on the window: a click elsewhere is another control's.
    QPoint onCanvas(QPoint p)
    {
        const QRect shown = canvasWidget()->visibleRegion().boundingRect().adjusted(0, 0, -1, -1);
        return {std::clamp(p.x(), shown.left(), shown.right()), std::clamp(p.y(), shown.top(), shown.bottom())};
    }

    QString doGesture()
    {
        QPoint p = onCanvas(somewhere());
        switch (bounded(0, 16)) {
        case 0:
            chooseSomeTool();
            return QStringLiteral("tool %1").arg(tool());
        case 1:
        case 2:
            click(p.x(), p.y());
            return QStringLiteral("click");
        case 3:
        case 4:
        case 5: {
            const QPoint from = bounded(0, 2) ? p : onCanvas(onSomeCase());
            drag(from, onCanvas(bounded(0, 2) ? somewhere() : jitter(from, 40)));
            return QStringLiteral("drag");
        }
        case 6:
            // The delete tool's double click clears every wire: rarely.
            if (tool() == kToolDelete && bounded(0, 5))
                chooseTool("实物_选择");
            QTest::mouseDClick(handle(), Qt::LeftButton, {}, inWindow(p));
            return QStringLiteral("double click");
        case 7:
            QTest::mouseClick(handle(), Qt::RightButton, {}, inWindow(p));
            return QStringLiteral("right click");
        case 8:
            wheelAt(p, bounded(-3, 3));
            return QStringLiteral("wheel");
        case 9:
            // A press, often on a part's case, whose drag leaves the canvas over the tool box and
            // is released there.
            if (bounded(0, 1))
                p = onCanvas(onSomeCase());
            press(p.x(), p.y());
            move(p.x() / 2, p.y());
            moveOver(control<QWidget>(QStringLiteral("实物_删除")));
            QTest::mouseRelease(handle(), Qt::LeftButton, {},
                                inWindow(control<QWidget>(QStringLiteral("实物_删除")), {5, 5}));
            return QStringLiteral("drag off the canvas");
        case 10:
            move(p.x(), p.y());
            return QStringLiteral("move");
        case 11: {
            // The right button clicked somewhere during a drag, often a part's.
            const QPoint from = bounded(0, 1) ? onCanvas(onSomeCase()) : p;
            const QPoint mid = onCanvas(somewhere()), to = onCanvas(jitter(mid, 60));
            press(from.x(), from.y());
            move(mid.x(), mid.y());
            QTest::mouseClick(handle(), Qt::RightButton, {}, inWindow(mid));
            move(to.x(), to.y());
            release(to.x(), to.y());
            return QStringLiteral("right click mid-drag");
        }
        case 12: {
            // A left drag while the right button is held down somewhere.
            const QPoint from = onCanvas(onSomeCase()), to = onCanvas(jitter(from, 80));
            QTest::mousePress(handle(), Qt::RightButton, {}, inWindow(p));
            press(from.x(), from.y());
            move(to.x(), to.y());
            release(to.x(), to.y());
            QTest::mouseRelease(handle(), Qt::RightButton, {}, inWindow(p));
            return QStringLiteral("left drag mid right click");
        }
        case 13: {
            // A drag whose release never arrives (another program took the pointer); the next
            // thing the canvas hears is a move, a click or a right click with the button up.
            const QPoint from = bounded(0, 1) ? onCanvas(onSomeCase()) : p;
            const QPoint to = onCanvas(bounded(0, 1) ? somewhere() : jitter(from, 40));
            press(from.x(), from.y());
            move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
            move(to.x(), to.y());
            QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, false);
            QPoint next = onCanvas(somewhere());
            if (next == to)  // Qt passes on no move that goes nowhere
                next = onCanvas(to + QPoint(to.x() > 0 ? -1 : 1, 0));
            switch (bounded(0, 2)) {
            case 0:
                move(next.x(), next.y());
                return QStringLiteral("lost release, move");
            case 1:
                click(next.x(), next.y());
                return QStringLiteral("lost release, click");
            default:
                QTest::mouseClick(handle(), Qt::RightButton, {}, inWindow(next));
                return QStringLiteral("lost release, right click");
            }
        }
        default:
            // A wire tool round: start somewhere, wander, end somewhere.
            chooseTool("实物_导线");
            wire(onCanvas(bounded(0, 3) ? terminalPoint() : p),
                 onCanvas(bounded(0, 3) ? terminalPoint() : somewhere()));
            return QStringLiteral("wire");
        }
    }

    // What must hold after every gesture; empty when it does.
    QString broken()
    {
        const ExperimentDocument& d = doc();
        const GestureState& g = app->gesture();
        QStringList ids;
        for (const Component& c : d.componentList)
            ids << c.id;
        auto indexOk = [](int index, qsizetype size) { return index >= 0 && index <= size; };
        if (!indexOk(d.selectedComponent, d.componentList.size()))
            return QStringLiteral("selectedComponent %1 of %2").arg(d.selectedComponent).arg(d.componentList.size());
        if (d.multimeterIndex != 0 && (!d.componentList.valid1(d.multimeterIndex) ||
                                       d.componentList.at1(d.multimeterIndex).kind != kind::Multimeter))
            return QStringLiteral("multimeterIndex %1 names no multimeter").arg(d.multimeterIndex);
        if (!indexOk(g.grabbedWire, d.wireList.size()))
            return QStringLiteral("grabbedWire %1 of %2").arg(g.grabbedWire).arg(d.wireList.size());
        if (g.grabbedWirePoint != 0 && (g.grabbedWire == 0 || g.grabbedWirePoint > g.grabbedWireOriginalPoints.size()))
            return QStringLiteral("grabbedWirePoint %1 without its wire").arg(g.grabbedWirePoint);
        if (!indexOk(g.grabbedArrow, d.arrowList.size()) || !indexOk(g.grabbedNote, d.annotationList.size()))
            return QStringLiteral("grabbed arrow or note past its list");
        for (int i = 1; i <= d.wireList.size(); ++i) {
            const Wire& w = d.wireList.at1(i);
            for (const QString& t : {w.startTerminal, w.endTerminal})
                if (!t.isEmpty() && !ids.contains(terminalOwnerName(t)))
                    return QStringLiteral("wire %1 hangs on %2, which is gone").arg(i).arg(t);
            if (w.points.isEmpty() && (w.startTerminal.isEmpty() || w.endTerminal.isEmpty()))
                return QStringLiteral("wire %1 has neither points nor two terminals").arg(i);
            if (w.points.isEmpty() && !w.startTerminal.startsWith(QStringLiteral("多用表1")) &&
                !w.endTerminal.startsWith(QStringLiteral("多用表1")))
                return QStringLiteral("wire %1 without points is no probe link").arg(i);
        }
        if (const QString off = wireEndOffItsTerminal(d); !off.isEmpty())
            return off;
        // Every gesture here ends with the button up, on the canvas or off it: nothing of its drag
        // is left for the next press to move.
        const QList<int> dragFlags = {g.leftGestureOpen, g.canvasDragArmed,   g.dragActive,      g.dragChanged,
                                      g.sliderDrag,      g.clip1Drag,         g.clip2Drag,       g.grabbedArrow,
                                      g.grabbedNote,     g.draggingComponent, g.draggingWireEnd, g.grabbedWirePoint,
                                      g.wireBendMoved};
        if (std::any_of(dragFlags.begin(), dragFlags.end(), [](int f) { return f != 0; })) {
            QStringList shown;
            for (const int f : dragFlags)
                shown << QString::number(f);
            return QStringLiteral("a drag outlives its gesture: %1").arg(shown.join(QLatin1Char(',')));
        }
        if (!g.followerWiresAtStart.isEmpty() || !g.followerWiresAtEnd.isEmpty() || !g.followerWiresWhole.isEmpty())
            return QStringLiteral("follower wires outlive their drag");
        return QString();
    }

    QRandomGenerator random;
    QTimer dialogCloser;
};

TEST_P(GestureSoakTest, NoGestureLeavesAnIndexOnAnotherRecordOrAWireOnAGonePart)
{
    random.seed(GetParam());
    populate();
    ASSERT_EQ(broken(), QString());
    QStringList story;
    qsizetype mostWires = 0;
    for (int step = 0; step < kSoakSteps; ++step) {
        if (doc().componentList.size() < 4) {
            canvas().cancelPendingActions();
            populate();
        }
        story << doGesture();
        if (story.size() > 8)
            story.removeFirst();
        const QString fault = broken();
        ASSERT_EQ(fault, QString()) << "after step " << step << ": " << story.join(QStringLiteral(", ")).toStdString();
        mostWires = std::max(mostWires, doc().wireList.size());
    }
    // The run wired the experiment up, not only an empty canvas (a short run may not get far).
    if (kSoakSteps >= 1000) {
        EXPECT_GE(mostWires, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GestureSoakTest, ::testing::ValuesIn(soakSeeds()));

}  // namespace
}  // namespace qm::test
