#include "diagram/drawer/drawer.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <optional>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/drawer_frame.h"
#include "diagram/drawer/pair_table.h"
#include "diagram/drawer/part_symbol.h"
#include "model/components.h"
#include "drawing/drawing.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

namespace {

// Two reals closer than this stand for the same edge.
constexpr double kSameEdge = 1e-6;

int floorPixel(double value) { return pixel(std::floor(value)); }

// The box of a mark's circle as the layout gives it; some are given bottom-up.
struct CircleBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One numbered mark: a tick, a small circle and the number.
struct Mark {
    QPoint tickFrom, tickTo;
    bool tick = true;
    CircleBox circle;
    QPoint number;
    bool grey = true;
};

void drawMark(DiagramContext& context, const Mark& mark, int number)
{
    Canvas& canvas = context.canvas;
    context.setPenWidth(0);
    const int colour = mark.grey ? kDiagramGrey : kDiagramBlack;
    context.setPenColour(colour);
    canvas.setTextColour(colour);
    if (mark.tick)
        canvas.line(mark.tickFrom.x(), mark.tickFrom.y(), mark.tickTo.x(), mark.tickTo.y());
    // A circle given bottom-up is the same circle: the canvas wants its box top-down. Filled
    // white, so a lead ending in it shows as an open terminal.
    const CircleBox& c = mark.circle;
    canvas.setBrush(0xFFFFFF);
    canvas.ellipse(c.left, std::min(c.top, c.bottom), c.right, std::max(c.top, c.bottom));
    const int k = context.numbersWritten++;
    const QPoint at = k < context.numberPlaces.size() ? context.numberPlaces.at(k) : mark.number;
    const QString text = QString::number(number);
    if (context.keepNumbers)
        context.writtenNumbers.append({at, canvas.textInk(text).translated(at)});
    canvas.text(at.x(), at.y(), text);
    if (mark.grey) {
        context.setPenColour(kDiagramBlack);
        canvas.setTextColour(kDiagramBlack);
    }
}

// The mark for the end of a real part that a free branch's node holds, or nothing when none
// applies (a three-terminal end of a part facing neither way).
std::optional<Mark> markFor(const DrawerFrame& f, bool fullThreeTerminal, const QString& matched, int centreX,
                            int centreY)
{
    const int leftX = floorPixel(centreX - 3 * f.m.eighthWidth);
    const int rightX = floorPixel(centreX + 3 * f.m.eighthWidth);
    Mark k;
    const auto pointingUp = [&](int at, int numberX, int numberY) {
        k.tickFrom = {at, centreY};
        k.tickTo = {at, centreY - 10};
        k.circle = CircleBox{at - 2, centreY - 13, at + 3, centreY - 8};
        k.number = {numberX, numberY};
    };
    const auto pointingDown = [&](int at) {
        k.tickFrom = {at, centreY};
        k.tickTo = {at, centreY + 10};
        k.circle = CircleBox{at - 2, centreY + 13, at + 3, centreY + 8};
        k.number = {at + 4, centreY + 2};
    };
    if (!fullThreeTerminal) {
        const bool onLeft = f.mark == matched;
        if (f.sourceOpen == 1) {
            const int edge = floorPixel(onLeft ? centreX - f.m.halfWidth : centreX + f.m.halfWidth);
            k.grey = false;
            k.tick = false;
            k.circle = CircleBox{edge - 2, centreY - 2, edge + 3, centreY + 3};
            k.number = {edge - 2, centreY - 14};
        } else {
            const int at = onLeft ? leftX : rightX;
            pointingUp(at, at - 2, centreY - 25);
        }
        return k;
    }
    if (matched == endMark::Middle) {
        if (f.middleLeadDown != 0 && f.middleLeadDown != 1)
            return std::nullopt;
        const int markY = floorPixel(f.middleLeadDown == 0 ? centreY - f.h / 3 : centreY + f.h / 3);
        k.tickFrom = {centreX, markY};
        k.tickTo = {centreX + 10, markY};
        k.circle = CircleBox{centreX + 8, markY - 2, centreX + 13, markY + 3};
        k.number = {centreX + 15, markY};
        return k;
    }
    if (f.side != kSideLeft && f.side != kSideRight)
        return std::nullopt;
    // "○" is the left end of a part facing left, "●" the left end of one facing right.
    const bool onLeft = (matched == endMark::Left) == (f.side == kSideLeft);
    if (onLeft)
        pointingDown(leftX);
    else
        pointingUp(rightX, rightX + 4, centreY - 16);
    return k;
}

void drawFreeBranchMarks(DrawerFrame& f, const QString& partName, bool fullThreeTerminal, int centreX, int centreY)
{
    const QStringList ends = fullThreeTerminal ? QStringList{endMark::Middle, endMark::Left, endMark::Right}
                                               : QStringList{mark::Positive, mark::Negative};
    for (int i = 0; i < f.attachments.size(); ++i) {
        QStringList& record = f.attachments[i];
        for (const QString& text : std::as_const(record)) {
            QString matched;
            for (const QString& end : ends) {
                if (text == partName + end) {
                    matched = end;
                    break;
                }
            }
            if (matched.isEmpty())
                continue;
            const std::optional<Mark> mark = markFor(f, fullThreeTerminal, matched, centreX, centreY);
            if (!mark)
                continue;
            drawMark(f.context, *mark, i + 1);
            record.clear();
            break;
        }
    }
}

void drawRealPart(DrawerFrame& f, const QString& partName)
{
    const ThreeTerminalUse* use = f.context.threeTerminalUse(partName);
    const bool fullThreeTerminal = use && use->mode == 0;
    const int centreX = floorPixel(f.x + f.m.halfWidth);
    const int centreY = floorPixel(f.y + f.m.halfHeight);
    Canvas& canvas = f.context.canvas;
    f.context.setPenColour(kDiagramBlack);
    f.context.setPenWidth(0);
    drawHorizontalLine(canvas, f.x, centreX - 15, centreY);
    drawHorizontalLine(canvas, centreX + 15, pixel(f.rightEdge() + 1), centreY);
    if (fullThreeTerminal) {
        if (f.middleLeadDown == 0)
            drawVerticalLine(canvas, centreX, f.y, centreY - 10);
        else
            drawVerticalLine(canvas, centreX, pixel(f.y + f.h), centreY + 10);
    }
    drawPartSymbol(f.context, f.terminal, centreX, centreY, f.middleLeadDown, f.side, f.workingParts, f.y);
    drawFreeBranchMarks(f, partName, fullThreeTerminal, centreX, centreY);
}

const VirtualPart* findVirtualPart(const VirtualPartTable& table, const QString& name)
{
    for (const VirtualPart& part : table)
        if (part.name == name)
            return &part;
    return nullptr;
}

// False when no template of the group knows the code.
bool drawTemplate(DrawerFrame& f, TemplateGroup group);

void drawPart(DrawerFrame& f)
{
    // A member missing from a short record, or the other end of one, names no part: a lead drawn
    // for it would hang in the air.
    if (f.terminal.isEmpty() || f.terminal == kNoPartner)
        return;
    const QString partName = componentNameOfTerminal(f.terminal);
    const VirtualPart* virtualPart = findVirtualPart(f.virtualParts, partName);
    if (virtualPart) {
        f.kindCode = virtualPart->kindCode;
        f.members = virtualPart->members;
        f.sides = virtualPart->sides;
        f.W = virtualPart->width;
        f.H = virtualPart->height;
    }
    f.m = boxMetrics(f.w, f.h, f.W, f.H);
    f.mark = entryMark(f.terminal);
    if (f.context.partEntered)
        f.context.partEntered(f.kindCode, f.terminal, f.middleLeadDown, f.side, f.depth);
    if (!virtualPart) {
        drawRealPart(f, partName);
        return;
    }
    // Fold rules only ever refer to earlier records, so a deeper chain than the table is a loop.
    if (f.depth > f.virtualParts.size()) {
        ++f.context.undrawnParts;
        return;
    }
    const std::optional<TemplateGroup> group = templateGroupOf(f.kindCode);
    if (!group || !drawTemplate(f, *group))
        ++f.context.undrawnParts;
}

bool drawTemplate(DrawerFrame& f, TemplateGroup group)
{
    switch (group) {
    case TemplateGroup::SourceSeriesParallel:
        return drawBasicTemplate(f);
    case TemplateGroup::ThreeTerminalPattern:
        return drawThreeTerminalPatternTemplate(f);
    case TemplateGroup::Branch:
        return drawBranchTemplate(f);
    case TemplateGroup::Junction:
        return drawJunctionTemplate(f);
    case TemplateGroup::OneThreeTerminal:
    case TemplateGroup::PairInOneRow:
    case TemplateGroup::PairInTwoRows:
    case TemplateGroup::PairFacingMiddleLeads:
    case TemplateGroup::PairJoinedMiddleLeads:
    case TemplateGroup::PairMiddleToEndTopWire:
    case TemplateGroup::PairMiddleLeadsUp:
    case TemplateGroup::PairFirstMiddleLeadDown:
    case TemplateGroup::PairLadder:
    case TemplateGroup::PairStacked:
    case TemplateGroup::PairStackedCornerLead:
    case TemplateGroup::PairSideBySide:
    case TemplateGroup::PairTopAndBottomWires:
    case TemplateGroup::PairCentreRail:
    case TemplateGroup::PairDiagonal:
    case TemplateGroup::PairedThreeTerminal:
    case TemplateGroup::PairUnderTopMember:
    case TemplateGroup::PairSecondMiddleLeadDown:
    case TemplateGroup::PairMiddleToEndTopMember:
        return drawPairTableTemplate(f);
    }
    return false;
}

}  // namespace

