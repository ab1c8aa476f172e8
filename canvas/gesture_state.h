// The experiment canvas's gesture state: set by the left press, read by the mouse moves, the
// release and the repaint. The part the repaint draws (the pending wire and the arrow being
// drawn, from the last press) is the repaint's CanvasGesture, which this state extends, so
// there is one copy of it. Owned by the application next to the experiment document.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include "model/document.h"
#include "render/experiment_repaint.h"

namespace qm {

// A wire that follows a dragged part or test-bench clip, with copies taken when it was collected.
struct FollowerWire {
    int wireIndex = 0;  // 1-based into wireList
    QList<QPoint> points;
    QString startTerminal;
    QString endTerminal;

    friend bool operator==(const FollowerWire&, const FollowerWire&) = default;
};

// From CanvasGesture: pressX, pressY (the last left press on the canvas, canvas pixels; the
// start of a new arrow), wirePending, pendingWirePoints, arrowDrawn, arrowEndX, arrowEndY.
struct GestureState : CanvasGesture {
    // Set by the select and arrow presses; while set, moves drag, pan or stretch.
    int canvasDragArmed = 0;
    int dragActive = 0;
    int dragChanged = 0;
    int sliderDrag = 0;
    int clip1Drag = 0;
    int clip2Drag = 0;
    int dragStartValue = 0;  // the slider position or the held clip's x offset at the press
    int grabbedArrow = 0;  // 1-based into arrowList, 0 none
    int grabbedNote = 0;  // 1-based into annotationList, 0 none
    int grabOffsetX = 0;
    int grabOffsetY = 0;
    int draggingComponent = 0;
    int draggingWireEnd = 0;
    int grabbedWire = 0;  // 1-based into wireList, 0 none
    int grabbedWirePoint = 0;  // 1-based into that wire's points, 0 none
    QList<QPoint> grabbedWireOriginalPoints;
    QString grabbedEndTerminal;  // the terminal the held wire end lay on at its press; empty when free
    int wireBendMoved = 0;
    int heldProbe = 0;  // 0, or 1 / 2 while probe ∧ / ∨ is picked up

    // The wires that follow a dragged part or clip: start end on it, end end on it, or the
    // whole wire on it (or one end on it and the other free).
    QList<FollowerWire> followerWiresAtStart;
    QList<FollowerWire> followerWiresAtEnd;
    QList<FollowerWire> followerWiresWhole;
    // The lists as the last select press found them; the pan moves everything from these.
    QList<Component> panSnapshotComponents;
    QList<Wire> panSnapshotWires;
    QList<Annotation> panSnapshotAnnotations;
    QList<Arrow> panSnapshotArrows;

    // The start terminal text of the wire being drawn; its trail (start anchor, press point,
    // then every move) is pendingWirePoints.
    QString pendingWireStart;

    // The pointer's last place on the canvas: its last move there, or the press after it.
    int lastMouseX = 0;
    int lastMouseY = 0;
    // 1 from a left press on the canvas to its release, or until the pointer leaves the canvas,
    // which ends the gesture as a release at the last place on the canvas would. So does the
    // first sign that the release went elsewhere (a move or press without the button held).
    int leftGestureOpen = 0;
    // 1 from a right press on the canvas to its release. One button's gesture at a time: the
    // other button does nothing while either is open.
    int rightGestureOpen = 0;
    // 1 when the last delete-tool press deleted something.
    int deletedOnPress = 0;

    // The note editor opened by the note tool's press; the panel's note editor measures and
    // commits it.
    int noteEditing = 0;
    int noteEditorWidth = 0;
    int noteEditorHeight = 0;
    int noteCharWidth = 0;  // width of "aaa" in the editor's font
    int noteLineHeight = 0;  // height of one line in the editor's font
    QPoint noteCaretPoint;

    // After wires at the given 1-based indexes were removed, the grabbed wire keeps naming its
    // own record, or none when it went.
    void followWireRemoval(const QList<int>& removed)
    {
        if (grabbedWire == 0 || removed.isEmpty())
            return;
        if (removed.contains(grabbedWire)) {
            grabbedWire = 0;
            grabbedWirePoint = 0;
            draggingWireEnd = 0;
            wireBendMoved = 0;
            grabbedWireOriginalPoints.clear();
            return;
        }
        const int before = grabbedWire;
        for (int r : removed)
            if (r < before)
                --grabbedWire;
    }
};

}  // namespace qm
