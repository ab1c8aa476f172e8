// The templates of two three-terminal parts joined crosswise ("┹", "┱", "┺", "┲", "┻", "┳", "╄", "┼",
// "╅", "┽"): the first part top left with its middle lead down, the second bottom right with its
// middle lead up, the bridge m2 between a joint on the lower path and one on the upper path, and
// the other members in series on the two paths. Each code is one "∧" table; its "∨" drawing is the
// mirror image, computed from the left edge with the code's natural width.
#include <QList>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");

// `units` grid units plus `whole` times the box's own size (w or h), from the box's corner.
struct Len {
    double units = 0;
    double whole = 0;
    Len(double u = 0, double wh = 0) : units(u), whole(wh) {}
};

Len operator-(Len a, Len b)
{
    return {a.units - b.units, a.whole - b.whole};
}

Len operator*(double k, Len a)
{
    return {k * a.units, k * a.whole};
}

// The members' sizes and the box's own size, as the tables write them.
struct Grid {
    const DrawerFrame& f;
    const Len W{0, 1};
    const Len H{0, 1};
    double w(int i) const { return f.memberWidth(i); }
    double h(int i) const { return f.memberHeight(i); }
    double mx(double a, double b) const { return maxTolerant(a, b); }
    double mx(double a, double b, double c) const { return maxOfFive(a, b, c); }
};

struct Step {
    enum Kind { Member, HLine, VLine, Dot };
    Kind kind = HLine;
    int member = 0;
    Len x, x2, y, y2;  // a member's corner; a line's ends; a dot's centre
    double width = 0, height = 0;  // a member's box, grid units
    int middleLeadDown = 0;
};

// Records a table's rows in drawing order.
struct Ink {
    QList<Step> steps;
    void member(int i, Len left, Len top, double width, double height, int middleLeadDown)
    {
        steps << Step{Step::Member, i, left, {}, top, {}, width, height, middleLeadDown};
    }
    void hLine(Len x1, Len x2, Len lineY) { steps << Step{Step::HLine, 0, x1, x2, lineY, {}}; }
    void vLine(Len lineX, Len y1, Len y2) { steps << Step{Step::VLine, 0, lineX, {}, y1, y2}; }
    void dot(Len dotX, Len dotY) { steps << Step{Step::Dot, 0, dotX, {}, dotY, {}}; }
};

struct DiagonalCode {
    QString code;
    int last = 0;  // the second three-terminal part's place; the first is member 1
    QList<int> mirroredCalls;  // the members in the order the "∨" drawing calls them
    double (*naturalWidth)(const Grid&);
    void (*table)(Ink&, const Grid&);
};

