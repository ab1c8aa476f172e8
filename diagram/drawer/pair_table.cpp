#include "diagram/drawer/pair_table.h"

#include <algorithm>
#include <cmath>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/part_symbol.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

namespace {

constexpr double kTolerance = 1e-7;

// Grid units of a sum: the value a maximum compares.
double gridValue(const GridSum& sum, const DrawerFrame& f);

double maximumOf(const GridSum::Term& t, const DrawerFrame& f)
{
    std::vector<double> v;
    for (const GridSum& arg : *t.args)
        v.push_back(gridValue(arg, f));
    if (t.inPixels)
        return v[1] * f.m.unitX - v[0] * f.m.unitX > kTolerance ? v[1] : v[0];
    if (v.size() == 2)
        return maxTolerant(v[0], v[1]);
    v.resize(5, 0.0);
    return maxOfFive(v[0], v[1], v[2], v[3], v[4]);
}

double gridValue(const GridSum& sum, const DrawerFrame& f)
{
    double total = 0;
    for (const GridSum::Term& t : sum.terms()) {
        double value = 1.0;
        switch (t.kind) {
        case GridSum::Kind::Unit:
            break;
        case GridSum::Kind::MemberWidth:
            value = f.memberWidth(t.member);
            break;
        case GridSum::Kind::MemberHeight:
            value = f.memberHeight(t.member);
            break;
        case GridSum::Kind::PartWidth:
            value = f.W;
            break;
        case GridSum::Kind::PartHeight:
            value = f.H;
            break;
        case GridSum::Kind::Max:
            value = maximumOf(t, f);
            break;
        case GridSum::Kind::MemberLeft:
        case GridSum::Kind::MemberTop:
            value = 0;  // a pixel position, never compared
            break;
        }
        total += t.factor * value;
    }
    return total;
}

double atX(const GridSum& s, const DrawerFrame& f, const Rows* rows = nullptr);
double atY(const GridSum& s, const DrawerFrame& f, const Rows* rows = nullptr);

const TemplateRow* memberRow(int i, const Rows* rows)
{
    if (rows)
        for (const TemplateRow& r : *rows)
            if (r.kind == TemplateRow::Kind::Member && r.member == i)
                return &r;
    return nullptr;
}

// L(mi) in the rows drawn: the whole pixel where member i's box starts, from the box's corner.
double memberLeft(int i, const DrawerFrame& f, const Rows* rows)
{
    const TemplateRow* r = memberRow(i, rows);
    return r ? pixel(atX(r->x, f, rows)) - f.x : 0;
}

// T(mi) likewise, down from the box's top.
double memberTop(int i, const DrawerFrame& f, const Rows* rows)
{
    const TemplateRow* r = memberRow(i, rows);
    return r ? pixel(atY(r->y, f, rows)) - f.y : 0;
}

// Pixels from start, term by term in the order written: a constant or a maximum in the axis's
// unit, a member's size in its own axis's unit, the part's extent as the box's, L(mi) and T(mi) as
// they were drawn.
double pixels(const GridSum& sum, const DrawerFrame& f, double start, double unit, const Rows* rows = nullptr)
{
    double total = start;
    for (const GridSum::Term& t : sum.terms()) {
        double value = 0;
        switch (t.kind) {
        case GridSum::Kind::Unit:
            value = unit;
            break;
        case GridSum::Kind::MemberWidth:
            value = f.memberPixelWidth(t.member);
            break;
        case GridSum::Kind::MemberHeight:
            value = f.memberPixelHeight(t.member);
            break;
        case GridSum::Kind::PartWidth:
            value = f.w;
            break;
        case GridSum::Kind::PartHeight:
            value = f.h;
            break;
        case GridSum::Kind::Max:
            value = maximumOf(t, f) * unit;
            break;
        case GridSum::Kind::MemberLeft:
            value = memberLeft(t.member, f, rows);
            break;
        case GridSum::Kind::MemberTop:
            value = memberTop(t.member, f, rows);
            break;
        }
        total += t.factor * value;
    }
    return total;
}

double atX(const GridSum& s, const DrawerFrame& f, const Rows* rows) { return pixels(s, f, f.x, f.m.unitX, rows); }
double atY(const GridSum& s, const DrawerFrame& f, const Rows* rows) { return pixels(s, f, f.y, f.m.unitY, rows); }
double spanX(const GridSum& s, const DrawerFrame& f) { return pixels(s, f, 0, f.m.unitX); }
double spanY(const GridSum& s, const DrawerFrame& f) { return pixels(s, f, 0, f.m.unitY); }

QString sideFor(const DrawerFrame& f, SideArg side)
{
    switch (side) {
    case SideArg::None:
        return {};
    case SideArg::First:
        return f.sides.value(0);
    case SideArg::Second:
        return f.sides.value(1);
    case SideArg::FirstSwapped:
        return swapSide(f.sides.value(0));
    case SideArg::SecondSwapped:
        return swapSide(f.sides.value(1));
    }
    return {};
}

SideArg swapped(SideArg side)
{
    switch (side) {
    case SideArg::First:
        return SideArg::FirstSwapped;
    case SideArg::Second:
        return SideArg::SecondSwapped;
    case SideArg::FirstSwapped:
        return SideArg::First;
    case SideArg::SecondSwapped:
        return SideArg::Second;
    case SideArg::None:
        break;
    }
    return SideArg::None;
}

bool holds(const SizeTest& t, const DrawerFrame& f)
{
    const double v = t.down ? spanY(t.value, f) : spanX(t.value, f);
    switch (t.sign) {
    case SizeTest::Sign::Positive:
        return v > kTolerance;
    case SizeTest::Sign::NotPositive:
        return v <= kTolerance;
    case SizeTest::Sign::Negative:
        return v < -kTolerance;
    case SizeTest::Sign::NotNegative:
        return v >= -kTolerance;
    }
    return true;
}

bool drawn(const TemplateRow& r, const DrawerFrame& f)
{
    return std::all_of(r.tests.begin(), r.tests.end(), [&](const SizeTest& t) { return holds(t, f); });
}

struct CentreRail {
    double from, to, dot;
};

// The rail's ends and dot from the bands' middles a and b against mid-height, where a point within
// the tolerance of mid-height counts as mid-height.
CentreRail centreRailOf(const DrawerFrame& f, const TemplateRow& r)
{
    const double a = spanY(r.y, f), b = spanY(r.y2, f);
    const double da = a - f.m.halfHeight, db = b - f.m.halfHeight;
    const double mid = f.y + f.m.halfHeight, ya = f.y + a, yb = f.y + b;
    if (!r.threePoint)
        return da > kTolerance ? CentreRail{mid, yb, ya} : CentreRail{ya, yb, mid};
    CentreRail rail{mid, yb, mid};
    if (da < -kTolerance)
        rail = {ya, db > kTolerance ? yb : mid, mid};
    if (da > kTolerance)
        rail.dot = ya;
    else if (db < -kTolerance)
        rail.dot = yb;
    return rail;
}

bool isDot(const TemplateRow& r) { return r.kind == TemplateRow::Kind::Dot || r.kind == TemplateRow::Kind::RailDot; }

constexpr double kSamePixel = 1e-6;

// A member's box is cut to whole pixels at its left end and top, so its leads stand where the cut
// box puts them: its end leads on the row half its height under the cut top, a three-terminal
// member's middle lead in the column half its width right of the cut left end. A line the table
// puts on a member's middle row or middle column (by the grid, a pixel off where the cut moved
// the member) is drawn on the member's row or column instead, so that it meets the lead at a
// corner too; L(mi) and T(mi) in a sum already speak of the drawn box.
bool speaksOfDrawnBox(const GridSum& s)
{
    return std::any_of(s.terms().begin(), s.terms().end(), [](const GridSum::Term& t) {
        return t.kind == GridSum::Kind::MemberLeft || t.kind == GridSum::Kind::MemberTop;
    });
}

double lineX(const GridSum& s, const DrawerFrame& f, const Rows& rows)
{
    const double x = atX(s, f, &rows);
    if (speaksOfDrawnBox(s))
        return x;
    for (const TemplateRow& r : rows) {
        if (r.kind != TemplateRow::Kind::Member || r.side == SideArg::None || !drawn(r, f))
            continue;
        const double left = atX(r.x, f, &rows), half = spanX(r.x2, f) / 2;
        if (std::abs(left + half - x) < kSamePixel)
            return pixel(left) + half;
    }
    return x;
}

double lineY(const GridSum& s, const DrawerFrame& f, const Rows& rows)
{
    const double y = atY(s, f, &rows);
    if (speaksOfDrawnBox(s))
        return y;
    for (const TemplateRow& r : rows) {
        if (r.kind != TemplateRow::Kind::Member || r.keepsCentre || !drawn(r, f))
            continue;
        const double top = atY(r.y, f), half = spanY(r.y2, f) / 2;
        if (std::abs(top + half - y) < kSamePixel)
            return pixel(top) + half;
    }
    return y;
}

// A row's y, raised where it may rise to stay clear above the labels' letters, which begin
// kLabelInkRise above the middle of the symbols under it.
double rowTop(const DrawerFrame& f, const TemplateRow& r, double top)
{
    if (r.raisedUpTo.empty())
        return top;
    const int clear = pixel(f.y + f.m.halfHeight) - kLabelInkRise - 1;
    return std::max(pixel(atY(r.raisedUpTo, f)), std::min(pixel(top), clear));
}

void drawRow(const DrawerFrame& f, const TemplateRow& r, const Rows& rows)
{
    if (!drawn(r, f))
        return;
    switch (r.kind) {
    case TemplateRow::Kind::Filler:
        if (!(gridValue(r.condition, f) * f.m.unitX > kTolerance))
            return;
        [[fallthrough]];
    case TemplateRow::Kind::HLine:
        f.hLine(lineX(r.x, f, rows), lineX(r.x2, f, rows), rowTop(f, r, lineY(r.y, f, rows)));
        return;
    case TemplateRow::Kind::VLine:
        f.vLine(lineX(r.x, f, rows), lineY(r.y, f, rows), lineY(r.y2, f, rows));
        return;
    case TemplateRow::Kind::Rail: {
        const CentreRail rail = centreRailOf(f, r);
        f.vLine(lineX(r.x, f, rows), rail.from, rail.to);
        return;
    }
    case TemplateRow::Kind::Member: {
        const QString text = f.member(r.member);
        const QString entered = r.byPartner && !text.isEmpty() ? partnerTerminal(text) : text;
        const double top = atY(r.y, f), height = spanY(r.y2, f);
        const double cutTop = r.keepsCentre ? pixel(rowTop(f, r, top)) : top;
        f.drawMember(entered, atX(r.x, f, &rows), cutTop, spanX(r.x2, f), height + 2 * (top - cutTop), r.middleLeadDown,
                     sideFor(f, r.side));
        return;
    }
    case TemplateRow::Kind::Dot:
    case TemplateRow::Kind::RailDot:
        return;  // the dots go last
    }
}

void drawRows(const DrawerFrame& f, const std::vector<TemplateRow>& rows)
{
    for (const TemplateRow& r : rows)
        drawRow(f, r, rows);
    const auto isDrawnDot = [&](const TemplateRow& r) { return isDot(r) && drawn(r, f); };
    if (std::none_of(rows.begin(), rows.end(), isDrawnDot))
        return;
    f.penWidth(5);
    for (const TemplateRow& r : rows)
        if (isDrawnDot(r))
            drawDot(f.context.canvas, pixel(lineX(r.x, f, rows)),
                    pixel(r.kind == TemplateRow::Kind::Dot ? lineY(r.y, f, rows) : centreRailOf(f, r).dot));
    f.penWidth(0);
}

constexpr int kAnyLead = -2;

// The first template of the code drawn for a frame with this middle lead (kAnyLead: any of them).
const PairTemplate* findTemplate(char16_t code, int middleLead)
{
    for (const auto family : {cornerLeadTemplates(), sideBySideTemplates(), ladderTemplates(), stackedTemplates(),
                              pairLeadsTemplates(), railTemplates(), diagonalTemplates(), rowTemplates(),
                              underTemplates(), topWireTemplates(), topMemberTemplates(), middleLeadTemplates()})
        for (const PairTemplate& t : family)
            if (t.code == code && (middleLead == kAnyLead || t.middleLead < 0 || t.middleLead == middleLead))
                return &t;
    return nullptr;
}

}  // namespace