int pixel(double value)
{
    // Far beyond any canvas, yet small enough that the offsets added to a pixel cannot overflow:
    // a record of zero size makes its grid unit infinite.
    constexpr double kReach = 1 << 28;
    return pixelOf(std::clamp(value, -kReach, kReach));
}

BoxMetrics boxMetrics(double w, double h, double gridWidth, double gridHeight)
{
    BoxMetrics m;
    m.halfWidth = w / 2;
    m.eighthWidth = w / 8;
    m.halfHeight = h / 2;
    m.unitX = w / gridWidth;
    m.quarterUnitX = m.unitX / 4;
    m.halfUnitX = m.unitX / 2;
    m.unitY = h / gridHeight;
    m.sixteenthUnitY = m.unitY / 16;
    m.eighthUnitY = m.unitY / 8;
    m.quarterUnitY = m.unitY / 4;
    return m;
}

QString entryMark(const QString& terminal) { return terminal.right(1); }

void drawDiagramPart(DiagramContext& context, const QString& terminal, AttachmentList& attachments,
                     const QList<Component>& workingParts, const VirtualPartTable& virtualParts, int x, int y, double w,
                     double h, int sourceOpen, int middleLeadDown, const QString& side)
{
    DrawerFrame f{context, attachments, workingParts, virtualParts,   terminal, x, y,
                  w,       h,           sourceOpen,   middleLeadDown, side};
    drawPart(f);
}