// clang-format off
const DiagonalCode kDiagonalCodes[] = {
    {QStringLiteral("┹"), 3, {3, 2, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.w(2) + s.w(3); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.h(1), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.h(3), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.h(1), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.h(1), g.h(1) + g.h(2) + 0.5*g.h(3));
         k.hLine(0.25 + g.w(1), g.W - 0.25 - 0.5*g.w(3), 0.5*g.h(1));
         k.member(2, 0.25 + g.w(1), g.h(1), g.w(2), g.h(2), 0);
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.h(1) + 0.5*g.h(2));
         k.hLine(0.25 + g.w(1) + g.w(2), 0.25 + g.w(1) + g.w(2) + 0.5*g.w(3), g.h(1) + 0.5*g.h(2));
         k.member(3, 0.25 + g.w(1) + g.w(2), g.h(1) + g.h(2), g.w(3), g.h(3), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(3), 0.5*g.h(1), g.h(1) + g.h(2));
         k.hLine(0.25 + 0.5*g.w(1), g.W - 0.25 - g.w(3), g.H - 0.5*g.h(3));
         k.dot(0.25 + 0.5*g.w(1), g.h(1) + 0.5*g.h(2));
         k.dot(g.W - 0.25 - 0.5*g.w(3), g.h(1) + 0.5*g.h(2));
     }},
    {QStringLiteral("┱"), 4, {4, 2, 3, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.mx(s.w(2), s.w(3)) + s.w(4); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.mx(g.h(1), g.h(3)), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.h(4), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.mx(g.h(1), g.h(3)), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + g.h(2) + 0.5*g.h(4));
         k.member(3, 0.25 + g.w(1), 0, g.mx(g.w(2), g.w(3)), g.mx(g.h(1), g.h(3)), 0);
         k.hLine(0.25 + g.w(1) + g.mx(g.w(2), g.w(3)), g.W - 0.25 - 0.5*g.w(4), 0.5*g.mx(g.h(1), g.h(3)));
         k.member(2, 0.25 + g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.w(2), g.w(3)), g.h(2), 0);
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.h(2));
         k.hLine(0.25 + g.w(1) + g.mx(g.w(2), g.w(3)), 0.25 + g.w(1) + g.mx(g.w(2), g.w(3)) + 0.5*g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.h(2));
         k.member(4, 0.25 + g.w(1) + g.mx(g.w(2), g.w(3)), g.mx(g.h(1), g.h(3)) + g.h(2), g.w(4), g.h(4), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(4), 0.5*g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + g.h(2));
         k.hLine(0.25 + 0.5*g.w(1), g.W - 0.25 - g.w(4), g.H - 0.5*g.h(4));
         k.dot(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.h(2));
         k.dot(g.W - 0.25 - 0.5*g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.h(2));
     }},
    {QStringLiteral("┺"), 4, {4, 2, 3, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.w(2) + s.w(3) + s.w(4); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.h(1), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.h(4), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.h(1), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.h(1), g.h(1) + 0.5*g.mx(g.h(2), g.h(3)));
         k.hLine(0.25 + g.w(1), g.W - 0.25 - 0.5*g.w(4), 0.5*g.h(1));
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.h(1) + 0.5*g.mx(g.h(2), g.h(3)));
         k.member(3, 0.25 + g.w(1), g.h(1), g.w(3), g.mx(g.h(2), g.h(3)), 0);
         k.member(2, 0.25 + g.w(1) + g.w(3), g.h(1), g.w(2), g.mx(g.h(2), g.h(3)), 0);
         k.vLine(0.25 + g.w(1) + g.w(3), g.h(1) + 0.5*g.mx(g.h(2), g.h(3)), g.H - 0.5*g.h(4));
         k.hLine(0.25 + g.w(1) + g.w(2) + g.w(3), g.W - 0.25 - 0.5*g.w(4), g.h(1) + 0.5*g.mx(g.h(2), g.h(3)));
         k.member(4, 0.25 + g.w(1) + g.w(2) + g.w(3), g.h(1) + g.mx(g.h(2), g.h(3)), g.w(4), g.h(4), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(4), 0.5*g.h(1), g.h(1) + g.mx(g.h(2), g.h(3)));
         k.hLine(0.25 + g.w(1) + g.w(3), g.W - 0.25 - g.w(4), g.H - 0.5*g.h(4));
         k.dot(0.25 + g.w(1) + g.w(3), g.h(1) + 0.5*g.mx(g.h(2), g.h(3)));
         k.dot(g.W - 0.25 - 0.5*g.w(4), g.h(1) + 0.5*g.mx(g.h(2), g.h(3)));
     }},
    {QStringLiteral("┲"), 5, {5, 2, 3, 4, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.w(4) + s.mx(s.w(2), s.w(3)) + s.w(5); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.mx(g.h(1), g.h(3)), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.h(5), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.mx(g.h(1), g.h(3)), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.hLine(0.25 + g.w(1), 0.25 + g.w(1) + g.w(4), 0.5*g.mx(g.h(1), g.h(3)));
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.member(3, 0.25 + g.w(1) + g.w(4), 0, g.mx(g.w(2), g.w(3)), g.mx(g.h(1), g.h(3)), 0);
         k.hLine(0.25 + g.w(1) + g.mx(g.w(2), g.w(3)) + g.w(4), g.W - 0.25 - 0.5*g.w(5), 0.5*g.mx(g.h(1), g.h(3)));
         k.member(4, 0.25 + g.w(1), g.mx(g.h(1), g.h(3)), g.w(4), g.mx(g.h(2), g.h(4)), 0);
         k.member(2, 0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)), g.mx(g.w(2), g.w(3)), g.mx(g.h(2), g.h(4)), 0);
         k.vLine(0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)), g.H - 0.5*g.h(5));
         k.hLine(0.25 + g.w(1) + g.mx(g.w(2), g.w(3)) + g.w(4), g.W - 0.25 - 0.5*g.w(5), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.member(5, 0.25 + g.w(1) + g.mx(g.w(2), g.w(3)) + g.w(4), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4)), g.w(5), g.h(5), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(5), 0.5*g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4)));
         k.hLine(0.25 + g.w(1) + g.w(4), g.W - 0.25 - g.w(5), g.H - 0.5*g.h(5));
         k.dot(0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.dot(g.W - 0.25 - 0.5*g.w(5), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
     }},
    {QStringLiteral("┻"), 5, {5, 4, 2, 3, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.mx(s.w(2), s.w(3), s.w(4)) + s.w(5); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.mx(g.h(1), g.h(3)), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.mx(g.h(4), g.h(5)), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.mx(g.h(1), g.h(3)), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + g.h(2) + 0.5*g.mx(g.h(4), g.h(5)));
         k.member(3, 0.25 + g.w(1), 0, g.mx(g.w(2), g.w(3), g.w(4)), g.mx(g.h(1), g.h(3)), 0);
         k.hLine(0.25 + g.w(1) + g.mx(g.w(2), g.w(3), g.w(4)), g.W - 0.25 - 0.5*g.w(5), 0.5*g.mx(g.h(1), g.h(3)));
         k.member(2, 0.25 + g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.w(2), g.w(3), g.w(4)), g.h(2), 0);
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.h(2));
         k.hLine(0.25 + g.w(1) + g.mx(g.w(2), g.w(3), g.w(4)), 0.25 + g.w(1) + 0.5*g.w(5) + g.mx(g.w(2), g.w(3), g.w(4)), g.mx(g.h(1), g.h(3)) + 0.5*g.h(2));
         k.member(4, 0.25 + g.w(1), g.mx(g.h(1), g.h(3)) + g.h(2), g.mx(g.w(2), g.w(3), g.w(4)), g.mx(g.h(4), g.h(5)), 0);
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.H - 0.5*g.mx(g.h(4), g.h(5)));
         k.member(5, 0.25 + g.w(1) + g.mx(g.w(2), g.w(3), g.w(4)), g.mx(g.h(1), g.h(3)) + g.h(2), g.w(5), g.mx(g.h(4), g.h(5)), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(5), 0.5*g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + g.h(2));
         k.dot(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.h(2));
         k.dot(g.W - 0.25 - 0.5*g.w(5), g.mx(g.h(1), g.h(3)) + 0.5*g.h(2));
     }},
    {QStringLiteral("┳"), 5, {5, 4, 2, 3, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.mx(s.w(2), s.w(3)) + s.w(4) + s.w(5); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.mx(g.h(1), g.h(3)), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.h(5), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.mx(g.h(1), g.h(3)), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4)) + 0.5*g.h(5));
         k.member(3, 0.25 + g.w(1), 0, g.mx(g.w(2), g.w(3)), g.mx(g.h(1), g.h(3)), 0);
         k.vLine(0.25 + g.w(1) + g.mx(g.w(2), g.w(3)), 0.5*g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.member(2, 0.25 + g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.w(2), g.w(3)), g.mx(g.h(2), g.h(4)), 0);
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.member(4, 0.25 + g.w(1) + g.mx(g.w(2), g.w(3)), g.mx(g.h(1), g.h(3)), g.w(4), g.mx(g.h(2), g.h(4)), 0);
         k.hLine(g.W - 0.25 - 0.5*g.w(5), g.W - 0.25 - g.w(5), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.member(5, 0.25 + g.w(1) + g.mx(g.w(2), g.w(3)) + g.w(4), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4)), g.w(5), g.h(5), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(5), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4)));
         k.hLine(0.25 + 0.5*g.w(1), g.W - 0.25 - g.w(5), g.H - 0.5*g.h(5));
         k.dot(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.dot(g.W - 0.25 - g.w(4) - g.w(5), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
     }},
    {QStringLiteral("╄"), 5, {5, 4, 2, 3, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.w(2) + s.w(3) + s.w(4) + s.w(5); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.h(1), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.h(5), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.h(1), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.h(1), g.h(1) + 0.5*g.mx(g.h(2), g.h(3), g.h(4)));
         k.hLine(0.25 + g.w(1), 0.25 + g.w(1) + g.w(2) + g.w(3), 0.5*g.h(1));
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.h(1) + 0.5*g.mx(g.h(2), g.h(3), g.h(4)));
         k.member(3, 0.25 + g.w(1), g.h(1), g.w(3), g.mx(g.h(2), g.h(3), g.h(4)), 0);
         k.member(2, 0.25 + g.w(1) + g.w(3), g.h(1), g.w(2), g.mx(g.h(2), g.h(3), g.h(4)), 0);
         k.vLine(0.25 + g.w(1) + g.w(3), g.h(1) + 0.5*g.mx(g.h(2), g.h(3), g.h(4)), g.H - 0.5*g.h(5));
         k.member(4, 0.25 + g.w(1) + g.w(2) + g.w(3), g.h(1), g.w(4), g.mx(g.h(2), g.h(3), g.h(4)), 0);
         k.vLine(0.25 + g.w(1) + g.w(2) + g.w(3), 0.5*g.h(1), g.h(1) + 0.5*g.mx(g.h(2), g.h(3), g.h(4)));
         k.hLine(g.W - 0.25 - g.w(5), g.W - 0.25 - 0.5*g.w(5), g.h(1) + 0.5*g.mx(g.h(2), g.h(3), g.h(4)));
         k.member(5, 0.25 + g.w(1) + g.w(2) + g.w(3) + g.w(4), g.h(1) + g.mx(g.h(2), g.h(3), g.h(4)), g.w(5), g.h(5), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(5), g.h(1) + 0.5*g.mx(g.h(2), g.h(3), g.h(4)), g.h(1) + g.mx(g.h(2), g.h(3), g.h(4)));
         k.hLine(0.25 + g.w(1) + g.w(3), g.W - 0.25 - g.w(5), g.H - 0.5*g.h(5));
         k.dot(0.25 + g.w(1) + g.w(3), g.h(1) + 0.5*g.mx(g.h(2), g.h(3), g.h(4)));
         k.dot(g.W - 0.25 - g.w(4) - g.w(5), g.h(1) + 0.5*g.mx(g.h(2), g.h(3), g.h(4)));
     }},
    {QStringLiteral("┼"), 6, {6, 5, 2, 3, 4, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.w(4) + s.mx(s.w(2), s.w(3), s.w(5)) + s.w(6); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.mx(g.h(1), g.h(3)), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.mx(g.h(5), g.h(6)), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.mx(g.h(1), g.h(3)), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.hLine(0.25 + g.w(1), 0.25 + g.w(1) + g.w(4), 0.5*g.mx(g.h(1), g.h(3)));
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.member(3, 0.25 + g.w(1) + g.w(4), 0, g.mx(g.w(2), g.w(3), g.w(5)), g.mx(g.h(1), g.h(3)), 0);
         k.hLine(0.25 + g.w(1) + g.w(4) + g.mx(g.w(2), g.w(3), g.w(5)), g.W - 0.25 - 0.5*g.w(6), 0.5*g.mx(g.h(1), g.h(3)));
         k.member(4, 0.25 + g.w(1), g.mx(g.h(1), g.h(3)), g.w(4), g.mx(g.h(2), g.h(4)), 0);
         k.member(2, 0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)), g.mx(g.w(2), g.w(3), g.w(5)), g.mx(g.h(2), g.h(4)), 0);
         k.vLine(0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)), g.H - 0.5*g.mx(g.h(5), g.h(6)));
         k.hLine(0.25 + g.w(1) + g.w(4) + g.mx(g.w(2), g.w(3), g.w(5)), g.W - 0.25 - 0.5*g.w(6), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.member(5, 0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4)), g.mx(g.w(2), g.w(3), g.w(5)), g.mx(g.h(5), g.h(6)), 0);
         k.member(6, 0.25 + g.w(1) + g.w(4) + g.mx(g.w(2), g.w(3), g.w(5)), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4)), g.w(6), g.mx(g.h(5), g.h(6)), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(6), 0.5*g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4)));
         k.dot(0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
         k.dot(g.W - 0.25 - 0.5*g.w(6), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4)));
     }},
    {QStringLiteral("╅"), 6, {6, 5, 2, 3, 4, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.w(4) + s.mx(s.w(2), s.w(3)) + s.w(5) + s.w(6); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.mx(g.h(1), g.h(3)), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.h(6), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.mx(g.h(1), g.h(3)), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(5)));
         k.hLine(0.25 + g.w(1), 0.25 + g.w(1) + g.w(4), 0.5*g.mx(g.h(1), g.h(3)));
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(5)));
         k.member(3, 0.25 + g.w(1) + g.w(4), 0, g.mx(g.w(2), g.w(3)), g.mx(g.h(1), g.h(3)), 0);
         k.member(4, 0.25 + g.w(1), g.mx(g.h(1), g.h(3)), g.w(4), g.mx(g.h(2), g.h(4), g.h(5)), 0);
         k.member(2, 0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)), g.mx(g.w(2), g.w(3)), g.mx(g.h(2), g.h(4), g.h(5)), 0);
         k.vLine(0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(5)), g.H - 0.5*g.h(6));
         k.member(5, 0.25 + g.w(1) + g.mx(g.w(2), g.w(3)) + g.w(4), g.mx(g.h(1), g.h(3)), g.w(5), g.mx(g.h(2), g.h(4), g.h(5)), 0);
         k.vLine(0.25 + g.w(1) + g.mx(g.w(2), g.w(3)) + g.w(4), 0.5*g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(5)));
         k.hLine(g.W - 0.25 - g.w(6), g.W - 0.25 - 0.5*g.w(6), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(5)));
         k.member(6, 0.25 + g.w(1) + g.mx(g.w(2), g.w(3)) + g.w(4) + g.w(5), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4), g.h(5)), g.w(6), g.h(6), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(6), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(5)), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4), g.h(5)));
         k.hLine(0.25 + g.w(1) + g.w(4), g.W - 0.25 - g.w(6), g.H - 0.5*g.h(6));
         k.dot(0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(5)));
         k.dot(g.W - 0.25 - g.w(5) - g.w(6), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(5)));
     }},
    {QStringLiteral("┽"), 7, {7, 6, 5, 2, 3, 4, 1},
     [](const Grid& s) { return 0.5 + s.w(1) + s.w(4) + s.mx(s.w(2), s.w(3), s.w(5)) + s.w(6) + s.w(7); },
     [](Ink& k, const Grid& g) {
         k.vLine(0.25, 0.5*g.mx(g.h(1), g.h(3)), 0.5*g.H);
         k.vLine(g.W - 0.25, g.H - 0.5*g.mx(g.h(5), g.h(7)), 0.5*g.H);
         k.member(1, 0.25, 0, g.w(1), g.mx(g.h(1), g.h(3)), 1);
         k.vLine(0.25 + 0.5*g.w(1), g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(6)));
         k.hLine(0.25 + g.w(1), 0.25 + g.w(1) + g.w(4), 0.5*g.mx(g.h(1), g.h(3)));
         k.hLine(0.25 + 0.5*g.w(1), 0.25 + g.w(1), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(6)));
         k.member(3, 0.25 + g.w(1) + g.w(4), 0, g.mx(g.w(2), g.w(3), g.w(5)), g.mx(g.h(1), g.h(3)), 0);
         k.member(4, 0.25 + g.w(1), g.mx(g.h(1), g.h(3)), g.w(4), g.mx(g.h(2), g.h(4), g.h(6)), 0);
         k.member(2, 0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)), g.mx(g.w(2), g.w(3), g.w(5)), g.mx(g.h(2), g.h(4), g.h(6)), 0);
         k.vLine(0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(6)), g.H - 0.5*g.mx(g.h(5), g.h(7)));
         k.member(5, 0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4), g.h(6)), g.mx(g.w(2), g.w(3), g.w(5)), g.mx(g.h(5), g.h(7)), 0);
         k.member(6, 0.25 + g.w(1) + g.w(4) + g.mx(g.w(2), g.w(3), g.w(5)), g.mx(g.h(1), g.h(3)), g.w(6), g.mx(g.h(2), g.h(4), g.h(6)), 0);
         k.vLine(0.25 + g.w(1) + g.w(4) + g.mx(g.w(2), g.w(3), g.w(5)), 0.5*g.mx(g.h(1), g.h(3)), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(6)));
         k.hLine(g.W - 0.25 - g.w(7), g.W - 0.25 - 0.5*g.w(7), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(6)));
         k.member(7, 0.25 + g.w(1) + g.w(4) + g.mx(g.w(2), g.w(3), g.w(5)) + g.w(6), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4), g.h(6)), g.w(7), g.mx(g.h(5), g.h(7)), 0);
         k.vLine(g.W - 0.25 - 0.5*g.w(7), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(6)), g.mx(g.h(1), g.h(3)) + g.mx(g.h(2), g.h(4), g.h(6)));
         k.hLine(0.25 + g.w(1) + g.w(4) + g.mx(g.w(2), g.w(3), g.w(5)), g.W - 0.25 - g.w(7), g.H - 0.5*g.mx(g.h(5), g.h(7)));
         k.dot(0.25 + g.w(1) + g.w(4), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(6)));
         k.dot(g.W - 0.25 - g.w(6) - g.w(7), g.mx(g.h(1), g.h(3)) + 0.5*g.mx(g.h(2), g.h(4), g.h(6)));
     }},
};
// clang-format on