bool GridSum::Term::sameQuantity(const Term& other) const
{
    if (kind != other.kind || member != other.member)
        return false;
    if (kind != Kind::Max)
        return true;
    return inPixels == other.inPixels && *args == *other.args;
}

GridSum::GridSum(double constant) { terms_.push_back(Term{Kind::Unit, 0, constant, nullptr}); }

GridSum GridSum::of(Kind kind, int member)
{
    GridSum s;
    s.terms_.push_back(Term{kind, member, 1.0, nullptr});
    return s;
}

GridSum GridSum::maximum(std::vector<GridSum> args)
{
    GridSum s;
    s.terms_.push_back(Term{Kind::Max, 0, 1.0, std::make_shared<const std::vector<GridSum>>(std::move(args))});
    return s;
}

GridSum GridSum::pixelMaximum(GridSum a, GridSum b)
{
    GridSum s = maximum({std::move(a), std::move(b)});
    s.terms_.front().inPixels = true;
    return s;
}

bool GridSum::operator==(const GridSum& other) const
{
    return std::equal(terms_.begin(), terms_.end(), other.terms_.begin(), other.terms_.end(),
                      [](const Term& a, const Term& b) { return a.factor == b.factor && a.sameQuantity(b); });
}

GridSum operator+(GridSum a, const GridSum& b)
{
    a.terms_.insert(a.terms_.end(), b.terms_.begin(), b.terms_.end());
    return a;
}

