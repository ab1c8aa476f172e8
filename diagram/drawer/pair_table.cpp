#include "diagram/drawer/pair_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/part_symbol.h"
#include "diagram/fold/fold_helpers.h"

namespace qm {

namespace {

constexpr double kTolerance = 1e-7;

// The members' sizes in grid units, each looked up once a drawing: a lookup reads the member's
// name out of its terminal text and searches the part table, and the sums ask for them often.
class MemberSizes {
public:
    explicit MemberSizes(const DrawerFrame& f) : f_(f)
    {
        width_.fill(kUnknown);
        height_.fill(kUnknown);
    }
    double width(int i) const { return cached(width_, i, &DrawerFrame::memberWidth); }
    double height(int i) const { return cached(height_, i, &DrawerFrame::memberHeight); }

private:
    static constexpr int kCached = 8;
    static constexpr double kUnknown = -1;  // sizes are never negative
    using Sizes = std::array<double, kCached>;
    double cached(Sizes& sizes, int i, double (DrawerFrame::*lookUp)(int) const) const
    {
        if (i < 0 || i >= kCached)
            return (f_.*lookUp)(i);
        if (sizes[i] == kUnknown)
            sizes[i] = (f_.*lookUp)(i);
        return sizes[i];
    }
    const DrawerFrame& f_;
    mutable Sizes width_{}, height_{};
};

// How a variant's sums become pixels: the frame, the rows L(mi) and T(mi) are read from, and the
// table's rules: how it adds up, and whether its lines move onto the members' drawn boxes.
struct Reading {
    const DrawerFrame& f;
    const Rows* rows = nullptr;
    bool scaledOnce = false;
    bool linesOnDrawnBoxes = true;
    bool wiresOnDrawnRows = false;
    MemberSizes sizes{f};
};

// Grid units of a sum: the value a maximum compares.
double gridValue(const GridSum& sum, const Reading& r);

double maximumOf(const GridSum::Term& t, const Reading& r)
{
    std::array<double, 5> v{};
    const std::size_t n = std::min(t.args->size(), v.size());
    for (std::size_t k = 0; k < n; ++k)
        v[k] = gridValue((*t.args)[k], r);
    if (t.inPixels)
        return v[1] * r.f.m.unitX - v[0] * r.f.m.unitX > kTolerance ? v[1] : v[0];
    if (n == 2)
        return maxTolerant(v[0], v[1]);
    return maxOfFive(v[0], v[1], v[2], v[3], v[4]);
}

double gridValue(const GridSum& sum, const Reading& r)
{
    double total = 0;
    for (const GridSum::Term& t : sum.terms()) {
        double value = 1.0;
        switch (t.kind) {
        case GridSum::Kind::Unit:
            break;
        case GridSum::Kind::MemberWidth:
            value = r.sizes.width(t.member);
            break;
        case GridSum::Kind::MemberHeight:
            value = r.sizes.height(t.member);
            break;
        case GridSum::Kind::PartWidth:
            value = r.f.W;
            break;
        case GridSum::Kind::PartHeight:
            value = r.f.H;
            break;
        case GridSum::Kind::Max:
            value = maximumOf(t, r);
            break;
        case GridSum::Kind::MemberLeft:
        case GridSum::Kind::MemberTop:
        case GridSum::Kind::Pixel:
            value = 0;  // pixels, never compared nor scaled
            break;
        }
        total += t.factor * value;
    }
    return total;
}

double atX(const GridSum& s, const Reading& r);
double atY(const GridSum& s, const Reading& r);

const TemplateRow* memberRow(int i, const Rows* rows)
{
    if (rows)
        for (const TemplateRow& r : *rows)
            if (r.kind == TemplateRow::Kind::Member && r.member == i)
                return &r;
    return nullptr;
}

// L(mi) in the rows drawn: the whole pixel where member i's box starts, from the box's corner.
double memberLeft(int i, const Reading& r)
{
    const TemplateRow* row = memberRow(i, r.rows);
    return row ? pixel(atX(row->x, r)) - r.f.x : 0;
}

// T(mi) likewise, down from the box's top.
double memberTop(int i, const Reading& r)
{
    const TemplateRow* row = memberRow(i, r.rows);
    return row ? pixel(atY(row->y, r)) - r.f.y : 0;
}

// Pixels from start. Term by term in the order written: a constant or a maximum in the axis's
// unit, a member's size in its own axis's unit, the part's extent as the box's, L(mi) and T(mi) as
// they were drawn, whole pixels as they are. Scaled once: L(mi) and T(mi), then the grid units'
// sum in the axis's unit, then the whole pixels.
double pixels(const GridSum& sum, const Reading& r, double start, double unit)
{
    const DrawerFrame& f = r.f;
    if (r.scaledOnce) {
        double drawnEdges = 0, whole = 0;
        for (const GridSum::Term& t : sum.terms()) {
            if (t.kind == GridSum::Kind::MemberLeft)
                drawnEdges += t.factor * memberLeft(t.member, r);
            else if (t.kind == GridSum::Kind::MemberTop)
                drawnEdges += t.factor * memberTop(t.member, r);
            else if (t.kind == GridSum::Kind::Pixel)
                whole += t.factor;
        }
        return start + drawnEdges + gridValue(sum, r) * unit + whole;
    }
    double total = start;
    for (const GridSum::Term& t : sum.terms()) {
        double value = 0;
        switch (t.kind) {
        case GridSum::Kind::Unit:
            value = unit;
            break;
        case GridSum::Kind::MemberWidth:
            value = r.sizes.width(t.member) * r.f.m.unitX;
            break;
        case GridSum::Kind::MemberHeight:
            value = r.sizes.height(t.member) * r.f.m.unitY;
            break;
        case GridSum::Kind::PartWidth:
            value = f.w;
            break;
        case GridSum::Kind::PartHeight:
            value = f.h;
            break;
        case GridSum::Kind::Max:
            value = maximumOf(t, r) * unit;
            break;
        case GridSum::Kind::MemberLeft:
            value = memberLeft(t.member, r);
            break;
        case GridSum::Kind::MemberTop:
            value = memberTop(t.member, r);
            break;
        case GridSum::Kind::Pixel:
            value = 1;
            break;
        }
        total += t.factor * value;
    }
    return total;
}

double atX(const GridSum& s, const Reading& r) { return pixels(s, r, r.f.x, r.f.m.unitX); }
double atY(const GridSum& s, const Reading& r) { return pixels(s, r, r.f.y, r.f.m.unitY); }
double spanX(const GridSum& s, const Reading& r) { return pixels(s, r, 0, r.f.m.unitX); }
double spanY(const GridSum& s, const Reading& r) { return pixels(s, r, 0, r.f.m.unitY); }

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

bool holds(const SizeTest& t, const Reading& r)
{
    const double v = t.down ? spanY(t.value, r) : spanX(t.value, r);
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

bool drawn(const TemplateRow& row, const Reading& r)
{
    return std::all_of(row.tests.begin(), row.tests.end(), [&](const SizeTest& t) { return holds(t, r); });
}

struct CentreRail {
    double from, to, dot;
};

// The rail's ends and dot from the bands' middles a and b against mid-height, where a point within
// the tolerance of mid-height counts as mid-height.
CentreRail centreRailOf(const Reading& r, const TemplateRow& row)
{
    const DrawerFrame& f = r.f;
    const double a = spanY(row.y, r), b = spanY(row.y2, r);
    const double da = a - f.m.halfHeight, db = b - f.m.halfHeight;
    const double mid = r.scaledOnce ? f.y + 0.5 * f.H * f.m.unitY : f.y + f.m.halfHeight;
    const double ya = f.y + a, yb = f.y + b;
    if (!row.threePoint)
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

double lineX(const GridSum& s, const Reading& r)
{
    const double x = r.f.onRightEdge(atX(s, r));
    if (!r.linesOnDrawnBoxes || speaksOfDrawnBox(s))
        return x;
    for (const TemplateRow& row : *r.rows) {
        if (row.kind != TemplateRow::Kind::Member || row.side == SideArg::None || !drawn(row, r))
            continue;
        const double left = atX(row.x, r), half = spanX(row.x2, r) / 2;
        if (std::abs(left + half - x) < kSamePixel)
            return pixel(left) + half;
    }
    return x;
}

bool wireAlongEdge(const Reading& r, const TemplateRow& m);

// onDrawnRows: the row moves onto a member's drawn middle row also where the table keeps its other
// lines on the grid. ends: the X (by the grid) of the line's ends. A member kept clear of a wire
// along its box's edge keeps its middle where the grid puts it, and a line that ends at that
// member's end stays there too, whatever row its row-mates' cut boxes give theirs.
double lineY(const GridSum& s, const Reading& r, bool onDrawnRows = false, std::initializer_list<double> ends = {})
{
    const double y = atY(s, r);
    if (!(r.linesOnDrawnBoxes || (onDrawnRows && r.wiresOnDrawnRows)) || speaksOfDrawnBox(s))
        return y;
    std::optional<double> drawnRow;
    for (const TemplateRow& row : *r.rows) {
        if (row.kind != TemplateRow::Kind::Member || row.keepsCentre || !drawn(row, r))
            continue;
        const double top = atY(row.y, r), half = spanY(row.y2, r) / 2;
        if (std::abs(top + half - y) >= kSamePixel)
            continue;
        const double left = atX(row.x, r), right = left + spanX(row.x2, r);
        const bool atItsEnd = std::any_of(ends.begin(), ends.end(), [&](double x) {
            return std::abs(x - left) < kSamePixel || std::abs(x - right) < kSamePixel;
        });
        if (atItsEnd && wireAlongEdge(r, row))
            return y;
        if (!drawnRow)
            drawnRow = pixel(top) + half;
    }
    return drawnRow.value_or(y);
}

// A two-terminal member under a wire of the table that runs along its box's top or bottom edge:
// its own wires along that edge would run beside the table's, unjoined a few pixels away. Such a
// member keeps a sixteenth of a unit clear of both edges, its middle on the row's.
bool wireAlongEdge(const Reading& r, const TemplateRow& m)
{
    if (!r.linesOnDrawnBoxes || m.keepsCentre || m.side != SideArg::None)
        return false;
    const double top = atY(m.y, r), bottom = top + spanY(m.y2, r);
    const double left = atX(m.x, r), right = left + spanX(m.x2, r);
    return std::any_of(r.rows->begin(), r.rows->end(), [&](const TemplateRow& row) {
        if ((row.kind != TemplateRow::Kind::HLine && row.kind != TemplateRow::Kind::Filler) || !drawn(row, r))
            return false;
        const double y = atY(row.y, r);
        if (std::abs(y - top) > kSamePixel && std::abs(y - bottom) > kSamePixel)
            return false;
        const double a = atX(row.x, r), b = atX(row.x2, r);
        return std::min(std::max(a, b), right) - std::max(std::min(a, b), left) > 1;
    });
}

// Unjoined wires this many pixels apart or nearer read as one thick wire.
constexpr int kReadAsOneWire = 4;

// A row's y, raised where it may rise to stay clear above the labels' letters, which begin
// kLabelInkRise above the middle of the symbols under it; never so far that it would run beside
// a wire of the part around along the box's top edge.
double rowTop(const Reading& r, const TemplateRow& row, double top)
{
    if (row.raisedUpTo.empty())
        return top;
    const int clear = pixel(r.f.y + r.f.m.halfHeight) - kLabelInkRise - 1;
    const int highest = std::min(pixel(top), std::max(pixel(atY(row.raisedUpTo, r)), r.f.y + kReadAsOneWire + 1));
    return std::max(highest, std::min(pixel(top), clear));
}

void drawRow(const Reading& r, const TemplateRow& row)
{
    const DrawerFrame& f = r.f;
    if (!drawn(row, r))
        return;
    switch (row.kind) {
    case TemplateRow::Kind::Filler:
        if (!(gridValue(row.condition, r) * f.m.unitX > kTolerance))
            return;
        [[fallthrough]];
    case TemplateRow::Kind::HLine:
        f.hLine(lineX(row.x, r), lineX(row.x2, r),
                rowTop(r, row, lineY(row.y, r, true, {atX(row.x, r), atX(row.x2, r)})));
        return;
    case TemplateRow::Kind::VLine:
        f.vLine(lineX(row.x, r), lineY(row.y, r, false, {atX(row.x, r)}), lineY(row.y2, r, false, {atX(row.x, r)}));
        return;
    case TemplateRow::Kind::Rail: {
        const CentreRail rail = centreRailOf(r, row);
        f.vLine(lineX(row.x, r), rail.from, rail.to);
        return;
    }
    case TemplateRow::Kind::Member: {
        const QString text = f.member(row.member);
        const QString entered = row.byPartner && !text.isEmpty() ? partnerTerminal(text) : text;
        const bool clear = wireAlongEdge(r, row);
        const double top = atY(row.y, r) + (clear ? f.m.sixteenthUnitY : 0.0);
        const double cutTop = row.keepsCentre || clear ? pixel(rowTop(r, row, top)) : top;
        // Scaled once, a kept middle is read as one position too, as the lines through it are.
        const auto middle = [&] { return f.y + (gridValue(row.y, r) + 0.5 * gridValue(row.y2, r)) * f.m.unitY; };
        const double height = row.keepsCentre && r.scaledOnce
                                  ? 2 * (middle() - cutTop)
                                  : spanY(row.y2, r) - (clear ? f.m.eighthUnitY : 0.0) + 2 * (top - cutTop);
        f.drawMember(entered, atX(row.x, r), cutTop, spanX(row.x2, r), height, row.middleLeadDown,
                     sideFor(f, row.side));
        return;
    }
    case TemplateRow::Kind::Dot:
    case TemplateRow::Kind::RailDot:
        return;  // the dots go last
    }
}

void drawRows(const DrawerFrame& f, const PairTemplate& t, const std::vector<TemplateRow>& rows)
{
    const Reading r{f, &rows, t.scaledOnce, t.linesOnDrawnBoxes, t.wiresOnDrawnRows};
    for (const TemplateRow& row : rows)
        drawRow(r, row);
    const auto isDrawnDot = [&](const TemplateRow& row) { return isDot(row) && drawn(row, r); };
    if (std::none_of(rows.begin(), rows.end(), isDrawnDot))
        return;
    f.penWidth(5);
    for (const TemplateRow& row : rows)
        if (isDrawnDot(row))
            drawDot(f.context.canvas, pixel(lineX(row.x, r)),
                    pixel(row.kind == TemplateRow::Kind::Dot ? lineY(row.y, r, true) : centreRailOf(r, row).dot));
    f.penWidth(0);
}

constexpr int kAnyLead = -2;

// The first template of the code drawn for a frame with this middle lead (kAnyLead: any of them).
const PairTemplate* findTemplate(char16_t code, int middleLead)
{
    for (const auto family :
         {cornerLeadTemplates(), sideBySideTemplates(), ladderTemplates(), stackedTemplates(), pairLeadsTemplates(),
          railTemplates(), diagonalTemplates(), rowTemplates(), underTemplates(), topWireTemplates(),
          topMemberTemplates(), middleLeadTemplates(), oneThreeTerminalTemplates()})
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

GridSum GridSum::withMembersExchanged(int a, int b) const
{
    GridSum out = *this;
    for (Term& t : out.terms_) {
        if (t.kind == Kind::Max) {
            std::vector<GridSum> args;
            for (const GridSum& arg : *t.args)
                args.push_back(arg.withMembersExchanged(a, b));
            t.args = std::make_shared<const std::vector<GridSum>>(std::move(args));
        } else if (t.kind == Kind::MemberWidth || t.kind == Kind::MemberHeight || t.kind == Kind::MemberLeft ||
                   t.kind == Kind::MemberTop) {
            t.member = t.member == a ? b : t.member == b ? a : t.member;
        }
    }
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

TemplateRow forwardOnly(TemplateRow row)
{
    row.variant = TemplateRow::Variant::ForwardOnly;
    return row;
}

TemplateRow mirrorOnly(TemplateRow row)
{
    row.variant = TemplateRow::Variant::MirrorOnly;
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
        if (forwardRow.variant == TemplateRow::Variant::ForwardOnly)
            continue;
        TemplateRow r = forwardRow;
        r.variant = TemplateRow::Variant::Both;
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
    for (PairTemplate& t : templates) {
        if (t.backward.empty())
            t.backward = mirroredRows(t);
        std::erase_if(t.forward, [](const TemplateRow& r) { return r.variant == TemplateRow::Variant::MirrorOnly; });
    }
    return templates;
}

std::vector<TemplateRow> exchangedRows(const std::vector<TemplateRow>& rows,
                                       std::initializer_list<std::pair<int, int>> pairs)
{
    std::vector<TemplateRow> out = rows;
    for (TemplateRow& r : out) {
        for (const auto& [a, b] : pairs) {
            for (GridSum* sum : {&r.x, &r.y, &r.x2, &r.y2, &r.condition, &r.raisedUpTo})
                *sum = sum->withMembersExchanged(a, b);
            for (SizeTest& test : r.tests)
                test.value = test.value.withMembersExchanged(a, b);
            if (r.kind == TemplateRow::Kind::Member && (r.member == a || r.member == b)) {
                r.member = r.member == a ? b : a;
                r.byPartner = !r.byPartner;
            }
        }
        if (r.kind == TemplateRow::Kind::Member && r.side != SideArg::None)
            r.side = swapped(r.side);
    }
    return out;
}

bool drawPairTableTemplate(DrawerFrame& f)
{
    if (f.kindCode.size() != 1)
        return false;
    const char16_t code = f.kindCode.at(0).unicode();
    const PairTemplate* t = findTemplate(code, kAnyLead);
    if (!t)
        return false;
    if (t->endLeads || t->penWithoutLeads)
        f.penWidth(0);
    if (t->endLeads) {
        f.hLine(f.x, f.x + f.m.quarterUnitX, f.y + f.m.halfHeight);
        f.hLine(f.rightEnd(), f.x + f.w - f.m.quarterUnitX, f.y + f.m.halfHeight);
    }
    if (t->middleLead >= 0)
        t = findTemplate(code, f.middleLeadDown);
    if (!t || f.members.size() < t->members)
        return true;
    const bool steeredBySide = t->middleLead >= 0;
    if (steeredBySide ? f.side == kSideLeft : f.mark == QStringLiteral("∧")) {
        drawRows(f, *t, t->forward);
    } else if (steeredBySide ? f.side == kSideRight : f.mark == QStringLiteral("∨")) {
        drawRows(f, *t, t->backward);
    }
    return true;
}

}  // namespace qm