// Draws recorded rows; mirrored, every X is measured from the left edge as the natural width less
// the unmirrored offset (a box less its width too), the three-terminal members face the other way,
// the others are entered by their other ends, and the members are called in `calls` order.
void paint(DrawerFrame& f, const QList<Step>& steps, int last, const QList<int>& calls, double natural,
           bool mirrored)
{
    auto memberStep = [&](int i) {
        for (const Step& s : steps)
            if (s.kind == Step::Member && s.member == i)
                return s;
        return Step{};
    };
    auto xOf = [&](Len p, double width) {
        if (!mirrored || (p.units == 0 && p.whole == 0.5))  // the box's centre line stays put
            return f.x + p.whole * f.w + p.units * f.m.unitX;
        return f.x + (natural - (p.units + p.whole * natural) - width) * f.m.unitX;
    };
    auto yOf = [&](Len p) { return f.y + p.whole * f.h + p.units * f.m.unitY; };
    int call = 0;
    bool dots = false;
    for (Step s : steps) {
        switch (s.kind) {
        case Step::Member: {
            if (mirrored)
                s = memberStep(calls.value(call++));
            const bool threeTerminal = s.member == 1 || s.member == last;
            const QString text = f.member(s.member);
            QString side;
            if (threeTerminal) {
                side = f.sides.value(s.member == 1 ? 0 : 1);
                if (mirrored)
                    side = swapSide(side);
            }
            const QString entered = mirrored && !threeTerminal && !text.isEmpty() ? partnerTerminal(text) : text;
            f.drawMember(entered, xOf(s.x, s.width), yOf(s.y), s.width * f.m.unitX, s.height * f.m.unitY,
                         s.middleLeadDown, side);
            break;
        }
        case Step::HLine:
            f.hLine(xOf(s.x, 0), xOf(s.x2, 0), yOf(s.y));
            break;
        case Step::VLine:
            f.vLine(xOf(s.x, 0), yOf(s.y), yOf(s.y2));
            break;
        case Step::Dot:
            if (!dots)
                f.penWidth(5);
            dots = true;
            drawDot(f.context.canvas, pixel(xOf(s.x, 0)), pixel(yOf(s.y)));
            break;
        }
    }
    if (dots)
        f.penWidth(0);
}

