#include "diagram/drawer/part_symbol.h"

#include <algorithm>
#include <array>
#include <optional>

#include "diagram/drawer/diagram_context.h"
#include "diagram/drawer/diagram_lines.h"
#include "model/components.h"
#include "model/gbk.h"
#include "drawing/drawing.h"

namespace qm {

namespace {

using S = DiagramSymbol;

const QString kLabelFace = QStringLiteral("Arial");

bool startsWith(const QString& text, const char* prefix) { return text.startsWith(QString::fromUtf8(prefix)); }

// Half the label's GBK width, so the label stands roughly centred over the symbol.
int halfLabelWidth(const QString& label) { return gbkByteLength(label) * 7 / 2; }

// Which way a double-throw switch is thrown: 0 neutral, 1 and 2 its two thrown pictures, -1 a
// state the pictures do not show.
int throwByFacing(int state, const QString& side)
{
    if (state == 0 || state == 2)
        return 0;
    if ((state == 1 && side == kSideLeft) || (state == 3 && side == kSideRight))
        return 1;
    if ((state == 1 && side == kSideRight) || (state == 3 && side == kSideLeft))
        return 2;
    return -1;
}

int throwByVariant(int state, int variant)
{
    if (state == 0 || state == 2)
        return 0;
    if ((state == 1 && variant == 1) || (state == 3 && variant == 0))
        return 1;
    if ((state == 1 && variant == 0) || (state == 3 && variant == 1))
        return 2;
    return -1;
}

// Thrown either way: one picture for both.
int throwAnyWay(int state) { return state == 0 || state == 2 ? 0 : state == 1 || state == 3 ? 1 : -1; }

S pick(int thrown, S neutral, S first, S second)
{
    return thrown == 0 ? neutral : thrown == 1 ? first : thrown == 2 ? second : S::None;
}

// Pictures {neutral, thrown 1, thrown 2} for each of the two entries; another entry draws nothing.
bool pickByEntry(PartSymbolChoice& c, const QString& mark, int thrown, std::array<S, 3> positive,
                 std::array<S, 3> negative)
{
    if (mark != mark::Positive && mark != mark::Negative)
        return false;
    const std::array<S, 3>& pictures = mark == mark::Positive ? positive : negative;
    c.symbol = pick(thrown, pictures[0], pictures[1], pictures[2]);
    return true;
}

// Fills the picture and the label's corner; false when the part draws nothing at all, label
// included (a middle lead neither up nor down, an entry the wiring has no picture for).
bool chooseDoubleThrow(PartSymbolChoice& c, const ThreeTerminalUse* use, int state, const QString& mark,
                       int middleLeadDown, const QString& side, int x, int y)
{
    const int mode = use ? use->mode : 0;
    const int indentedX = x - 10 - halfLabelWidth(c.label);
    switch (mode) {
    case 0:
        if (middleLeadDown == 0) {
            c.labelAt = {x + 4, y - kLabelRise};
            c.symbol = pick(throwByFacing(state, side), S::TUpNeutral, S::TUpLeft, S::TUpRight);
        } else if (middleLeadDown == 1) {
            c.labelAt = {indentedX, y - kLabelRise};
            c.symbol = pick(throwByFacing(state, side), S::TDownNeutral, S::TDownLeft, S::TDownRight);
        } else {
            return false;
        }
        return true;
    case 1:
        // Thrown to the left contact in state 1, to the right in state 3.
        c.symbol = pick(state == 1   ? 1
                        : state == 3 ? 2
                                     : throwAnyWay(state),
                        S::TAllNeutral, S::TAllLeft, S::TAllRight);
        return true;
    case 2:
        return pickByEntry(c, mark, throwByVariant(state, use->variantA),
                           {S::TJoinLeftNeutral, S::TJoinLeftLeft, S::TJoinLeftRight},
                           {S::TJoinRightNeutral, S::TJoinRightRight, S::TJoinRightLeft});
    case 3:
        return pickByEntry(c, mark, throwAnyWay(state), {S::SBothLeftNeutral, S::SBothLeftThrown, S::None},
                           {S::SBothRightNeutral, S::SBothRightThrown, S::None});
    case 4:
        c.labelAt = {indentedX, y - kLabelRise};
        c.symbol = pick(throwByVariant(state, use->variantA), S::TUpNeutral, S::TUpLeft, S::TUpRight);
        return true;
    case 5:
        return pickByEntry(c, mark, throwByVariant(state, use->variantB),
                           {S::SLowRightNeutral, S::SLowRightDown, S::SLowRightUp},
                           {S::SLowLeftNeutral, S::SLowLeftDown, S::SLowLeftUp});
    case 6:
        c.symbol = pick(throwAnyWay(state), S::TTopNeutral, S::TTopRight, S::None);
        return true;
    default:
        return true;
    }
}

// A rheostat's picture does not depend on its entry where its two entries show the same; a fully
// wired one is entered by its "○" or "●" end.
bool chooseRheostat(PartSymbolChoice& c, const ThreeTerminalUse* use, const QString& mark, int middleLeadDown, int x,
                    int y)
{
    const int mode = use ? use->mode : 0;
    const bool positive = mark == mark::Positive, negative = mark == mark::Negative;
    switch (mode) {
    case 0:
        if (middleLeadDown == 0) {
            c.labelAt = {x - 14 - halfLabelWidth(c.label), y - kLabelRise};
            c.labelEndsBefore = x - 3;  // the slider lead, with a gap
            c.symbol = S::RheostatSliderUp;
        } else if (middleLeadDown == 1) {
            c.labelAt = {x - 2 - halfLabelWidth(c.label), y - kLabelRise};
            c.symbol = S::RheostatSliderDown;
        } else {
            return false;
        }
        return true;
    case 1:
        c.symbol = S::RheostatAll;
        return true;
    case 2:
        c.symbol = positive ? S::RheostatJoinLeft : negative ? S::RheostatJoinRight : S::None;
        return true;
    case 3:
        c.symbol = positive ? S::RheostatVerticalRight : negative ? S::RheostatVerticalLeft : S::None;
        return true;
    case 4:
        c.symbol = S::RheostatSliderUp;
        return true;
    case 5:
    case 6:
        c.symbol = positive ? S::RheostatOutLeft : negative ? S::RheostatOutRight : S::None;
        return true;
    default:
        return true;
    }
}

// The meters' "+" stands beside the lead of their "∧" end; board meters may hide it.
S meterSymbol(const DiagramContext& context, const QString& mark, S plusLeft, S plusRight, S plain)
{
    if (context.diagramSource == 2 && context.boardShowPolarity == 0)
        return plain;
    if (mark == mark::Positive)
        return plusLeft;
    if (mark == mark::Negative)
        return plusRight;
    return S::None;
}

S multimeterSymbol(int selector, const QString& mark)
{
    S left = S::None, right = S::None;
    if (selector == 1) {
        left = S::OffMeterPlusLeft;
        right = S::OffMeterPlusRight;
    } else if (selector >= 2 && selector <= 6) {
        left = S::OhmmeterPlusLeft;
        right = S::OhmmeterPlusRight;
    } else if (selector >= 7 && selector <= 16) {
        left = S::VoltmeterPlusLeft;
        right = S::VoltmeterPlusRight;
    } else if (selector >= 17 && selector <= 20) {
        left = S::AmmeterPlusLeft;
        right = S::AmmeterPlusRight;
    }
    return mark == mark::Positive ? left : mark == mark::Negative ? right : S::None;
}

S diodeSymbol(const DiagramContext& context, const QString& mark)
{
    // The experiment's diodes are light-emitting; the board draws plain ones.
    const bool led = context.diagramSource == 1;
    if (mark == mark::Positive)
        return led ? S::LedRight : S::DiodeRight;
    if (mark == mark::Negative)
        return led ? S::LedLeft : S::DiodeLeft;
    return S::None;
}

// The picture of a labelled two-terminal part, which its wiring does not change; nullopt for a
// kind the diagram draws no picture or label of.
std::optional<S> twoTerminalSymbol(const DiagramContext& context, const QString& terminal, const QString& mark,
                                   int state)
{
    if (startsWith(terminal, "开关"))
        return state == 0 ? S::SwitchOpen : state == 1 ? S::SwitchClosed : S::None;
    if (startsWith(terminal, "电灯") || startsWith(terminal, "温变"))
        return S::Lamp;
    if (startsWith(terminal, "电铃"))
        return S::Bell;
    if (startsWith(terminal, "电阻箱"))
        return S::VariableResistor;
    if (startsWith(terminal, "电阻") || startsWith(terminal, "电热烧瓶"))
        return S::Resistor;
    if (startsWith(terminal, "电动机"))
        return S::Motor;
    if (startsWith(terminal, "电流计") || startsWith(terminal, "理想电流计"))
        return meterSymbol(context, mark, S::GalvanometerPlusLeft, S::GalvanometerPlusRight, S::GalvanometerPlain);
    if (startsWith(terminal, "电流表") || startsWith(terminal, "理想电流表"))
        return meterSymbol(context, mark, S::AmmeterPlusLeft, S::AmmeterPlusRight, S::AmmeterPlain);
    if (startsWith(terminal, "电压表") || startsWith(terminal, "理想电压表"))
        return meterSymbol(context, mark, S::VoltmeterPlusLeft, S::VoltmeterPlusRight, S::VoltmeterPlain);
    if (startsWith(terminal, "多用表"))
        return multimeterSymbol(context.multimeterSelector, mark);
    if (startsWith(terminal, "二极管"))
        return diodeSymbol(context, mark);
    return std::nullopt;
}

// The first row of a picture (drawn at its own size) with a pixel set in the columns from left to
// right; its height for none.
int topInkRow(const QImage& picture, int left, int right)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = std::max(0, left); x <= std::min(picture.width() - 1, right); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                return y;
    return kDiagramSymbolHeight;
}

// How far the label comes down in a box whose top edge is boxTop: until its letters, as the
// label's font sets them, start under that edge, but never onto the symbol's own pixels.
int labelDrop(const DiagramContext& context, const PartSymbolChoice& c, int x, int y, int boxTop)
{
    const QRect ink = subscriptLabelInk(context.canvas, LabelTarget::Diagram, c.label, c.labelIsAscii, kLabelFace,
                                        context.italicResistorLetter)
                          .translated(c.labelAt);
    const int down = boxTop + 1 - ink.top();
    if (down <= 0)
        return 0;
    const int left = x - kDiagramSymbolWidth / 2;
    const int symbolTop = y - kDiagramSymbolHeight / 2 +
                          topInkRow(context.pictures.picture(c.symbol), ink.left() - left, ink.right() - left);
    return std::clamp(symbolTop - 1 - ink.bottom(), 0, down);
}

// Takes the label of the working part named; returns its state (0 when none is named so).
int takeLabel(PartSymbolChoice& c, const QString& partName, const QList<Component>& workingParts)
{
    for (const Component& part : workingParts) {
        if (part.id == partName) {
            c.label = part.label;
            c.labelIsAscii = part.labelIsAscii;
            return part.state;
        }
    }
    return 0;
}

}  // namespace

