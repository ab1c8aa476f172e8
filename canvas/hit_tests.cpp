/*
 * Answers what lies under a canvas point by scanning the experiment's lists and returning a
 * 1-based index (or 1), with 0 for no hit. Arrows are found by distance to points sampled along
 * the shaft, notes by their box and wires by their stored points. Parts use a fixed hit box per
 * kind, looked up by componentHitBox and tested by componentAt.
 */
#include "canvas/hit_tests.h"

#include <cmath>

namespace qm {

int arrowAt(const QList<Arrow>& arrows, int x, int y)
{
    for (qsizetype i = 0; i < arrows.size(); ++i) {
        const Arrow& a = arrows[i];
        auto near = [&](int sx, int sy) {
            const double dx = double(x) - sx, dy = double(y) - sy;
            // Comparing the squared distance with 100 gives a circle of radius 10 px without a
            // square root.
            return dx * dx + dy * dy <= 100.0;
        };
        if (near(a.x, a.y) || near(a.x + a.dx, a.y + a.dy))
            return int(i) + 1;
        const int len = int(std::sqrt(double(a.dx) * a.dx + double(a.dy) * a.dy));
        // This gives about one sample per 7 px of length. An arrow with dx 70, dy 0 gets k = 9
        // samples spaced about 7.8 px apart, the last being the tip again; arrows shorter than 14
        // px get k = 0, and only their ends are tested.
        const int k = std::max(int(std::floor(len / 7.0)) - 1, 0);
        for (int j = 1; j <= k; ++j)
            if (near(int(a.x + (double(a.dx) / k) * j), int(a.y + j * (double(a.dy) / k))))
                return int(i) + 1;
    }
    return 0;
}

int annotationAt(const QList<Annotation>& notes, int x, int y)
{
    // Scanning from the back finds the note drawn last first; the strict comparisons make the box
    // edges miss.
    for (qsizetype i = notes.size() - 1; i >= 0; --i) {
        const Annotation& n = notes[i];
        if (x > n.x && x < n.x + n.width && y > n.y && y < n.y + n.height)
            return int(i) + 1;
    }
    return 0;
}

int wireAt(const QList<Wire>& wires, int x, int y, int reach)
{
    for (qsizetype i = 0; i < wires.size(); ++i)
        for (const QPoint& p : wires[i].points)
            if (p.x() >= x - reach && p.x() <= x + reach && p.y() >= y - reach && p.y() <= y + reach)
                return int(i) + 1;
    return 0;
}

bool componentHitBox(const Component& c, int& x0, int& y0, int& x1, int& y1)
{
    struct Box {
        const QString* kind;
        int x0, y0, x1, y1;
    };
    static const Box kBoxes[] = {
        {&kind::Switch, 0, 0, 153, 80},         {&kind::DoubleThrow, 0, 0, 206, 80},
        {&kind::Lamp, 0, 30, 153, 113},         {&kind::TemperatureLamp, 0, 30, 153, 113},
        {&kind::Bell, 0, 0, 154, 121},          {&kind::Resistor, 0, 0, 150, 45},
        {&kind::ResistanceBox, 0, 0, 175, 112}, {&kind::Rheostat, 0, 0, 210, 74},
        {&kind::Motor, 0, 0, 165, 118},         {&kind::Diode, 0, 0, 100, 158},
        {&kind::Multimeter, 0, 0, 140, 251},    {&kind::Galvanometer, 0, 0, 149, 180},
        {&kind::AmmeterSingle, 0, 0, 149, 180}, {&kind::VoltmeterSingle, 0, 0, 149, 180},
        {&kind::AmmeterDual, 0, 0, 149, 180},   {&kind::VoltmeterDual, 0, 0, 149, 180},
        {&kind::TerminalPost, 0, 0, 99, 44},    {&kind::TestBench, 0, 0, 578, 48},
        {&kind::Flask, 0, 0, 120, 416},
    };
    // A power source's box depends on its state. States 1 to 4 widen it by 72 px per step (state 3
    // spans 216 by 34), states 5 to 7 keep the 200 px height set above, and any other state has no
    // box.
    if (c.kind == kind::PowerSource) {
        x0 = 0;
        y1 = 200;
        switch (c.state) {
        case 0:
            y0 = 0, x1 = 75, y1 = 110;
            return true;
        case 1:
        case 2:
        case 3:
        case 4:
            y0 = 0, x1 = 72 * c.state, y1 = 34;
            return true;
        case 5:
            y0 = 30, x1 = 150;
            return true;
        case 6:
            y0 = 20, x1 = 171;
            return true;
        case 7:
            y0 = 0, x1 = 200;
            return true;
        default:
            return false;
        }
    }
    for (const Box& b : kBoxes)
        if (*b.kind == c.kind) {
            x0 = b.x0, y0 = b.y0, x1 = b.x1, y1 = b.y1;
            return true;
        }
    return false;
}

int componentAt(const QList<Component>& components, int index, int x, int y)
{
    // An index outside 1..size, or a part without a box, is never hit.
    if (index < 1 || index > components.size())
        return 0;
    const Component& c = components.at(index - 1);
    int x0, y0, x1, y1;
    if (!componentHitBox(c, x0, y0, x1, y1))
        return 0;
    const int dx = x - c.x, dy = y - c.y;
    // The point is taken relative to the part's x and y, and both edges count.
    return dx >= x0 && dx <= x1 && dy >= y0 && dy <= y1 ? 1 : 0;
}

int canvasIsEmpty(const ExperimentDocument& doc)
{
    return doc.componentList.isEmpty() && doc.wireList.isEmpty() && doc.arrowList.isEmpty() &&
                   doc.annotationList.isEmpty()
               ? 1
               : 0;
}

}  // namespace qm
