#include "drawn_circuit.h"

#include <QFontMetrics>
#include <QMap>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "platform/canvas.h"

namespace qm::oracle {

namespace {

// How far apart two ends may stand and still read as one when they do not touch.
constexpr int kNearMiss = 3;
// How close two parallel wires may run side by side, neither joined to the other, before they read
// as one thick wire: rows (or columns) this many pixels apart or fewer.
constexpr int kSideBySide = 4;
// How many pixels off a text's letters a line or a symbol's pixel still reads as written on it:
// 0, or QM_ORACLE_TEXT_MARGIN by hand.
const int kTextMargin = qEnvironmentVariableIntValue("QM_ORACLE_TEXT_MARGIN");

// A line as the canvas draws it: one pixel wide, its last pixel left out.
struct Segment {
    bool horizontal = true;
    int at = 0;  // its row (horizontal) or column
    int lo = 0, hi = 0;  // the pixels it covers along, inclusive
    QString call;

    // The distances to a pixel along and across, 0 inside the segment.
    int along(int p) const { return p < lo ? lo - p : p > hi ? p - hi : 0; }
    int dx(QPoint p) const { return horizontal ? along(p.x()) : std::abs(p.x() - at); }
    int dy(QPoint p) const { return horizontal ? std::abs(p.y() - at) : along(p.y()); }
    bool touches(QPoint p) const { return dx(p) + dy(p) <= 1; }
    int reach(QPoint p) const { return std::max(dx(p), dy(p)); }
    bool inside(const QRect& r) const
    {
        return horizontal ? at >= r.top() && at <= r.bottom() && lo <= r.right() && hi >= r.left()
                          : at >= r.left() && at <= r.right() && lo <= r.bottom() && hi >= r.top();
    }
};

// A text as the canvas writes it: the box its glyphs cover.
struct Writing {
    QString text;
    QRect ink;
};

CanvasFont fontOf(const QStringList& f)
{
    CanvasFont font;
    font.face = f.value(1);
    const QString size = f.value(2);
    qsizetype digits = 0;
    while (digits < size.size() && size.at(digits).isDigit())
        ++digits;
    font.pointSize = size.left(digits).toInt();
    const QString styles = size.mid(digits);
    font.bold = styles.contains(QLatin1Char('b'));
    font.italic = styles.contains(QLatin1Char('i'));
    font.underline = styles.contains(QLatin1Char('u'));
    font.strikeOut = styles.contains(QLatin1Char('s'));
    return font;
}

struct Anchor {
    int number = 0;
    QPoint at;
};

class UnionFind {
public:
    explicit UnionFind(int n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
    int root(int i) { return parent_[i] == i ? i : parent_[i] = root(parent_[i]); }
    void join(int a, int b) { parent_[root(a)] = root(b); }

private:
    std::vector<int> parent_;
};

QString pointText(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

// How far apart two pixels are along x or y, whichever is more.
int apart(QPoint a, QPoint b) { return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())); }

// Closest distances between two segments, along x and y.
void between(const Segment& a, const Segment& b, int& dx, int& dy)
{
    if (a.horizontal == b.horizontal) {
        const int across = std::abs(a.at - b.at);
        const int along = std::max({0, b.lo - a.hi, a.lo - b.hi});
        dx = a.horizontal ? along : across;
        dy = a.horizontal ? across : along;
        return;
    }
    const Segment& h = a.horizontal ? a : b;
    const Segment& v = a.horizontal ? b : a;
    dx = h.along(v.at);
    dy = v.along(h.at);
}

// Each passes through the other, neither ending there: a line that runs on by one pixel past
// another still reads as ending at it.
bool crossing(const Segment& a, const Segment& b)
{
    if (a.horizontal == b.horizontal)
        return false;
    const Segment& h = a.horizontal ? a : b;
    const Segment& v = a.horizontal ? b : a;
    return v.at > h.lo + 1 && v.at < h.hi - 1 && h.at > v.lo + 1 && h.at < v.hi - 1;
}

// Parallel and running along each other for more than a pixel of their length (ends that only
// overlap by a pixel are a gap).
bool sideBySide(const Segment& a, const Segment& b)
{
    return a.horizontal == b.horizontal && std::min(a.hi, b.hi) > std::max(a.lo, b.lo);
}

QList<int> numbers(const QStringList& fields, int from, int count)
{
    QList<int> out;
    for (int i = from; i < from + count && i < fields.size(); ++i)
        out << fields.at(i).toInt();
    return out;
}

// Whether a picture drawn in box sets a pixel inside area; false for a picture not known.
bool touchesInk(const QImage& picture, const QRect& box, const QRect& area)
{
    if (picture.isNull())
        return false;
    const QRect both = box.intersected(area);
    for (int y = both.top(); y <= both.bottom(); ++y)
        for (int x = both.left(); x <= both.right(); ++x)
            if ((picture.pixel(x - box.left(), y - box.top()) & 0xFFFFFFu) != 0xFFFFFFu)
                return true;
    return false;
}

// Where a three-terminal part's middle lead ends: at the edge its picture's lead reaches, or, the
// picture not known, at either.
QList<QPoint> middleLeadEnds(const QImage& picture, const QRect& box)
{
    const int x = box.left() + 17;
    const QPoint top(x, box.top()), bottom(x, box.top() + 23);
    const bool up = touchesInk(picture, box, QRect(top, top)), down = touchesInk(picture, box, QRect(bottom, bottom));
    if (up == down)
        return {top, bottom};
    return {up ? top : bottom};
}

bool isInk(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 160; }

// The side leads (0 left, 1 right) that a three-ended picture's middle lead runs on to through
// its own ink, pixel to touching pixel.
QList<int> middleJoinsOf(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const int w = picture.width(), h = picture.height();
    std::vector<bool> seen(std::size_t(w) * std::size_t(h), false);
    QList<QPoint> todo{QPoint(w / 2, 0), QPoint(w / 2, h - 1)};
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        const std::size_t i = std::size_t(p.y()) * std::size_t(w) + std::size_t(p.x());
        if (seen[i] || !isInk(picture, p.x(), p.y()))
            continue;
        seen[i] = true;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                todo << p + QPoint(dx, dy);
    }
    const auto reached = [&](int x) { return seen[std::size_t(h / 2) * std::size_t(w) + std::size_t(x)]; };
    QList<int> out;
    if (reached(0))
        out << 0;
    if (reached(w - 1))
        out << 1;
    return out;
}

// The ways out of a point that lines take: left, right, up, down.
enum Arm { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

// The ways out of p that a line touching it takes: those it runs on past p by more than a near
// miss (a line's end a pixel or two past a corner is not a way out).
int armsOf(const Segment& s, QPoint p)
{
    if (!s.touches(p))
        return 0;
    const int along = s.horizontal ? p.x() : p.y();
    int arms = 0;
    if (s.lo < along - kNearMiss)
        arms |= s.horizontal ? kLeft : kUp;
    if (s.hi > along + kNearMiss)
        arms |= s.horizontal ? kRight : kDown;
    return arms;
}

}  // namespace

int DrawnCircuit::groupOf(const Contact& c) const
{
    for (int g = 0; g < groups.size(); ++g)
        for (const Contact& d : groups.at(g))
            if (d.picture == c.picture && d.which == c.which)
                return g;
    return -1;
}

DrawnCircuit readDrawnCircuit(const QStringList& calls, const QHash<QString, QString>& labels,
                              const QStringList& threeTerminal, const QList<QImage>& pictures)
{
    DrawnCircuit out;
    QList<Segment> segments;
    QList<QPoint> dots;
    QList<Anchor> marks, rings;

    QString penColour = QStringLiteral("#000000");
    int penWidth = 0;
    QString brush = QStringLiteral("none");
    QString pendingLabel;
    QPoint tick;
    bool hasTick = false;
    bool awaitingNumber = false;
    QPoint markAt;
    int lastNumber = 0;
    bool lastPixelDrawn = false;
    QList<Writing> writings;
    QList<QImage> inks;  // each picture's pixels, where known
    QFont font = CanvasFont{}.toQFont();
    for (const QString& call : calls) {
        const QStringList f = call.split(QLatin1Char(' '));
        const QString& op = f.first();
        if (op == QLatin1String("pen")) {
            penWidth = f.value(2).toInt();
            penColour = f.value(3);
        } else if (op == QLatin1String("lastpixel")) {
            lastPixelDrawn = f.value(1) == QLatin1String("on");
        } else if (op == QLatin1String("brush")) {
            brush = f.value(1);
        } else if (op == QLatin1String("line")) {
            pendingLabel.clear();
            const QList<int> v = numbers(f, 1, 4);
            if (penColour != QLatin1String("#000000")) {
                tick = {v[0], v[1]};
                hasTick = true;
                continue;
            }
            if (v[0] == v[2] && v[1] == v[3])
                continue;  // a zero-length line draws nothing
            if (v[0] != v[2] && v[1] != v[3]) {
                out.faults << QStringLiteral("slanted line: %1").arg(call);
                continue;
            }
            Segment s;
            s.horizontal = v[1] == v[3];
            s.call = call;
            const int from = s.horizontal ? v[0] : v[1], to = s.horizontal ? v[2] : v[3];
            s.at = s.horizontal ? v[1] : v[0];
            const int last = lastPixelDrawn ? 0 : 1;
            s.lo = from < to ? from : to + last;
            s.hi = from < to ? to - last : from;
            segments << s;
        } else if (op == QLatin1String("dot")) {
            if (penWidth >= 2)
                dots << QPoint(f.value(1).toInt(), f.value(2).toInt());
        } else if (op == QLatin1String("ellipse")) {
            const QList<int> v = numbers(f, 1, 4);
            const int top = std::min(v[1], v[3]);
            if (brush == QLatin1String("none")) {
                // A ring of the free-branch list: its branch's lead starts at its right edge.
                rings << Anchor{lastNumber, QPoint(v[2] - 1, top + 2)};
            } else {
                markAt = hasTick ? tick : QPoint(v[0] + 2, top + 2);
                awaitingNumber = true;
            }
            hasTick = false;
        } else if (op == QLatin1String("font")) {
            font = fontOf(f).toQFont();
        } else if (op == QLatin1String("text")) {
            const QString text = call.section(QLatin1Char(' '), 3);
            const QFontMetrics metrics(font);
            writings << Writing{text, metrics.tightBoundingRect(text).translated(
                                          f.value(1).toInt(), f.value(2).toInt() + metrics.ascent())};
            bool isNumber = false;
            const int n = text.toInt(&isNumber);
            if (isNumber && awaitingNumber) {
                marks << Anchor{n, markAt};
                awaitingNumber = false;
            } else if (isNumber) {
                lastNumber = n;
            } else if (labels.contains(text)) {
                pendingLabel = text;
            }
        } else if (op == QLatin1String("picture")) {
            DrawnPicture p;
            p.part = pendingLabel.isEmpty() ? QStringLiteral("电源1") : labels.value(pendingLabel);
            p.box = QRect(f.value(1).toInt(), f.value(2).toInt(), 34, 24);
            inks << pictures.value(out.pictures.size());
            out.pictures << p;
            pendingLabel.clear();
        }
    }

    const int nSegments = int(segments.size());
    const int nPictures = int(out.pictures.size());
    int highest = 0;
    for (const Anchor& a : marks + rings)
        highest = std::max(highest, a.number);
    const auto contactNode = [&](int picture, int which) { return nSegments + 3 * picture + which; };
    const auto branchNode = [&](int number) { return nSegments + 3 * nPictures + number; };
    UnionFind uf(nSegments + 3 * nPictures + highest + 1);
    // Ends that nearly meet are a gap only where the drawing does not join them some other way.
    struct NearMiss {
        int a, b;
        QString text;
    };
    QList<NearMiss> nearMisses;
    const auto dotAt = [&](QPoint at) {
        return std::any_of(dots.cbegin(), dots.cend(), [&](QPoint d) { return apart(d, at) <= 2; });
    };
    // Where lines meet or a line meets a picture's lead end: three ways out need a dot.
    QList<QPoint> meetings;

    for (int i = 0; i < nSegments; ++i) {
        for (int j = i + 1; j < nSegments; ++j) {
            const Segment& a = segments.at(i);
            const Segment& b = segments.at(j);
            int dx = 0, dy = 0;
            between(a, b, dx, dy);
            if (crossing(a, b)) {
                const Segment& h = a.horizontal ? a : b;
                const Segment& v = a.horizontal ? b : a;
                if (dotAt(QPoint(v.at, h.at)))
                    uf.join(i, j);
                continue;
            }
            if (dx + dy <= 1) {
                uf.join(i, j);
                if (a.horizontal != b.horizontal)
                    meetings << (a.horizontal ? QPoint(b.at, a.at) : QPoint(a.at, b.at));
            } else if (sideBySide(a, b) && std::max(dx, dy) <= kSideBySide)
                nearMisses << NearMiss{i, j,
                                       QStringLiteral("wires side by side %1 px apart: %2 and %3")
                                           .arg(std::max(dx, dy))
                                           .arg(a.call, b.call)};
            else if (std::max(dx, dy) <= kNearMiss)
                nearMisses << NearMiss{
                    i, j,
                    QStringLiteral("%1 of %2 px between %3 and %4")
                        .arg(dx == 1 && dy == 1 ? QStringLiteral("corner gap") : QStringLiteral("gap"))
                        .arg(std::max(dx, dy) - (dx == 1 && dy == 1 ? 0 : 1))
                        .arg(a.call, b.call)};
        }
    }

    // A text reads as written on a line or a symbol whose pixels touch its letters.
    for (const Writing& w : std::as_const(writings)) {
        const QRect near = w.ink.adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin);
        for (const Segment& s : std::as_const(segments))
            if (s.inside(near))
                out.faults << QStringLiteral("text \"%1\" at %2 on %3").arg(w.text, pointText(w.ink.topLeft()), s.call);
        for (int p = 0; p < out.pictures.size(); ++p)
            if (touchesInk(inks.at(p), out.pictures.at(p).box, near))
                out.faults << QStringLiteral("text touching a symbol: \"%1\" at %2 on %3's")
                                  .arg(w.text, pointText(w.ink.topLeft()), out.pictures.at(p).part);
    }

