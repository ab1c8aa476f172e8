#include "board/board_symbols.h"

#include <algorithm>

#include "board/shape_codes.h"
#include "drawing/drawing.h"
#include "platform/canvas.h"

namespace qm {

namespace {

constexpr int kCentre = 29;  // the lead axis: the side nodes are one pixel outside the picture
constexpr int kEdge = 30;  // a lead from the edge starts past it, so its first pixel is drawn

// Each family is drawn once, in a frame centred on the picture with its leads left and right,
// then placed by a quarter-turn count (clockwise) and mirrors, applied after the turn.
struct Orientation {
    int turns = 0;
    bool mirrorLeftRight = false;
    bool mirrorTopBottom = false;

    QPoint map(int u, int v) const
    {
        for (int i = 0; i < turns; ++i) {
            const int t = u;
            u = -v;
            v = t;
        }
        if (mirrorLeftRight)
            u = -u;
        if (mirrorTopBottom)
            v = -v;
        return {kCentre + u, kCentre + v};
    }
};

// A canvas view that draws frame coordinates through an orientation.
class Frame {
public:
    Frame(Canvas& canvas, Orientation o) : canvas_(canvas), o_(o) {}

    void line(int u1, int v1, int u2, int v2)
    {
        const QPoint a = o_.map(u1, v1);
        const QPoint b = o_.map(u2, v2);
        canvas_.line(a.x(), a.y(), b.x(), b.y());
        canvas_.dot(b.x(), b.y());  // the canvas leaves out a line's last pixel; keep ends symmetric
    }
    // A box [u1, u2] x [v1, v2], both ends included.
    void rectangle(int u1, int v1, int u2, int v2) { box(u1, v1, u2, v2, false); }
    void ellipse(int u1, int v1, int u2, int v2) { box(u1, v1, u2, v2, true); }
    void polygon(const QList<QPoint>& frame)
    {
        QList<QPoint> pts;
        for (const QPoint& p : frame)
            pts.append(o_.map(p.x(), p.y()));
        canvas_.polygon(pts);
    }

private:
    void box(int u1, int v1, int u2, int v2, bool round)
    {
        const QPoint a = o_.map(u1, v1);
        const QPoint b = o_.map(u2, v2);
        const int l = std::min(a.x(), b.x());
        const int r = std::max(a.x(), b.x()) + 1;
        const int t = std::min(a.y(), b.y());
        const int btm = std::max(a.y(), b.y()) + 1;
        if (round)
            canvas_.ellipse(l, t, r, btm);
        else
            canvas_.rectangle(l, t, r, btm);
    }