GridSum operator-(GridSum a, const GridSum& b)
{
    for (GridSum::Term t : b.terms_) {
        t.factor = -t.factor;
        a.terms_.push_back(t);
    }
    return a;
}

GridSum operator*(double k, GridSum s)
{
    for (GridSum::Term& t : s.terms_)
        t.factor *= k;
    return s;
}

GridSum GridSum::simplified() const
{
    GridSum out;
    for (const Term& t : terms_) {
        auto same =
            std::find_if(out.terms_.begin(), out.terms_.end(), [&](const Term& o) { return o.sameQuantity(t); });
        if (same == out.terms_.end())
            out.terms_.push_back(t);
        else
            same->factor += t.factor;
    }
    std::erase_if(out.terms_, [](const Term& t) { return t.factor == 0.0; });
    const auto rank = [](const Term& t) {
        switch (t.kind) {
        case Kind::MemberLeft:
        case Kind::MemberTop:
            return -1;  // a whole pixel, added first as it was drawn
        case Kind::Unit:
            return 0;
        case Kind::MemberWidth:
        case Kind::MemberHeight:
            return 1;
        default:
            return 2;
        }
    };
    std::stable_sort(out.terms_.begin(), out.terms_.end(), [&](const Term& a, const Term& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return rank(a) == 1 && a.member < b.member;
    });
    return out;
}