    // A picture's lead end is one more way out of a meeting, into the picture.
    struct LeadEnd {
        QPoint at;
        int arm;
    };
    QList<LeadEnd> leadEnds;
    for (int p = 0; p < nPictures; ++p) {
        const DrawnPicture& pic = out.pictures.at(p);
        const QRect& box = pic.box;
        if (pic.part.isEmpty())
            out.faults << QStringLiteral("picture at %1 of no known part").arg(pointText(box.topLeft()));
        for (int q = p + 1; q < nPictures; ++q)
            if (box.intersects(out.pictures.at(q).box))
                out.faults << QStringLiteral("%1 and %2 overlap at %3")
                                  .arg(pic.part, out.pictures.at(q).part, pointText(box.topLeft()));
        const QRect core = box.adjusted(3, 3, -3, -3);
        const QPoint c = pic.centre();
        QList<QList<QPoint>> contacts{{QPoint(box.left(), c.y())}, {QPoint(box.left() + 33, c.y())}, {}};
        if (threeTerminal.contains(pic.part)) {
            contacts[2] = middleLeadEnds(inks.at(p), box);
            out.pictures[p].middleJoins = middleJoinsOf(inks.at(p));
        }
        for (int which = 0; which < 3; ++which)
            for (const QPoint end : std::as_const(contacts[which]))
                leadEnds << LeadEnd{end, which == 0 ? kRight : which == 1 ? kLeft : end.y() == box.top() ? kDown : kUp};
        for (int i = 0; i < nSegments; ++i) {
            const Segment& s = segments.at(i);
            if (s.inside(core))
                out.faults << QStringLiteral("%1 runs through %2's symbol").arg(s.call, pic.part);
            for (int which = 0; which < 3; ++which) {
                for (const QPoint end : std::as_const(contacts[which])) {
                    if (s.touches(end)) {
                        uf.join(i, contactNode(p, which));
                        meetings << end;
                    } else if (s.reach(end) <= kNearMiss && !s.inside(box))
                        nearMisses << NearMiss{i, contactNode(p, which),
                                               QStringLiteral("gap of %1 px between %2 and %3's lead end %4")
                                                   .arg(s.reach(end) - 1)
                                                   .arg(s.call, pic.part, pointText(end))};
                }
            }
        }
    }

