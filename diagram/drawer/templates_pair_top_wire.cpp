// The templates of a pair of three-terminal parts chained from the first one's middle to the
// second one's end, the second one's middle wired back over the top to the left node ("м", "н",
// "о", "р", "с", "у", "х", "ш", "ь", "э", "ю", "ㄅ", "ㄉ", "ˋ", "ˊ"). Below a top margin of an eighth
// unit that carries that wire, the second part T2 stands in an upper row and the first part T1 in
// a lower row, both with their middle leads up, between two rails a quarter unit inside the box.
// The codes differ only in which ends reach their nodes through a member instead of a wire, so
// one layout draws them all from the members' roles.
#include <QList>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"

namespace qm {

namespace {

const QString kPositive = QStringLiteral("∧");
const QString kNegative = QStringLiteral("∨");
constexpr double kTolerance = 1e-7;

// Which member stands at each place; 0 where the ends meet by a plain wire. T1 is member 1, T2
// the last member.
struct TopWireRoles {
    char16_t code;
    int count;   // members
    int link;    // from T1's middle to T2's end, before T2 in the upper row
    int left;    // from the left node to T1, before T1 in the lower row
    int right;   // from T1 to the right node, after T1 in the lower row, under the upper row
    int beyond;  // from T2 to the right node, after T2 in the upper row
    // Where the lower row has its right member, that member's column as wide as the upper row:
    // the widths compared in pixels rather than in grid units.
    bool columnInPixels = false;
    // In the "∨" layout with the upper row packed at the left rail: the column's member is drawn
    // before the upper row rather than after it.
    bool columnDrawnFirst = false;
};

constexpr TopWireRoles kTopWireCodes[] = {
    {u'\u043c', 2, 0, 0, 0, 0},              // м
    {u'\u043d', 3, 0, 2, 0, 0},              // н
    {u'\u043e', 3, 0, 0, 2, 0},              // о (Cyrillic)
    {u'\u0440', 3, 0, 0, 0, 2},              // р (Cyrillic)
    {u'\u0441', 4, 0, 2, 3, 0},              // с (Cyrillic)
    {u'\u0443', 4, 0, 2, 0, 3},              // у (Cyrillic)
    {u'\u0445', 4, 0, 0, 2, 3},              // х (Cyrillic)
    {u'\u0448', 5, 0, 2, 3, 4, false, true},  // ш
    {u'\u044c', 3, 2, 0, 0, 0},              // ь
    {u'\u044d', 4, 2, 3, 0, 0},              // э
    {u'\u044e', 4, 2, 0, 3, 0, true, true},  // ю
    {u'\u3105', 4, 2, 0, 0, 3},              // ㄅ
    {u'\u3109', 5, 2, 3, 4, 0, false, true},  // ㄉ
    {u'\u02cb', 5, 2, 3, 0, 4},              // ˋ
    {u'\u02ca', 5, 2, 0, 3, 4},              // ˊ
};

const TopWireRoles* rolesOf(const QString& kindCode)
{
    if (kindCode.size() != 1)
        return nullptr;
    for (const TopWireRoles& roles : kTopWireCodes)
        if (roles.code == kindCode.at(0).unicode())
            return &roles;
    return nullptr;
}

// One move of a layout, in pixel offsets from the box's top-left corner.
struct Step {
    enum class Kind { Member, HLine, VLine };
    Kind kind;
    int member = 0;
    double x1 = 0, y1 = 0;  // a member's box corner; a horizontal line's start; a vertical line's x and start
    double x2 = 0, y2 = 0;  // a member's box size; a horizontal line's end x; a vertical line's end y
};

Step memberStep(int i, double x, double y, double width, double height)
{
    return {Step::Kind::Member, i, x, y, width, height};
}

Step hLineStep(double x1, double x2, double y)
{
    return {Step::Kind::HLine, 0, x1, y, x2, 0};
}

Step vLineStep(double x, double y1, double y2)
{
    return {Step::Kind::VLine, 0, x, y1, 0, y2};
}

// The sizes the layouts share (pixels). An absent member has width 0.
struct Sizes {
    double q = 0;       // the rails' inset
    double top = 0;     // the top margin, where the top wire runs
    double upperH = 0;  // the row of T2
    double lowerH = 0;  // the row of T1
    double wLeft = 0, w1 = 0, wLink = 0, wT2 = 0, wBeyond = 0;
    double chain = 0;     // the upper row's own width
    double column = 0;    // the width above T1's right end: the right member's column, or the upper row
    bool hasRight = false;
    bool stretchT2 = false;  // T2 alone above the right member, drawn as wide as its column
    bool filler = false;     // the upper row shorter than its column
};

Sizes sizesOf(const DrawerFrame& f, const TopWireRoles& r)
{
    const auto width = [&](int i) { return i ? f.memberWidth(i) : 0.0; };
    // A row's height: the running maximum of its members' heights in member order.
    const auto rowHeight = [&](std::initializer_list<int> ids) {
        double height = 0;
        bool first = true;
        for (int i : ids) {
            if (!i)
                continue;
            height = first ? f.memberHeight(i) : maxTolerant(height, f.memberHeight(i));
            first = false;
        }
        return height * f.m.unitY;
    };
    Sizes s;
    s.q = f.m.quarterUnitX;
    s.top = f.m.eighthUnitY;
    s.lowerH = rowHeight({1, r.left, r.right});
    s.upperH = rowHeight({r.link, r.beyond, r.count});
    s.wLeft = width(r.left) * f.m.unitX;
    s.w1 = f.memberPixelWidth(1);
    s.wLink = width(r.link) * f.m.unitX;
    s.wT2 = f.memberPixelWidth(r.count);
    s.wBeyond = width(r.beyond) * f.m.unitX;
    const double chain = width(r.link) + width(r.beyond) + width(r.count);
    s.chain = chain * f.m.unitX;
    s.column = s.chain;
    s.hasRight = r.right != 0;
    if (s.hasRight) {
        s.column = r.columnInPixels ? maxTolerant(f.memberPixelWidth(r.right), s.chain)
                                    : maxTolerant(f.memberWidth(r.right), chain) * f.m.unitX;
        s.stretchT2 = !r.link && !r.beyond;
        if (s.stretchT2)
            s.wT2 = s.column;
        else
            s.filler = s.column - s.chain > kTolerance;
    }
    return s;
}

// The "∧" layout: T1 in the lower row with its members from the left rail, the upper row from T1's
// right edge, the top wire from the left rail's top to T2's middle lead.
QList<Step> forwardLayout(const DrawerFrame& f, const TopWireRoles& r, const Sizes& s)
{
    const double q = s.q, W = f.w, H = f.h;
    const double lowerTop = s.top + s.upperH, lowerMid = H - s.lowerH / 2, upperMid = s.top + s.upperH / 2;
    const double t1X = q + s.wLeft, columnX = t1X + s.w1, t1Middle = t1X + s.w1 / 2;
    const double t2X = columnX + s.wLink;
    QList<Step> steps{vLineStep(q, s.top, lowerMid), vLineStep(W - q, upperMid, lowerMid)};
    if (r.left)
        steps << memberStep(r.left, q, lowerTop, s.wLeft, s.lowerH);
    steps << memberStep(1, t1X, lowerTop, s.w1, s.lowerH);
    if (r.right)
        steps << memberStep(r.right, columnX, lowerTop, s.column, s.lowerH);
    else
        steps << hLineStep(columnX, W - q, lowerMid);
    steps << vLineStep(t1Middle, upperMid, lowerTop) << hLineStep(t1Middle, columnX, upperMid);
    if (r.link)
        steps << memberStep(r.link, columnX, s.top, s.wLink, s.upperH);
    steps << memberStep(r.count, t2X, s.top, s.wT2, s.upperH);
    if (r.beyond)
        steps << memberStep(r.beyond, t2X + s.wT2, s.top, s.wBeyond, s.upperH);
    if (s.filler)
        steps << hLineStep(columnX + s.chain, W - q, upperMid);
    steps << hLineStep(q, t2X + s.wT2 / 2, s.top);
    return steps;
}

// The "∨" layout as the mirror image of the "∧" one: every x reflected, the members drawn in the
// reverse order; the rails keep their place at the start.
QList<Step> mirrored(const DrawerFrame& f, const QList<Step>& forward)
{
    QList<Step> steps;
    for (qsizetype k = 0; k < forward.size(); ++k) {
        Step step = forward.at(k < 2 ? k : forward.size() + 1 - k);
        switch (step.kind) {
        case Step::Kind::Member:
            step.x1 = f.w - step.x1 - step.x2;
            break;
        case Step::Kind::HLine:
            step.x1 = f.w - step.x1;
            step.x2 = f.w - step.x2;
            break;
        case Step::Kind::VLine:
            step.x1 = f.w - step.x1;
            break;
        }
        steps << step;
    }
    return steps;
}

// The "∨" layout of the codes whose upper row of two or three members may be narrower than its
// column: that row stands at the left rail, not at the column's right end, and the wire from T1's
// middle reaches over the gap to it.
QList<Step> packedReverseLayout(const DrawerFrame& f, const TopWireRoles& r, const Sizes& s)
{
    const double q = s.q, W = f.w, H = f.h;
    const double lowerTop = s.top + s.upperH, lowerMid = H - s.lowerH / 2, upperMid = s.top + s.upperH / 2;
    const double t1X = q + s.column, t1Middle = t1X + s.w1 / 2;
    const double t2X = q + s.wBeyond;
    QList<Step> steps{vLineStep(q, upperMid, lowerMid), vLineStep(W - q, s.top, lowerMid)};
    const Step column = memberStep(r.right, q, lowerTop, s.column, s.lowerH);
    if (r.columnDrawnFirst)
        steps << column;
    if (r.beyond)
        steps << memberStep(r.beyond, q, s.top, s.wBeyond, s.upperH);
    steps << memberStep(r.count, t2X, s.top, s.wT2, s.upperH);
    if (r.link)
        steps << memberStep(r.link, t2X + s.wT2, s.top, s.wLink, s.upperH);
    steps << hLineStep(t2X + s.wT2 / 2, W - q, s.top) << hLineStep(q + s.chain, t1Middle, upperMid)
          << vLineStep(t1Middle, upperMid, lowerTop);
    if (!r.columnDrawnFirst)
        steps << column;
    steps << memberStep(1, t1X, lowerTop, s.w1, s.lowerH);
    if (r.left)
        steps << memberStep(r.left, t1X + s.w1, lowerTop, s.wLeft, s.lowerH);
    return steps;
}

// Runs a layout. Entered by "∧" every member is drawn by itself, T1 and T2 facing their stored
// sides; entered by "∨" T1 and T2 face the other way and every other member is entered from its
// other end. Both middle leads point up.
void run(const DrawerFrame& f, const TopWireRoles& r, const QList<Step>& steps, bool reversed)
{
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Member: {
            const bool threeTerminal = step.member == 1 || step.member == r.count;
            QString side;
            if (threeTerminal) {
                side = f.sides.value(step.member == 1 ? 0 : 1);
                if (reversed)
                    side = swapSide(side);
            }
            const QString text = f.member(step.member);
            f.drawMember(reversed && !threeTerminal ? partnerTerminal(text) : text, f.x + step.x1, f.y + step.y1,
                         step.x2, step.y2, 0, side);
            break;
        }
        case Step::Kind::HLine:
            f.hLine(f.x + step.x1, f.x + step.x2, f.y + step.y1);
            break;
        case Step::Kind::VLine:
            f.vLine(f.x + step.x1, f.y + step.y1, f.y + step.y2);
            break;
        }
    }
}

}  // namespace

bool drawPairTopWireTemplate(DrawerFrame& f)
{
    const TopWireRoles* roles = rolesOf(f.kindCode);
    if (!roles)
        return false;
    const double mid = f.y + f.m.halfHeight;
    f.penWidth(0);
    f.hLine(f.x, f.x + f.m.quarterUnitX, mid);
    f.hLine(f.x + f.w, f.x + f.w - f.m.quarterUnitX, mid);
    const bool forward = f.mark == kPositive;
    if (!forward && f.mark != kNegative)
        return true;
    // A record missing members has nothing to stand in the places the code names.
    if (f.members.size() < roles->count)
        return true;
    const Sizes sizes = sizesOf(f, *roles);
    if (forward)
        run(f, *roles, forwardLayout(f, *roles, sizes), false);
    else if (sizes.hasRight && !sizes.stretchT2)
        run(f, *roles, packedReverseLayout(f, *roles, sizes), true);
    else
        run(f, *roles, mirrored(f, forwardLayout(f, *roles, sizes)), true);
    f.dots({{f.x + f.m.quarterUnitX, mid}, {f.x + f.w - f.m.quarterUnitX, mid}});
    return true;
}

}  // namespace qm
