// The select tool on the experiment canvas: its press (what the following moves will do, the
// multimeter's probes, the clock corner), every drag step (rheostat slider, test-bench clips,
// arrows, notes, parts with their wires, wire ends, wire bends, the pan) and the left release
// that ends the drag, drops a wire end and pushes the drag's one undo snapshot.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "canvas/experiment_canvas.h"

namespace qm {

struct HeldProbe;

class CanvasDrags {
public:
    CanvasDrags(const CanvasBindings& bindings, ExperimentSession& session, QWidget* canvas, DesktopServices& desktop,
                CanvasHost& host);

    // The select branch of the canvas's left press.
    void selectToolPressed(int x, int y);
    // One step of the drag the press started, from the pointer's travel since the press.
    void dragMoved(int x, int y);
    // The left release after the canvas cleared the drag flags and finished a new arrow.
    void leftReleased(int x, int y);

    // Picks a wire, detaches one of its ends for dragging or picks a point for a bend.
    void grabWireEnd(int x, int y);
    // The wires of a test-bench clip's terminal follow the clip's sideways travel since the
    // press; on the first step the probes resting on that terminal are lifted off.
    void moveFollowerWires(const QString& terminal, int dx);
    // The wires of a clip's terminal move sideways as in a drag of that clip, outside a drag
    // (the clip's position typed in the panel).
    void moveClipWires(const QString& terminal, int dx);

private:
    void putDownProbe(int x, int y);
    // Takes the held probe's links off (and hands its wires to the other probe where the tips
    // meet); true when any wire was on it.
    bool letGoOfProbe(const Component& m, const HeldProbe& probe);
    // Put on the other probe's tip: the two tips meet, linked to each other.
    void joinProbeTips(Component& m, const HeldProbe& probe);
    // Put on a part's terminal: linked to it, or, on the range of a dual meter whose other range is
    // wired, resting just above it unlinked. False when no terminal is there, or when the link
    // would pass a limit (`refusal` says which).
    bool putProbeOnTerminal(const HeldProbe& probe, int x, int y, QString& refusal);
    void slideRheostat(int dx);
    void moveClip(int clip, int dx);
    void moveComponent(int x, int y, int dx, int dy);
    void moveWireEnd(int dx, int dy);
    void bendWire(int dx, int dy);
    // Draws the grabbed wire along the trail, smoothed; at no offset from the press, as it was.
    void reshapeGrabbedWire(Wire& w, int dx, int dy, const QList<QPoint>& trail);
    void pan(int dx, int dy);
    void dropWireEnd(int x, int y);
    struct EndDrop {
        bool attached = false;  // the end joined a terminal
        bool onProbe = false;  // it was pulled back from a probe's tip
    };
    // Drops the grabbed end of the grabbed wire, which has points: on a terminal it joins, or the
    // wire goes where the end may not join.
    EndDrop dropGrabbedEnd(int x, int y);
    void snapshotRule();
    // Lifts the probes whose links pass the filter and takes their links off; true when any was.
    template <typename Pred>
    bool liftProbesOf(Pred linked);
    // The grabbed wire keeps naming its own record after wires were taken out.
    void followWireRemoval(const QList<int>& removed);
    void showPart(int index);
    void setTab(int page);
    Component* selected();
    Component* multimeter();

    ExperimentDocument& doc() { return *b_.doc; }
    GestureState& g() { return *b_.gesture; }

    CanvasBindings b_;
    ExperimentSession& session_;
    QPointer<QWidget> canvas_;
    DesktopServices& desktop_;
    CanvasHost& host_;
};

}  // namespace qm