    // The ways out of a point that the lines and the pictures' leads there take.
    const auto armsAt = [&](QPoint at) {
        int arms = 0;
        for (const Segment& s : std::as_const(segments))
            arms |= armsOf(s, at);
        for (const LeadEnd& e : std::as_const(leadEnds))
            if (apart(e.at, at) <= 1)
                arms |= e.arm;
        return arms;
    };
    // A parallel or hanging group's members between its first and last meet their rail without a
    // dot: the rail is an upright line whose two ends turn to one side, into the first and the last
    // member, and the T is toward that side.
    const auto stackMember = [&](QPoint at, int arms) {
        const int side = arms & (kLeft | kRight);
        if ((arms & (kUp | kDown)) != (kUp | kDown) || std::popcount(unsigned(side)) != 1)
            return false;
        return std::any_of(segments.cbegin(), segments.cend(), [&](const Segment& s) {
            return !s.horizontal && armsOf(s, at) == (kUp | kDown) && armsAt(QPoint(s.at, s.lo)) == (kDown | side) &&
                   armsAt(QPoint(s.at, s.hi)) == (kUp | side);
        });
    };
    QList<QPoint> undotted;
    for (const QPoint at : std::as_const(meetings)) {
        const int arms = armsAt(at);
        if (std::popcount(unsigned(arms)) < 3 || dotAt(at) || stackMember(at, arms) ||
            std::any_of(undotted.cbegin(), undotted.cend(), [&](QPoint u) { return apart(u, at) <= 2; }))
            continue;
        undotted << at;
        out.faults << QStringLiteral("junction without a dot at %1").arg(pointText(at));
    }

