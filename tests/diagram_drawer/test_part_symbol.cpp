/*
 * Checks how the diagram drawer picks and draws one part's symbol. `choosePartSymbol` takes a
 * terminal id, whose prefix gives the part kind and whose last character is the entry mark, plus
 * the canvas centre, the middle-lead direction, the facing side, the part list and an optional box
 * top. It also reads the rig context's source, polarity and multimeter settings and the
 * three-terminal table, and returns a picture, whether there is a label, and where the label's
 * corner goes. `drawPartSymbol` runs the same choice and paints the label, then the picture. Every
 * case builds a fresh `DrawerRig`, so context settings and table rows never carry over between
 * cases. The last test checks the line primitives and `swapSide`.
 */
#include <gtest/gtest.h>

#include "diagram/drawer/diagram_lines.h"
#include "diagram/drawer/part_symbol.h"
#include "drawer_rig.h"
#include "drawing/drawing.h"

namespace qm {
namespace {

using S = DiagramSymbol;

// One row per expectation: `source`, `polarity` and `selector` are copied into the rig context
// before the choice is made, and `labelled` is the expected `hasLabel`.
struct SymbolCase {
    const char* name;
    QString terminal;
    int state;
    int source;  // diagramSource
    int polarity;  // boardShowPolarity
    int selector;  // the multimeter's
    S symbol;
    bool labelled;
};

// The picture follows the id's prefix, the entry mark, the state and the diagram's source.
TEST(PartSymbol, PictureByKindEntryStateAndSource)
{
    // The entry mark flips orientation: the cell `电源1∧` gives `CellPositiveLeft` and `电源1∨` gives
    // `CellPositiveRight`. Only the cell and the unknown kind go unlabelled, even though every
    // part here carries the label "X1".
    const SymbolCase cases[] = {
        {"cell entered by its positive end", "电源1∧", 0, 1, 1, 0, S::CellPositiveLeft, false},
        {"cell entered by its negative end", "电源1∨", 0, 1, 1, 0, S::CellPositiveRight, false},
        {"open switch", "开关1∧", 0, 1, 1, 0, S::SwitchOpen, true},
        {"closed switch", "开关1∨", 1, 1, 1, 0, S::SwitchClosed, true},
        {"switch in no known state", "开关1∨", 5, 1, 1, 0, S::None, true},
        {"lamp", "电灯2∨", 0, 1, 1, 0, S::Lamp, true},
        {"temperature lamp", "温变电灯1∧", 0, 1, 1, 0, S::Lamp, true},
        {"bell", "电铃1∧", 0, 1, 1, 0, S::Bell, true},
        {"resistor", "电阻3∧", 0, 1, 1, 0, S::Resistor, true},
        {"flask", "电热烧瓶1∨", 0, 1, 1, 0, S::Resistor, true},
        {"resistance box", "电阻箱1∧", 0, 1, 1, 0, S::VariableResistor, true},
        {"motor", "电动机1∧", 0, 1, 1, 0, S::Motor, true},
        {"galvanometer", "电流计1∧", 0, 1, 1, 0, S::GalvanometerPlusLeft, true},
        {"ideal ammeter reversed", "理想电流表1∨", 0, 1, 1, 0, S::AmmeterPlusRight, true},
        {"voltmeter on the experiment ignores the board's setting", "电压表1∧", 0, 1, 0, 0, S::VoltmeterPlusLeft, true},
        {"board voltmeter with signs hidden", "电压表1∨", 0, 2, 0, 0, S::VoltmeterPlain, true},
        {"board ammeter with signs shown", "电流表1∨", 0, 2, 1, 0, S::AmmeterPlusRight, true},
        {"board galvanometer with signs hidden", "理想电流计1∧", 0, 2, 0, 0, S::GalvanometerPlain, true},
        {"multimeter off", "多用表1∧", 0, 1, 1, 1, S::OffMeterPlusLeft, true},
        {"multimeter on an ohm range", "多用表1∨", 0, 1, 1, 6, S::OhmmeterPlusRight, true},
        {"multimeter on a volt range", "多用表1∧", 0, 1, 1, 7, S::VoltmeterPlusLeft, true},
        {"multimeter on an ampere range", "多用表1∨", 0, 1, 1, 20, S::AmmeterPlusRight, true},
        {"no multimeter in the experiment", "多用表1∨", 0, 1, 1, 0, S::None, true},
        {"experiment diode", "二极管1∧", 0, 1, 1, 0, S::LedRight, true},
        {"experiment diode reversed", "二极管1∨", 0, 1, 1, 0, S::LedLeft, true},
        {"board diode", "二极管1∨", 0, 2, 1, 0, S::DiodeLeft, true},
        {"unknown part", "接线柱1∧", 0, 1, 1, 0, S::None, false},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerRig rig;
        rig.context.diagramSource = c.source;
        rig.context.boardShowPolarity = c.polarity;
        rig.context.multimeterSelector = c.selector;
        // `chopped(1)` strips the entry mark to get the part id. Giving every part the same
        // non-empty label means a missing label comes from the kind alone.
        rig.parts = {diagramPart(c.terminal.chopped(1), QStringLiteral("X1"), c.state)};
        // Centre is (100, 80), the middle lead is up, there is no side and no box top, so only
        // kind, entry, state and the context settings decide the picture.
        const PartSymbolChoice choice = choosePartSymbol(rig.context, c.terminal, 100, 80, 0, {}, rig.parts);
        // The symbols are compared by name so that a failure prints a readable symbol rather than
        // an enum number.
        EXPECT_EQ(diagramSymbolName(choice.symbol), diagramSymbolName(c.symbol));
        EXPECT_EQ(choice.hasLabel, c.labelled);
    }
}

// `mode`, `variantA` and `variantB` become one `ThreeTerminalUse` row for the part. `mode` -1
// leaves the table empty, so the part is unclassified.
struct ThreeTerminalCase {
    const char* name;
    QString terminal;
    int state;
    int mode;  // -1: no table entry
    int variantA;
    int variantB;
    int middleLeadDown;
    QString side;
    S symbol;
    int labelDx;  // label corner less (x, y - 26); INT_MIN: no label
};

// A double-throw switch is drawn by how it is wired and which way it is thrown and faces; a
// rheostat by how it is wired. The label moves aside for the middle lead.
TEST(PartSymbol, ThreeTerminalPartsByWiringThrowAndFacing)
{
    const QString L = kSideLeft, R = kSideRight;
    // `INT_MIN` marks a case where no label is expected, so its position is not checked.
    constexpr int none = INT_MIN;
    // Labels "K1" (2 bytes: 7 px) and "P1".
    const ThreeTerminalCase cases[] = {
        {"unclassified switch, lead up, neutral", "双掷开关1○", 0, -1, 0, 0, 0, L, S::TUpNeutral, 4},
        {"thrown 1 facing left", "双掷开关1○", 1, 0, 0, 0, 0, L, S::TUpLeft, 4},
        {"thrown 1 facing right", "双掷开关1●", 1, 0, 0, 0, 0, R, S::TUpRight, 4},
        {"thrown 3 facing left", "双掷开关1○", 3, 0, 0, 0, 0, L, S::TUpRight, 4},
        {"thrown, facing neither way: label only", "双掷开关1○", 1, 0, 0, 0, 0, {}, S::None, 4},
        {"lead down", "双掷开关1○", 2, 0, 0, 0, 1, L, S::TDownNeutral, -17},
        {"lead down thrown 3 facing right", "双掷开关1○", 3, 0, 0, 0, 1, R, S::TDownLeft, -17},
        {"lead neither up nor down", "双掷开关1○", 0, 0, 0, 0, 2, L, S::None, none},
        {"all ends joined, thrown 1", "双掷开关1∧", 1, 1, 0, 0, 0, {}, S::TAllLeft, -7},
        {"all ends joined, thrown 3", "双掷开关1∧", 3, 1, 0, 0, 0, {}, S::TAllRight, -7},
        {"left end joined to pivot, entered by ∧", "双掷开关1∧", 1, 2, 1, 0, 0, {}, S::TJoinLeftLeft, -7},
        {"left end joined to pivot, entered by ∨", "双掷开关1∨", 1, 2, 1, 0, 0, {}, S::TJoinRightRight, -7},
        {"right end joined to pivot, entered by ∨", "双掷开关1∨", 1, 2, 0, 0, 0, {}, S::TJoinRightLeft, -7},
        {"joined, another entry", "双掷开关1○", 1, 2, 0, 0, 0, {}, S::None, none},
        {"both contacts joined, neutral", "双掷开关1∧", 0, 3, 0, 0, 0, {}, S::SBothLeftNeutral, -7},
        {"both contacts joined, thrown", "双掷开关1∨", 3, 3, 0, 0, 0, {}, S::SBothRightThrown, -7},
        {"pivot unwired", "双掷开关1∧", 3, 4, 1, 0, 0, {}, S::TUpRight, -17},
        {"pivot unwired, other variant", "双掷开关1∧", 3, 4, 0, 0, 0, {}, S::TUpLeft, -17},
        {"one contact free, entered by ∧", "双掷开关1∧", 1, 5, 0, 1, 0, {}, S::SLowRightDown, -7},
        {"one contact free, entered by ∨", "双掷开关1∨", 1, 5, 0, 0, 0, {}, S::SLowLeftUp, -7},
        {"pivot only, neutral", "双掷开关1∧", 2, 6, 0, 0, 0, {}, S::TTopNeutral, -7},
        {"pivot only, thrown", "双掷开关1∧", 1, 6, 0, 0, 0, {}, S::TTopRight, -7},
        {"rheostat fully wired, entered by its left end", "变阻器1○", 0, 0, 0, 0, 0, L, S::RheostatSliderUp, -21},
        {"rheostat fully wired, lead down", "变阻器1●", 0, 0, 0, 0, 1, R, S::RheostatSliderDown, -9},
        {"rheostat all joined", "变阻器1∧", 0, 1, 0, 0, 0, {}, S::RheostatAll, -7},
        {"rheostat slider joined, entered by ∨", "变阻器1∨", 0, 2, 0, 0, 0, {}, S::RheostatJoinRight, -7},
        {"rheostat both ends joined", "变阻器1∧", 0, 3, 0, 0, 0, {}, S::RheostatVerticalRight, -7},
        {"rheostat middle unwired", "变阻器1∨", 0, 4, 0, 0, 0, {}, S::RheostatSliderUp, -7},
        {"rheostat one end unwired", "变阻器1∧", 0, 5, 0, 0, 0, {}, S::RheostatOutLeft, -7},
        {"rheostat slider only, reversed", "变阻器1∨", 0, 6, 0, 0, 0, {}, S::RheostatOutRight, -7},
    };
    for (const ThreeTerminalCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawerRig rig;
        const QString id = c.terminal.chopped(1);
        // Rheostat ids start with "变" and get "P1"; switches get "K1". Both labels are 2 bytes, so
        // a centred label sits at x 100 - 7 = 93, which is the -7 column. Other offsets show the
        // label moved aside for the middle lead: 4 when the lead goes up, -17 when it goes down.
        rig.parts = {diagramPart(id, id.startsWith(QStringLiteral("变")) ? "P1" : "K1", c.state)};
        if (c.mode >= 0)
            rig.table.append({id, c.mode, c.variantA, c.variantB});
        const PartSymbolChoice choice =
            choosePartSymbol(rig.context, c.terminal, 100, 80, c.middleLeadDown, c.side, rig.parts);
        EXPECT_EQ(diagramSymbolName(choice.symbol), diagramSymbolName(c.symbol));
        EXPECT_EQ(choice.hasLabel, c.labelDx != none);
        if (c.labelDx != none) {
            EXPECT_EQ(choice.labelAt.x(), 100 + c.labelDx);
            // The label's y stays 54, which is 26 above the centre at 80, in every labelled case.
            EXPECT_EQ(choice.labelAt.y(), 54);
        }
    }
}

// The label stands 26 px above the centre, moved left by 3.5 px per GBK byte.
TEST(PartSymbol, LabelIsCentredByItsGbkLength)
{
    DrawerRig rig;
    // "L12" is 3 ASCII bytes and "灯2" is 2 + 1 GBK bytes. Both give 3 × 3.5 = 10.5 px, and both
    // are expected at x 90. An empty label gets no label at all.
    rig.parts = {diagramPart("电灯1", "L12"), diagramPart("电灯2", "灯2"), diagramPart("电灯3", "")};
    EXPECT_EQ(choosePartSymbol(rig.context, "电灯1∧", 100, 80, 0, {}, rig.parts).labelAt, QPoint(90, 54));
    EXPECT_EQ(choosePartSymbol(rig.context, "电灯2∧", 100, 80, 0, {}, rig.parts).labelAt, QPoint(90, 54));
    EXPECT_FALSE(choosePartSymbol(rig.context, "电灯3∧", 100, 80, 0, {}, rig.parts).hasLabel);
    // A part missing from the list has no label but keeps its picture.
    const PartSymbolChoice missing = choosePartSymbol(rig.context, "电灯9∧", 100, 80, 0, {}, rig.parts);
    EXPECT_FALSE(missing.hasLabel);
    // The picture comes from the id prefix alone, so it survives the part's absence from the list.
    EXPECT_EQ(missing.symbol, S::Lamp);
}

// Given the top edge of the part's box, the label's letters (4 px under its corner) keep below it:
// the label comes down only in a box too short for it.
TEST(PartSymbol, LabelKeepsItsLettersUnderTheBoxTop)
{
    DrawerRig rig;
    rig.parts = {diagramPart("电灯1", "L1"), diagramPart("变阻器1", "P1")};
    rig.table.append({"变阻器1", 0, 0, 0});
    // Letters start 4 px under the label's corner, at 58 for the default corner 54. A box top of
    // 52 or 57 leaves them below it. A top of 58 pushes the corner to 55, so the letters start at
    // 59. A top of 64 gives 61, and the rheostat's top of 60 gives 57.
    const struct {
        const char* terminal;
        int boxTop;
        int labelY;
    } cases[] = {{"电灯1∧", 52, 54}, {"电灯1∧", 57, 54}, {"电灯1∧", 58, 55}, {"电灯1∧", 64, 61}, {"变阻器1○", 60, 57}};
    for (const auto& c : cases) {
        const PartSymbolChoice choice =
            choosePartSymbol(rig.context, QString::fromUtf8(c.terminal), 100, 80, 0, kSideLeft, rig.parts, c.boxTop);
        EXPECT_EQ(choice.labelAt.y(), c.labelY) << c.terminal << " " << c.boxTop;
    }
    // Without a box top argument the label stays at the default 54.
    EXPECT_EQ(choosePartSymbol(rig.context, "电灯1∧", 100, 80, 0, {}, rig.parts).labelAt.y(), 54);
}

// The label comes down in a box too short for it until its letters, as their own font sets them
// (capitals, lowercase letters with ascenders, Chinese two points smaller), start under the box's
// top edge, but never onto the pixels of its own symbol under them: a lamp's circle, a meter's
// plus, a rheostat's wire over the top.
TEST(PartSymbol, LabelComingDownStopsAboveItsOwnSymbol)
{
    DrawerRig rig;
    rig.pictures.load();
    rig.parts = {diagramPart("电灯1", "L1"), diagramPart("电灯2", "Lbd"), diagramPart("电灯3", "灯3"),
                 diagramPart("电流表1", "A1"), diagramPart("变阻器1", "RP1")};
    // Mode 1 is the "all joined" rheostat, whose picture has the wire over its top for the label
    // to stop against.
    rig.table.append({"变阻器1", 1, 0, 0});
    const int x = 100, y = 80;
    int stopped = 0;
    for (const char* terminal : {"电灯1∧", "电灯2∧", "电灯3∧", "电流表1∧", "变阻器1∧"})
        for (int boxTop = 40; boxTop < y; ++boxTop) {
            const PartSymbolChoice c =
                choosePartSymbol(rig.context, QString::fromUtf8(terminal), x, y, 0, {}, rig.parts, boxTop);
            // `subscriptLabelInk` gives the label's inked rectangle relative to its corner.
            // Translating it by `labelAt` places it on the canvas.
            const QRect ink =
                subscriptLabelInk(rig.canvas, LabelTarget::Diagram, c.label, c.labelIsAscii, QStringLiteral("Arial"), 1)
                    .translated(c.labelAt);
            const QImage& picture = rig.pictures.picture(c.symbol);
            // The 34×24 picture is placed with its top-left at (x - 17, y - 12), centred on (x,
            // y). Any non-white picture pixel inside `area` counts as a hit.
            const auto onSymbol = [&](const QRect& area) {
                for (int py = 0; py < picture.height(); ++py)
                    for (int px = 0; px < picture.width(); ++px)
                        if ((picture.pixel(px, py) & 0xFFFFFFu) != 0xFFFFFFu && area.contains(x - 17 + px, y - 12 + py))
                            return true;
                return false;
            };
            // The label's ink may never overlap its own symbol's pixels.
            EXPECT_FALSE(onSymbol(ink)) << terminal << " box top " << boxTop;
            const bool under = ink.top() > boxTop;
            stopped += under ? 0 : 1;
            // If the letters did not clear the box top, moving them one pixel lower must hit the
            // symbol. This proves the label came down as far as it could.
            EXPECT_TRUE(under || onSymbol(ink.translated(0, 1))) << terminal << " box top " << boxTop;
            // The label never rises above its default height of `kLabelRise` over the centre.
            EXPECT_GE(ink.top(), y - kLabelRise) << terminal << " box top " << boxTop;
        }
    EXPECT_GT(stopped, 0);  // some boxes were too short for both
}

TEST(PartSymbol, DrawsLabelThenPictureInBlackArial)
{
    DrawerRig rig;
    rig.parts = {diagramPart("电阻1", "R1"), diagramPart("电灯2", "灯2")};
    drawPartSymbol(rig.context, "电阻1∧", 100, 80, 0, {}, rig.parts);
    const QStringList ascii = rig.canvas.calls();
    EXPECT_TRUE(ascii.contains("textcolour #000000"));
    EXPECT_TRUE(ascii.contains("font Arial 11 0"));
    // "R" alone in italic, 1 px further left; its digit 3 px lower, in 8 pt.
    const int r = ascii.indexOf("text 92 54 R");
    ASSERT_GE(r, 0);
    EXPECT_EQ(ascii.at(r - 1), "font Arial 11i 0");
    EXPECT_TRUE(rig.calls().last() == "picture 83 68 34x24");
    EXPECT_TRUE(std::any_of(ascii.begin(), ascii.end(),
                            [](const QString& s) { return s.startsWith("text ") && s.endsWith(" 57 1"); }));

    rig.canvas.clearCalls();
    rig.context.italicResistorLetter = 0;
    drawPartSymbol(rig.context, "电灯2∨", 100, 80, 0, {}, rig.parts);
    const QStringList other = rig.canvas.calls();
    // A label with a Chinese character is drawn in Arial 9, not 11, and is still centred by its 3
    // GBK bytes at x 90.
    EXPECT_TRUE(other.contains("font Arial 9 0"));
    EXPECT_TRUE(other.contains("text 90 54 灯"));

    rig.canvas.clearCalls();
    drawPartSymbol(rig.context, "接线柱1∧", 100, 80, 0, {}, rig.parts);
    // An unknown kind has no picture and no label, so it records no calls at all, not even pen or
    // font changes.
    EXPECT_TRUE(rig.calls().isEmpty());
}

// A fully wired rheostat's slider lead comes down from above at the centre; its label, left of
// that lead, must end short of it whatever the label's letters and digits take in the font.
TEST(PartSymbol, RheostatLabelStaysClearOfTheSliderLead)
{
    // Labels of different widths, including a Chinese one, each get a fresh canvas, picture set
    // and table. Only what this one draw paints is in the image.
    for (const char* label : {"P1", "R1", "R12", "Rp10", "滑阻1"}) {
        SCOPED_TRACE(label);
        PainterCanvas canvas(200, 120);
        DiagramSymbolPictures pictures;
        OneBasedList<ThreeTerminalUse> table;
        table.append({"变阻器1", 0, 0, 0});
        DiagramContext context(canvas, pictures, table);
        const QList<Component> parts = {diagramPart("变阻器1", QString::fromUtf8(label))};
        drawPartSymbol(context, "变阻器1○", 100, 80, 0, kSideLeft, parts);
        const QImage& img = *canvas.image();
        int ink = 0, nearLead = 0;
        // The scanned rows 50 to 67 lie above the picture's top at 68. Columns 60 to 102 span the
        // label and the slider lead at x 100.
        for (int y = 50; y < 68; ++y)  // the label's rows, above the picture
            for (int x = 60; x <= 102; ++x)
                if (qGray(img.pixel(x, y)) < 160) {
                    ++ink;
                    // Any ink from x 98 on is counted as touching the slider lead.
                    nearLead += x >= 98;
                }
        // More than 10 dark pixels proves the label was drawn, so the zero count near the lead is
        // meaningful.
        EXPECT_GT(ink, 10);
        EXPECT_EQ(nearLead, 0);
    }
}

TEST(DiagramLines, PrimitivesAndSwapSide)
{
    RecordingCanvas canvas(100, 100);
    drawHorizontalLine(canvas, 3, 40, 7);
    drawVerticalLine(canvas, 5, 9, 30);
    drawDot(canvas, 11, 12);
    // The argument order shows up in the calls: `drawHorizontalLine` takes x1, x2, y and
    // `drawVerticalLine` takes x, y1, y2.
    EXPECT_EQ(canvas.calls(), QStringList({"line 3 7 40 7", "line 5 9 5 30", "dot 11 12"}));
    EXPECT_EQ(swapSide(kSideLeft), kSideRight);
    EXPECT_EQ(swapSide(kSideRight), kSideLeft);
    // `swapSide` maps only left and right to each other; an empty side and any other string, such
    // as "上", both give an empty string.
    EXPECT_EQ(swapSide(QString()), QString());
    EXPECT_EQ(swapSide(QStringLiteral("上")), QString());
}

}  // namespace
}  // namespace qm