PartSymbolChoice choosePartSymbol(const DiagramContext& context, const QString& terminal, int x, int y,
                                  int middleLeadDown, const QString& side, const QList<Component>& workingParts,
                                  std::optional<int> boxTop)
{
    const QString partName = componentNameOfTerminal(terminal);
    const QString mark = terminal.right(1);
    PartSymbolChoice c;
    const int state = takeLabel(c, partName, workingParts);
    c.labelAt = {x - halfLabelWidth(c.label), y - kLabelRise};
    bool labelled = true;
    if (startsWith(terminal, "电源")) {
        labelled = false;
        c.symbol = mark == mark::Positive   ? S::CellPositiveLeft
                   : mark == mark::Negative ? S::CellPositiveRight
                                            : S::None;
    } else if (startsWith(terminal, "双掷")) {
        labelled = chooseDoubleThrow(c, context.threeTerminalUse(partName), state, mark, middleLeadDown, side, x, y);
    } else if (startsWith(terminal, "变阻器")) {
        labelled = chooseRheostat(c, context.threeTerminalUse(partName), mark, middleLeadDown, x, y);
    } else {
        const std::optional<S> symbol = twoTerminalSymbol(context, terminal, mark, state);
        labelled = symbol.has_value();
        c.symbol = symbol.value_or(S::None);
    }
    c.hasLabel = labelled && !c.label.isEmpty();
    if (boxTop && c.hasLabel)
        c.labelAt.ry() += labelDrop(context, c, x, y, *boxTop);
    return c;
}