GridSum GridSum::withPartWidth(const GridSum& width) const
{
    GridSum out;
    for (const Term& t : terms_) {
        if (t.kind == Kind::PartWidth)
            out = out + t.factor * width;
        else
            out.terms_.push_back(t);
    }
    return out;
}

Rows operator+(Rows a, const Rows& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TemplateRow leadDown(TemplateRow row)
{
    row.middleLeadDown = 1;
    return row;
}

TemplateRow centred(TemplateRow row)
{
    row.keepsCentre = true;
    return row;
}

TemplateRow overLabels(TemplateRow row, GridSum highest)
{
    row.raisedUpTo = std::move(highest);
    return row;
}

TemplateRow hLine(GridSum x, GridSum y, GridSum x2)
{
    TemplateRow r;
    r.kind = TemplateRow::Kind::HLine;
    r.x = std::move(x);
    r.y = std::move(y);
    r.x2 = std::move(x2);
    return r;
}

TemplateRow vLine(GridSum x, GridSum y, GridSum y2)
{
    TemplateRow r;
    r.kind = TemplateRow::Kind::VLine;
    r.x = std::move(x);
    r.y = std::move(y);
    r.y2 = std::move(y2);
    return r;
}

TemplateRow dot(GridSum x, GridSum y)
{
    TemplateRow r;
    r.kind = TemplateRow::Kind::Dot;
    r.x = std::move(x);
    r.y = std::move(y);
    return r;
}

TemplateRow byItself(int i, GridSum x, GridSum y, GridSum width, GridSum height, SideArg side)
{
    TemplateRow r;
    r.kind = TemplateRow::Kind::Member;
    r.member = i;
    r.x = std::move(x);
    r.y = std::move(y);
    r.x2 = std::move(width);
    r.y2 = std::move(height);
    r.side = side;
    return r;
}

TemplateRow byPartner(int i, GridSum x, GridSum y, GridSum width, GridSum height, SideArg side)
{
    TemplateRow r = byItself(i, std::move(x), std::move(y), std::move(width), std::move(height), side);
    r.byPartner = true;
    return r;
}

TemplateRow filler(GridSum x, GridSum y, GridSum x2, GridSum gap)
{
    TemplateRow r = hLine(std::move(x), std::move(y), std::move(x2));
    r.kind = TemplateRow::Kind::Filler;
    r.condition = std::move(gap);
    return r;
}

TemplateRow drawnIf(TemplateRow row, std::initializer_list<SizeTest> tests)
{
    row.tests.insert(row.tests.end(), tests.begin(), tests.end());
    return row;
}

namespace {

SizeTest depthTest(const GridSum& depth, SizeTest::Sign sign) { return SizeTest{depth - 0.5 * grid::H, true, sign}; }

}  // namespace

SizeTest belowMid(const GridSum& depth) { return depthTest(depth, SizeTest::Sign::Positive); }

SizeTest notBelowMid(const GridSum& depth) { return depthTest(depth, SizeTest::Sign::NotPositive); }

SizeTest aboveMid(const GridSum& depth) { return depthTest(depth, SizeTest::Sign::Negative); }

SizeTest notAboveMid(const GridSum& depth) { return depthTest(depth, SizeTest::Sign::NotNegative); }

TemplateRow centreRail(GridSum x, GridSum a, GridSum b, bool threePoint)
{
    TemplateRow r = vLine(std::move(x), std::move(a), std::move(b));
    r.kind = TemplateRow::Kind::Rail;
    r.threePoint = threePoint;
    return r;
}

TemplateRow railDot(GridSum x, GridSum a, GridSum b, bool threePoint)
{
    TemplateRow r = centreRail(std::move(x), std::move(a), std::move(b), threePoint);
    r.kind = TemplateRow::Kind::RailDot;
    return r;
}

std::vector<TemplateRow> mirroredRows(const PairTemplate& t)
{
    std::vector<const TemplateRow*> memberRows;
    for (const TemplateRow& r : t.forward)
        if (r.kind == TemplateRow::Kind::Member)
            memberRows.push_back(&r);
    const auto reflect = [&](const GridSum& x) {
        for (const GridSum::Term& term : x.terms()) {
            if (term.kind != GridSum::Kind::MemberLeft)
                continue;
            for (const TemplateRow* m : memberRows)
                if (m->member == term.member)
                    return Lm(term.member) + (m->x2 - (x - Lm(term.member))).simplified();
        }
        if (x == 0.5 * grid::W)
            return x;
        return (t.width - x.withPartWidth(t.width)).simplified();
    };
    std::size_t nextCall = 0;
    std::vector<TemplateRow> out;
    for (const TemplateRow& forwardRow : t.forward) {
        TemplateRow r = forwardRow;
        if (r.kind == TemplateRow::Kind::Member) {
            // The member calls take the mirror's order; lines stay where they were.
            const int wanted = nextCall < t.backwardOrder.size() ? t.backwardOrder[nextCall] : r.member;
            ++nextCall;
            for (const TemplateRow* m : memberRows)
                if (m->member == wanted)
                    r = *m;
            r.x = reflect(r.x + r.x2);
            if (r.side == SideArg::None)
                r.byPartner = !r.byPartner;
            else
                r.side = swapped(r.side);
        } else {
            r.x = reflect(r.x);
            if (r.kind == TemplateRow::Kind::HLine || r.kind == TemplateRow::Kind::Filler)
                r.x2 = reflect(r.x2);
        }
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<PairTemplate> withMirrors(std::vector<PairTemplate> templates)
{
    for (PairTemplate& t : templates)
        if (t.backward.empty())
            t.backward = mirroredRows(t);
    return templates;
}

bool drawPairTableTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    const PairTemplate* t = findTemplate(code, kAnyLead);
    if (!t)
        return false;
    if (t->endLeads) {
        f.penWidth(0);
        f.hLine(f.x, f.x + f.m.quarterUnitX, f.y + f.m.halfHeight);
        f.hLine(f.rightEnd(), f.x + f.w - f.m.quarterUnitX, f.y + f.m.halfHeight);
    }
    if (t->middleLead >= 0)
        t = findTemplate(code, f.middleLeadDown);
    if (!t || f.members.size() < t->members)
        return true;
    const bool steeredBySide = t->middleLead >= 0;
    if (steeredBySide ? f.side == kSideLeft : f.mark == QStringLiteral("∧")) {
        drawRows(f, t->forward);
    } else if (steeredBySide ? f.side == kSideRight : f.mark == QStringLiteral("∨")) {
        drawRows(f, t->backward);
    }
    return true;
}

}  // namespace qm