void drawEndLeads(DrawerFrame& f)
{
    const double mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, mid);
}

// Two three-terminal parts acting as one, its middle lead up: m1 over m2. The left terminal joins
// both left ends; the right one m1's right end and m2's middle; the middle one m1's middle and m2's
// right end.
void pairedUpward(Ink& k, const Grid& g)
{
    const double M = g.mx(g.w(1), g.w(2)), H1 = g.h(1), H2 = g.h(2);
    k.vLine(0.25, 0.25 + 0.5 * H1, 0.25 + H1 + 0.5 * H2);
    k.vLine(g.W - 0.25, 0.25 + 0.5 * H1, 0.25 + H1 + H2);
    k.vLine(0.5 * g.W, 0, 0.25);
    k.hLine(0.25 + 0.5 * M, 0.25 + M, 0.25);
    k.hLine(0.25 + M, g.W - 0.25, 0.25 + 0.5 * H1);
    k.member(1, 0.25, 0.25, M, H1, 0);
    k.member(2, 0.25, 0.25 + H1, M, H2, 1);
    k.hLine(0.25 + 0.5 * M, g.W - 0.25, g.H - 0.125);
    k.vLine(0.25 + M, 0.25, 0.25 + H1 + 0.5 * H2);
    k.dot(0.25, 0.5 * g.H);
    k.dot(g.W - 0.25, 0.5 * g.H);
    k.dot(0.5 * g.W, 0.25);
}