    const auto attach = [&](const QList<Anchor>& anchors, const char* what) {
        for (const Anchor& a : anchors) {
            bool on = false;
            for (int i = 0; i < nSegments; ++i)
                if (segments.at(i).touches(a.at)) {
                    uf.join(i, branchNode(a.number));
                    on = true;
                }
            if (!on)
                out.faults << QStringLiteral("%1 of free branch %2 at %3 is on no line")
                                  .arg(QLatin1String(what))
                                  .arg(a.number)
                                  .arg(pointText(a.at));
        }
    };
    attach(marks, "the mark");
    attach(rings, "the ring");
    for (int n = 1; n <= highest; ++n) {
        const auto has = [n](const QList<Anchor>& list) {
            return std::any_of(list.cbegin(), list.cend(), [n](const Anchor& a) { return a.number == n; });
        };
        if (has(marks) != has(rings))
            out.faults << QStringLiteral("free branch %1 has a %2 but no %3")
                              .arg(n)
                              .arg(has(marks) ? QStringLiteral("mark") : QStringLiteral("ring"),
                                   has(marks) ? QStringLiteral("ring") : QStringLiteral("mark"));
    }

    for (const NearMiss& m : std::as_const(nearMisses))
        if (uf.root(m.a) != uf.root(m.b))
            out.faults << m.text;

    QMap<int, QList<Contact>> byRoot;
    for (int p = 0; p < nPictures; ++p) {
        const int contacts = threeTerminal.contains(out.pictures.at(p).part) ? 3 : 2;
        for (int which = 0; which < contacts; ++which)
            byRoot[uf.root(contactNode(p, which))] << Contact{p, which};
    }
    out.groups = byRoot.values();
    return out;
}

}  // namespace qm::oracle