double DrawerFrame::memberWidth(int i) const
{
    return virtualPartWidth(componentNameOfTerminal(member(i)), virtualParts);
}

double DrawerFrame::memberHeight(int i) const
{
    return virtualPartHeight(componentNameOfTerminal(member(i)), virtualParts);
}

void DrawerFrame::drawMember(const QString& memberTerminal, double boxX, double boxY, double boxW, double boxH,
                             int memberMiddleLeadDown, const QString& memberSide) const
{
    if (memberTerminal.isEmpty())
        return;
    DrawerFrame sub{context,     attachments, workingParts, virtualParts, memberTerminal,       pixel(boxX),
                    pixel(boxY), boxW,        boxH,         sourceOpen,   memberMiddleLeadDown, memberSide};
    sub.depth = depth + 1;
    // The member's right edge lies where this box's geometry puts it: short by its own cut, and by
    // this box's where the two edges are one.
    sub.reach = boxX - sub.x + (std::abs(boxX + boxW - (x + w)) < kSameEdge ? reach : 0.0);
    drawPart(sub);
}

double DrawerFrame::rightEdge() const
{
    // The box around this one may reach the same edge by other sums: held a hair inside it, a lead
    // one pixel past it does not run past a rail that those sums put a hair short of a whole pixel.
    return x + w + (reach > kSameEdge ? reach - kSameEdge : 0.0);
}

double DrawerFrame::onRightEdge(double atX) const
{
    const double edge = x + w;
    return std::abs(atX - edge) < kSameEdge || std::abs(atX - edge - 1) < kSameEdge ? atX + rightEdge() - edge : atX;
}

void DrawerFrame::hLine(double x1, double x2, double lineY) const
{
    drawHorizontalLine(context.canvas, pixel(x1), pixel(x2), pixel(lineY));
}

void DrawerFrame::vLine(double lineX, double y1, double y2) const
{
    drawVerticalLine(context.canvas, pixel(lineX), pixel(y1), pixel(y2));
}

void DrawerFrame::dots(std::initializer_list<std::pair<double, double>> points) const
{
    context.setPenWidth(5);
    for (const auto& [dotX, dotY] : points)
        drawDot(context.canvas, pixel(dotX), pixel(dotY));
    context.setPenWidth(0);
}

}  // namespace qm