// The same turned upside down, its middle lead down: m2 over m1.
void pairedDownward(Ink& k, const Grid& g)
{
    const double M = g.mx(g.w(1), g.w(2)), H1 = g.h(1), H2 = g.h(2);
    k.vLine(0.25, 0.125 + 0.5 * H2, 0.125 + H2 + 0.5 * H1);
    k.vLine(g.W - 0.25, 0.125, 0.125 + H2 + 0.5 * H1);
    k.vLine(0.5 * g.W, g.H, g.H - 0.25);
    k.hLine(0.25 + 0.5 * M, 0.25 + M, g.H - 0.25);
    k.hLine(0.25 + M, g.W - 0.25, g.H - 0.25 - 0.5 * H1);
    k.member(2, 0.25, 0.125, M, H2, 0);
    k.member(1, 0.25, 0.125 + H2, M, H1, 1);
    k.hLine(0.25 + 0.5 * M, g.W - 0.25, 0.125);
    k.vLine(0.25 + M, g.H - 0.25, 0.125 + 0.5 * H2);
    k.dot(0.25, 0.5 * g.H);
    k.dot(g.W - 0.25, 0.5 * g.H);
    k.dot(0.5 * g.W, g.H - 0.25);
}

}  // namespace

bool drawPairDiagonalTemplate(DrawerFrame& f)
{
    for (const DiagonalCode& code : kDiagonalCodes) {
        if (code.code != f.kindCode)
            continue;
        drawEndLeads(f);
        if (f.mark != kPositive && f.mark != kNegative)
            return true;
        const Grid g{f};
        Ink ink;
        code.table(ink, g);
        paint(f, ink.steps, code.last, code.mirroredCalls, code.naturalWidth(g), f.mark == kNegative);
        return true;
    }
    return false;
}

bool drawPairedThreeTerminalTemplate(DrawerFrame& f)
{
    if (f.kindCode != QStringLiteral("〓"))
        return false;
    // Steered like a real three-terminal part: by the middle lead's direction and the side faced,
    // never by the entry mark.
    drawEndLeads(f);
    if ((f.middleLeadDown != 0 && f.middleLeadDown != 1) || (f.side != kSideLeft && f.side != kSideRight))
        return true;
    const Grid g{f};
    Ink ink;
    if (f.middleLeadDown == 0)
        pairedUpward(ink, g);
    else
        pairedDownward(ink, g);
    const QList<int> calls = f.middleLeadDown == 0 ? QList<int>{1, 2} : QList<int>{2, 1};
    paint(f, ink.steps, 2, calls, g.mx(g.w(1), g.w(2)) + 0.75, f.side == kSideRight);
    return true;
}

}  // namespace qm