void drawPartSymbol(DiagramContext& context, const QString& terminal, int x, int y, int middleLeadDown,
                    const QString& side, const QList<Component>& workingParts, std::optional<int> boxTop)
{
    const PartSymbolChoice c = choosePartSymbol(context, terminal, x, y, middleLeadDown, side, workingParts, boxTop);
    Canvas& canvas = context.canvas;
    context.setPenColour(kDiagramBlack);
    canvas.setTextColour(kDiagramBlack);
    CanvasFont font;
    font.face = kLabelFace;
    font.pointSize = c.labelIsAscii == 1 ? 11 : 9;
    QPoint labelAt = c.labelAt;
    if (c.hasLabel && c.labelEndsBefore) {
        // The corner assumes an average letter width; the font's own digits may be wider.
        const int width = subscriptLabelWidth(canvas, LabelTarget::Diagram, c.label, c.labelIsAscii, font.face);
        labelAt.setX(std::min(labelAt.x(), *c.labelEndsBefore - width));
    }
    canvas.setFont(font);
    if (c.hasLabel)
        drawSubscriptLabel(canvas, LabelTarget::Diagram, c.label, c.labelIsAscii, labelAt.x(), labelAt.y(), font.face,
                           context.italicResistorLetter);
    if (c.symbol != DiagramSymbol::None)
        canvas.drawPicture(x - 17, y - 12, context.pictures.picture(c.symbol), kDiagramSymbolWidth,
                           kDiagramSymbolHeight);
}

}  // namespace qm
