// The frame a template works in: the call's arguments, the virtual part's record, the box
// metrics and the moves every template makes (member boxes, lines cut to whole pixels, dots).
#pragma once

#include <cmath>

#include <initializer_list>
#include <utility>

#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/drawer.h"
#include "diagram/fold/kind_codes.h"

namespace qm {

struct DrawerFrame {
    DiagramContext& context;
    AttachmentList& attachments;
    const QList<Component>& workingParts;
    const VirtualPartTable& virtualParts;
    QString terminal;
    int x = 0;
    int y = 0;
    double w = 0;
    double h = 0;
    int sourceOpen = 0;
    int middleLeadDown = 0;
    QString side;
    int depth = 0;  // virtual parts above this one
    // How far the box's right edge lies short of where the box around it puts it: a box is cut to a
    // whole pixel at its left end and keeps its width, so each level of nesting may lose part of a
    // pixel on the right. A lead ending on the right edge is carried that much further.
    double reach = 0;

    // The virtual part's record (a real part: W = H = 1).
    QString kindCode;
    QStringList members;
    QStringList sides;
    double W = 1.0;
    double H = 1.0;

    BoxMetrics m;
    QString mark;  // the entry mark

    // Member i, 1-based; the empty text past the record's end.
    QString member(int i) const { return i >= 1 && i <= members.size() ? members.at(i - 1) : QString(); }
    double memberWidth(int i) const;  // grid units
    double memberHeight(int i) const;
    double memberPixelWidth(int i) const { return memberWidth(i) * m.unitX; }
    double memberPixelHeight(int i) const { return memberHeight(i) * m.unitY; }

    // Draws a member into a sub-box, its corner cut to whole pixels; an empty text draws nothing.
    void drawMember(const QString& memberTerminal, double boxX, double boxY, double boxW, double boxH,
                    int memberMiddleLeadDown = 0, const QString& memberSide = {}) const;

    // The right edge where the box around this one puts it.
    double rightEdge() const;
    // Where a lead ending on the box's right edge stops: the whole pixel at or past that edge.
    double rightEnd() const { return std::ceil(rightEdge()); }
    // An X on the box's right edge, or a pixel past it, carried to where the box around it puts
    // that edge; any other X as it is.
    double onRightEdge(double atX) const;

    void penWidth(int width) const { context.setPenWidth(width); }
    void hLine(double x1, double x2, double lineY) const;
    void vLine(double lineX, double y1, double y2) const;
    // Junction dots go last: pen width 5 for them, 0 again after.
    void dots(std::initializer_list<std::pair<double, double>> points) const;
};

// Whole pixels: reals cut toward zero (held to the int range).
int pixel(double value);

// The template of the source, series, parallel, bridge, bypassed and hanging codes; false for a
// code it does not draw.
bool drawBasicTemplate(DrawerFrame& frame);

// The templates of three-terminal parts in parallel and their two-terminal and hanging forms.
bool drawThreeTerminalPatternTemplate(DrawerFrame& frame);
// The templates of a three-terminal part with hanging branches.
bool drawBranchTemplate(DrawerFrame& frame);
// The templates of a three-terminal part with parts wired across two of its ends.
bool drawJunctionTemplate(DrawerFrame& frame);

}  // namespace qm