    Canvas& canvas_;
    Orientation o_;
};

// clang-format off
enum class Family {
    None, Source, Switch, DoubleThrow, Lamp, Bell, Resistor, ResistanceBox, Rheostat, Circle, Diode
};
// clang-format on

struct Placement {
    Family family = Family::None;
    Orientation orientation;
    int variant = 0;  // switch: 1 closed; double throw: blade 0 middle, 1 on 左∧, 2 on 右∨
    QString letter;  // motor and meters
    int plusSide = 0;  // meters: 1 left, 2 right, 3 top, 4 bottom; 0 none
};

constexpr Orientation kH{0, false, false};
constexpr Orientation kCw{1, false, false};
constexpr Orientation kCcw{3, false, false};
constexpr Orientation kLr{0, true, false};
constexpr Orientation kTb{0, false, true};
constexpr Orientation kTransposed{1, true, false};  // top <-> left, right <-> bottom
// The double throw's and rheostat's four groups: the 右∧ terminal at the top, bottom, left, right;
// 左∧ and 右∨ keep left before right, top before bottom.
constexpr Orientation kCrossFamilies[] = {kH, kTb, kTransposed, kCw};

Placement placementOf(int code)
{
    Placement p;
    auto set = [&](Family f, Orientation o, int variant = 0) {
        p.family = f;
        p.orientation = o;
        p.variant = variant;
    };
    const Orientation twoWay[] = {kH, kCw};
    const Orientation fourWay[] = {kH, kLr, kCw, kCcw};  // the frame's left end to the left, right, top, bottom
    if (code >= 1 && code <= 4) {
        set(Family::Source, fourWay[code - 1]);
    } else if (code >= 5 && code <= 8) {
        set(Family::Switch, twoWay[(code - 5) / 2], (code - 5) % 2);
    } else if (code >= 9 && code <= 20) {
        // Frame: common at the top, the 左∧ throw left, the 右∨ throw right.
        set(Family::DoubleThrow, kCrossFamilies[(code - 9) / 3], (code - 9) % 3);
    } else if (code >= 21 && code <= 28) {
        const Family f[] = {Family::Lamp, Family::Bell, Family::Resistor, Family::ResistanceBox};
        set(f[(code - 21) / 2], twoWay[(code - 21) % 2]);
    } else if (isRheostatCode(code)) {
        const int base = code <= 32 ? code : 29 + (code - 51) / 2;
        set(Family::Rheostat, kCrossFamilies[base - 29]);  // frame: slider from above
    } else if (code == 33 || code == 34 || code == 59 || code == 60) {
        set(Family::Circle, twoWay[(code == 34 || code == 60) ? 1 : 0]);
        if (code <= 34)
            p.letter = QStringLiteral("M");
    } else if ((code >= 35 && code <= 46) || (code >= 61 && code <= 64)) {
        const int side = code <= 46 ? (code - 35) % 4 : code - 61;
        set(Family::Circle, twoWay[side / 2]);
        p.plusSide = side + 1;
        if (code <= 46) {
            const char* letters[] = {"G", "A", "V"};
            p.letter = QString::fromLatin1(letters[(code - 35) / 4]);
        }
    } else if (code >= 47 && code <= 50) {
        set(Family::Diode, fourWay[code - 47]);
    }
    return p;
}

// The frame's lead on one side reaches from the picture edge to `inner` on the axis; it is drawn
// when the code has a terminal there (pictures 59-64 always have both).
void drawLeads(Frame& f, const Placement& p, int code, int inner)
{
    const SideTerminals marks = sideTerminalMarks(code);
    const bool always = code >= kFirstPictureOnlyCode;
    auto hasTerminalAt = [&](QPoint picturePoint) {
        if (always)
            return true;
        if (picturePoint.x() < kCentre)
            return !marks.left.isEmpty();
        if (picturePoint.x() > kCentre)
            return !marks.right.isEmpty();
        if (picturePoint.y() < kCentre)
            return !marks.top.isEmpty();
        return !marks.bottom.isEmpty();
    };
    const struct {
        int u1, v1, u2, v2;
    } leads[] = {{-kEdge, 0, -inner, 0}, {kEdge, 0, inner, 0}, {0, -kEdge, 0, -inner}, {0, kEdge, 0, inner}};
    const bool isCross = p.family == Family::DoubleThrow || p.family == Family::Rheostat;
    for (int i = 0; i < (isCross ? 4 : 2); ++i) {
        const auto& l = leads[i];
        if (hasTerminalAt(p.orientation.map(l.u1, l.v1)))
            f.line(l.u1, l.v1, l.u2, l.v2);
    }
}

// Switch contacts: small hollow rings centred on the points, the leads ending at their rims.
constexpr int kContact = 12;  // the side contacts' distance from the centre
constexpr int kContactOuter = 15;  // where a side lead meets its contact's rim
constexpr int kPivot = -10;  // the double throw's common contact, above the centre

void drawContacts(Canvas& c, Frame& f, const QList<QPoint>& centres)
{
    c.setPen(PenStyle::Solid, 1, 0);
    c.setNoBrush();
    for (const QPoint& p : centres)
        f.ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
    c.setPen(PenStyle::Solid, 2, 0);
}

void drawMeterSigns(Canvas& c, int plusSide)
{
    // In picture pixels, where the board paints them over when polarity is hidden.
    c.setPen(PenStyle::Solid, 1, 0);
    if (plusSide == 1 || plusSide == 2) {
        c.line(6, 22, 11, 22);
        c.line(46, 22, 52, 22);
        const int x = plusSide == 1 ? 8 : 49;
        c.line(x, 20, x, 25);
    } else {
        c.line(35, 6, 35, 11);
        c.line(35, 47, 35, 52);
        const int y = plusSide == 3 ? 8 : 49;
        c.line(33, y, 38, y);
    }
}

void drawBody(Canvas& c, Frame& f, const Placement& p, int code)
{
    c.setPen(PenStyle::Solid, 2, 0);
    c.setNoBrush();
    switch (p.family) {
    case Family::None:
        return;
    case Family::Source:
        drawLeads(f, p, code, 4);
        f.line(-4, -13, -4, 13);  // the long plate
        c.setPen(PenStyle::Solid, 4, 0);
        f.line(4, -6, 4, 6);
        return;
    case Family::Switch:
        // Hollow contacts break the line, so a closed blade resting on the right one still reads
        // as a switch, not a wire.
        drawLeads(f, p, code, kContactOuter);
        drawContacts(c, f, {{-kContact, 0}, {kContact, 0}});
        f.line(-kContact + 2, -2, p.variant == 1 ? kContact - 1 : 9, p.variant == 1 ? -4 : -13);
        return;
    case Family::DoubleThrow: {
        // The blade hangs from the common contact above the two throws: on one of them, or
        // between them in the middle position.
        drawLeads(f, p, code, kContactOuter);
        f.line(0, -kEdge, 0, kPivot - 3);
        drawContacts(c, f, {{-kContact, 0}, {kContact, 0}, {0, kPivot}});
        const int tipU[] = {0, -kContact + 2, kContact - 2};
        const int tipV[] = {4, -3, -3};
        f.line(0, kPivot + 3, tipU[p.variant], tipV[p.variant]);
        return;
    }
    case Family::Lamp:
        drawLeads(f, p, code, 12);
        f.ellipse(-12, -12, 12, 12);
        f.line(-8, -8, 8, 8);
        f.line(-8, 8, 8, -8);
        return;
    case Family::Bell:
        drawLeads(f, p, code, 8);
        f.line(-8, 0, -8, -4);
        f.line(8, 0, 8, -4);
        f.line(-13, -4, 13, -4);
        c.setBrush(0);
        f.polygon({{-12, -4}, {-11, -10}, {-7, -15}, {0, -17}, {7, -15}, {11, -10}, {12, -4}});
        return;
    case Family::Resistor:
        drawLeads(f, p, code, 14);
        f.rectangle(-14, -6, 14, 6);
        return;
    case Family::ResistanceBox:
        drawLeads(f, p, code, 14);
        f.rectangle(-14, -6, 14, 6);
        f.line(-10, 10, 10, -10);
        c.setBrush(0);
        f.polygon({{10, -10}, {4, -8}, {8, -4}});
        return;
    case Family::Rheostat:
        drawLeads(f, p, code, 14);
        f.rectangle(-14, -5, 14, 5);
        f.line(0, -kEdge, 0, -11);
        c.setBrush(0);
        f.polygon({{-4, -11}, {4, -11}, {0, -6}});
        return;
    case Family::Circle:
        drawLeads(f, p, code, 13);
        f.ellipse(-13, -13, 13, 13);
        if (p.plusSide)
            drawMeterSigns(c, p.plusSide);
        if (!p.letter.isEmpty()) {
            CanvasFont font;
            font.face = QStringLiteral("Arial");
            font.pointSize = 12;
            font.bold = true;
            c.setTextColour(0);
            drawTextInCircle(c, font, kBoardCircleCentre, kBoardCircleCentre, kBoardCircleRoom, p.letter);
        }
        return;
    case Family::Diode:
        drawLeads(f, p, code, 8);
        c.setBrush(0);
        f.polygon({{-8, -8}, {-8, 8}, {7, 0}});
        f.line(8, -8, 8, 8);
        return;
    }
}

}  // namespace

QImage boardSymbolImage(int code)
{
    PainterCanvas canvas(kBoardSymbolSize, kBoardSymbolSize, false, 0xFFFFFF);
    const Placement p = placementOf(code);
    Frame frame(canvas, p.orientation);
    drawBody(canvas, frame, p, code);
    return canvas.image()->convertToFormat(QImage::Format_RGB888);
}

QImage boardCategoryPicture(int code, const QString& name)
{
    // Half size keeps the whole symbol in the button's height. Each 2 x 2 block that holds ink
    // becomes one black pixel, so the 2 px lines stay whole pixels instead of fading to grey.
    // Rows 7-50 hold every body; only the double throw's and rheostat's top leads are cut.
    const QImage symbol = boardSymbolImage(code);
    constexpr int kTop = 7;
    QImage icon(kBoardSymbolSize / 2, 22, QImage::Format_RGB888);
    icon.fill(Qt::white);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            bool ink = false;
            for (int d = 0; d < 4; ++d)
                ink = ink || qGray(symbol.pixel(2 * x + d % 2, kTop + 2 * y + d / 2)) < 128;
            if (ink)
                icon.setPixel(x, y, qRgb(0, 0, 0));
        }

    PainterCanvas canvas(77, 24, true, 0xE6F0F3);  // smooth text; the frame lies on whole pixels
    canvas.setPen(PenStyle::Solid, 1, 0xA8C0C8);
    canvas.setNoBrush();
    canvas.rectangle(0, 0, 77, 24);
    canvas.drawPicture(3, 1, icon);  // white is transparent
    CanvasFont font;
    font.face = QStringLiteral("Noto Sans CJK SC");
    font.pointSize = 8;
    canvas.setFont(font);
    if (canvas.textWidth(name) > 77 - 36) {  // four characters
        font.pointSize = 7;
        canvas.setFont(font);
    }
    canvas.setTextColour(0x202020);
    canvas.text(35, (24 - canvas.textHeight()) / 2, name);
    return canvas.image()->convertToFormat(QImage::Format_RGB888);
}

BoardSymbolImages makeBoardSymbolImages()
{
    BoardSymbolImages images;
    for (int code = 1; code <= kShapeCodeCount; ++code)
        images.append(boardSymbolImage(code));
    return images;
}

}  // namespace qm
