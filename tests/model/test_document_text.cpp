/*
 * Tests the text form of both document kinds and how parseDocument reads it back. A seeded
 * Generator builds random documents from awkward texts and edge values. Each must read back record
 * for record, write back to the same text, and pass through GBK unchanged. Other tests pin the
 * written format, the range rule of every integer field, and the counters raised while reading.
 * The refusal tests, many built on the MalformedText fixture, require a refused text to leave its
 * target document exactly as it was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "model/components.h"
#include "model/document_text.h"
#include "model/field_ranges.h"
#include "model/gbk.h"

using namespace qm;

namespace {

// Texts that have broken naive formats: separators of ours, line breaks, escapes, text
// GBK cannot hold, and look-alikes of the escapes themselves.
const QStringList kAwkwardTexts{
    QString(),
    QStringLiteral("电灯L1的亮度\r\n第二行"),
    QStringLiteral("‖|‖||\\"),
    QStringLiteral("\\p\\d\\u{41}\\"),
    QStringLiteral("\r\r\n\n"),
    QStringLiteral("表情\U0001F600与€和\u00e9"),
    QStringLiteral("孤\xD800立"),
    QStringLiteral("  前后空格  "),
    QStringLiteral("真"),
    QStringLiteral("1e5"),
};

// Builds random documents from one mt19937. Each test passes a fixed seed, so every run sees the
// same documents.
class Generator {
public:
    explicit Generator(unsigned seed) : rng_(seed) {}

    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    // Reals as the text keeps them: 13 significant digits at most.
    double real()
    {
        // Half of the reals are scaled by 1e-9, so both ordinary and tiny magnitudes appear.
        const double raw = std::uniform_real_distribution<double>(-1e4, 1e4)(rng_) * (integer(0, 1) ? 1.0 : 1e-9);
        char buf[40];
        // Passing the value through the same %.13g form lets round trips compare reals with ==.
        std::snprintf(buf, sizeof buf, "%.13g", raw);
        return std::strtod(buf, nullptr);
    }
    // Draws one entry of kAwkwardTexts.
    QString text() { return kAwkwardTexts.at(integer(0, int(kAwkwardTexts.size()) - 1)); }

    // A state the kind may hold: on the experiment canvas some kinds give meaning to a range only.
    int state(const QString& kindText, bool second, bool board, int low, int high)
    {
        // On the experiment canvas, kindStates may give the kind its own range for the first or
        // second state. The board, and kinds not listed, use low..high.
        for (const KindState& k : kindStates)
            if (!board && k.second == second && kindText == k.kind)
                return integer(k.low, k.high);
        return integer(low, high);
    }

    // Starts from a real kind's defaults so id and kind agree, then randomises most fields. Only
    // probe1X and probe2Y of the probe coordinates are varied.
    Component component(int i, bool board)
    {
        const QList<KindInfo>& kinds = kindTable();
        Component c;
        initComponent(kinds.at(integer(0, int(kinds.size()) - 1)).kind, {}, kExperimentMode, i, integer(-50, 900),
                      integer(-50, 600), c);
        // Keeps the default label three times in four, and otherwise uses an awkward text.
        c.label = integer(0, 3) ? c.label : text();
        c.labelIsAscii = integer(0, 1);
        c.state = state(c.kind, false, board, -1, 100);
        // state2 may reach ±kFarthestCoordinate.
        c.state2 = state(c.kind, true, board, -kFarthestCoordinate, kFarthestCoordinate);
        c.value = real();
        c.resistance = real();
        c.currentRange = real();
        c.voltageRating = real();
        c.extra = real();
        c.valueHidden = integer(0, 1);
        c.picture = integer(0, 64);
        c.probe1X = integer(-100, 100);
        c.probe2Y = integer(-100, 100);
        return c;
    }

    Wire wire(bool board)
    {
        Wire w;
        // Only board wires get numbers; experiment wires keep 0.
        w.number = board ? integer(1, 5000) : 0;
        const int n = integer(0, 12);
        for (int i = 0; i < n; ++i)
            w.points.append(QPoint(integer(-20, 1000), integer(-20, 800)));
        w.colour = integer(0, 0xFFFFFF);
        // The start is a well-formed lamp terminal or an awkward text. The end is either empty or
        // one fixed terminal.
        w.startTerminal = integer(0, 1) ? QStringLiteral("电灯%1∧").arg(integer(1, 9)) : text();
        w.endTerminal = integer(0, 1) ? QString() : QStringLiteral("变阻器1左∨");
        return w;
    }

    Annotation note()
    {
        Annotation a;
        a.x = integer(-10, 800);
        a.y = integer(-10, 600);
        a.width = integer(0, 400);
        a.height = integer(0, 300);
        a.charWidth = integer(1, 30);
        a.lineHeight = integer(1, 40);
        a.font = NoteFont{integer(0, 3600),
                          integer(0, 1),
                          integer(0, 1),
                          integer(0, 1),
                          integer(0, 1),
                          integer(5, 72),
                          integer(0, 1) ? QStringLiteral("宋体") : text()};
        a.colour = integer(0, 0xFFFFFF);
        a.text = text() + text();
        return a;
    }

    Arrow arrow()
    {
        return Arrow{integer(0, 1),     integer(0, 0xFFFFFF), integer(10, 30),    integer(1, 12),
                     integer(-10, 800), integer(-10, 600),    integer(-300, 300), integer(-300, 300)};
    }

    JunctionNode junction()
    {
        JunctionNode j;
        // Junction points stay in a small range that includes -1.
        j.point = QPoint(integer(-1, 40), integer(-1, 30));
        j.dot = integer(0, 1);
        for (int i = integer(0, 3); i > 0; --i)
            j.startingWires.append(integer(1, 9000));
        for (int i = integer(0, 3); i > 0; --i)
            j.endingWires.append(integer(1, 9000));
        for (int i = integer(0, 3); i > 0; --i)
            j.terminals.append(integer(0, 1) ? QStringLiteral("电阻%1∧").arg(i) : text());
        return j;
    }

    ExperimentDocument experiment()
    {
        ExperimentDocument doc;
        // Each list gets up to 25 records on the experiment and up to 15 on the board; notes and
        // arrows up to 6.
        for (int i = integer(0, 25); i > 0; --i)
            doc.componentList.append(component(i, false));
        for (int i = integer(0, 25); i > 0; --i)
            doc.wireList.append(wire(false));
        for (int i = integer(0, 6); i > 0; --i)
            doc.annotationList.append(note());
        for (int i = integer(0, 6); i > 0; --i)
            doc.arrowList.append(arrow());
        return doc;
    }

    BoardDocument board()
    {
        BoardDocument doc;
        for (int i = integer(0, 15); i > 0; --i)
            doc.boardParts.append(component(i, true));
        for (int i = integer(0, 15); i > 0; --i)
            doc.boardWires.append(wire(true));
        for (int i = integer(0, 15); i > 0; --i)
            doc.boardJunctions.append(junction());
        for (int i = integer(0, 6); i > 0; --i)
            doc.boardAnnotations.append(note());
        for (int i = integer(0, 6); i > 0; --i)
            doc.boardArrows.append(arrow());
        return doc;
    }

private:
    std::mt19937 rng_;
};

TEST(DocumentText, ExperimentRoundTripsRecordForRecord)
{
    Generator gen(7);
    for (int round = 0; round < 60; ++round) {
        const ExperimentDocument doc = gen.experiment();
        const QString text = experimentDocumentText(doc);
        ExperimentDocument back;
        // parseDocument reports whether the text was accepted, and ASSERT ends the test at the
        // first refusal.
        ASSERT_TRUE(parseDocument(text, back)) << round;
        EXPECT_EQ(back.componentList, doc.componentList);
        EXPECT_EQ(back.wireList, doc.wireList);
        EXPECT_EQ(back.annotationList, doc.annotationList);
        EXPECT_EQ(back.arrowList, doc.arrowList);
        // Writing what was read must give the same text, so writer and reader agree on every
        // field.
        EXPECT_EQ(experimentDocumentText(back), text);
        // What the file holds: the GBK bytes give the same text back.
        EXPECT_EQ(fromGbk(toGbk(text)), text);
    }
}

TEST(DocumentText, BoardRoundTripsAndKeepsJunctionOrder)
{
    Generator gen(11);
    for (int round = 0; round < 60; ++round) {
        const BoardDocument doc = gen.board();
        const QString text = boardDocumentText(doc);
        BoardDocument back;
        ASSERT_TRUE(parseDocument(text, back)) << round;
        EXPECT_EQ(back.boardParts, doc.boardParts);
        EXPECT_EQ(back.boardWires, doc.boardWires);
        // Junctions compare in the order they were written.
        EXPECT_EQ(back.boardJunctions, doc.boardJunctions);
        EXPECT_EQ(back.boardAnnotations, doc.boardAnnotations);
        EXPECT_EQ(back.boardArrows, doc.boardArrows);
        EXPECT_EQ(boardDocumentText(back), text);
        EXPECT_EQ(fromGbk(toGbk(text)), text);
    }
}

// Text and face name both go through GBK bytes before parsing, so whatever escapes they need must
// survive the encoding.
TEST(DocumentText, NoteTextsSurviveWhateverTheyHold)
{
    for (const QString& t : kAwkwardTexts) {
        ExperimentDocument doc;
        Annotation a;
        a.text = t;
        a.font.faceName = t;
        doc.annotationList.append(a);
        ExperimentDocument back;
        ASSERT_TRUE(parseDocument(fromGbk(toGbk(experimentDocumentText(doc))), back)) << t.toStdString();
        EXPECT_EQ(back.annotationList.at1(1).text, t);
        EXPECT_EQ(back.annotationList.at1(1).font.faceName, t);
    }
}

// A character is written as itself exactly when GBK gives it back, else escaped: checked across
// the ideographs (which skip the codec's table) with a margin each side, and the kana and marks.
TEST(DocumentText, WritesAsItselfExactlyWhatGbkGivesBack)
{
    QString text;
    QString expected;
    for (const auto& [first, last] : {std::pair{0x3000, 0x30FF}, std::pair{0x4D00, 0xA0FF}}) {
        for (int code = first; code <= last; ++code) {
            const QString one{QChar(char16_t(code))};
            text += one;
            const QString escaped = QStringLiteral("\\u{") + QString::number(code, 16).toUpper() + QLatin1Char('}');
            expected += fromGbk(toGbk(one)) == one ? one : escaped;
        }
    }
    ExperimentDocument doc;
    Annotation a;
    a.text = text;
    doc.annotationList.append(a);
    // The note text is written in place, so the whole expected run must appear unbroken.
    EXPECT_TRUE(experimentDocumentText(doc).contains(expected));
}

TEST(DocumentText, RealsAndFlagsAreWrittenAsTheFormatSays)
{
    ExperimentDocument doc;
    Component c;
    initComponent(kind::TestBench, {}, kExperimentMode, 1, 10, 20, c);
    doc.componentList.append(c);
    const QString text = experimentDocumentText(doc);
    char ohms[40];
    // The resistance is formatted with %.13g, the same way the writer formats reals.
    std::snprintf(ohms, sizeof ohms, "%.13g", c.resistance);
    // The header holds the format tag, the document kind and version 1, then the counts of parts,
    // wires, notes and arrows: 1, 0, 0, 0.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Quenmoor|实验|1|1|0|0|0‖")));
    // The part record in field order: tag, id, label, the ASCII flag as 真, kind text, state 106,
    // state2 428, x 10, y 20, value, resistance, current range, voltage rating and extra. Then
    // come the hidden flag as 真, the picture and four probe coordinates.
    EXPECT_TRUE(
        text.contains(QStringLiteral("元件|电阻测试台1|RX1|真|电阻测试|106|428|10|20|1|%1|0.5|50|0|真|0|0|0|0|0‖")
                          .arg(QLatin1StringView(ohms))))
        << text.toStdString();
}

TEST(DocumentText, ExtremeRealsStillReadBack)
{
    // Whatever a part may hold is written so that it reads back: a snapshot that cannot be
    // restored would lose the experiment.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ExperimentDocument doc;
    Component c;
    initComponent(kind::Resistor, {}, kExperimentMode, 1, 0, 0, c);
    // Infinity of both signs, NaN of both signs, a subnormal, the largest double, negative zero
    // and kUnboundedReading.
    for (double v : {inf, -inf, nan, -nan, 1e-320, std::numeric_limits<double>::max(), -0.0, kUnboundedReading}) {
        c.resistance = v;
        // Each copy gets a distinct id, numbered by its position.
        c.id = QStringLiteral("电阻%1").arg(doc.componentList.size() + 1);
        doc.componentList.append(c);
    }
    const QString text = experimentDocumentText(doc);
    ExperimentDocument back;
    ASSERT_TRUE(parseDocument(text, back)) << text.toStdString();
    EXPECT_EQ(experimentDocumentText(back), text);
    // Positions 1, 4 and 8 hold inf, -nan and kUnboundedReading. A NaN never equals itself, so it
    // is checked with isnan.
    EXPECT_EQ(back.componentList.at1(1).resistance, inf);
    EXPECT_TRUE(std::isnan(back.componentList.at1(4).resistance));
    EXPECT_EQ(back.componentList.at1(8).resistance, kUnboundedReading);
}

// Reads into a document that already holds two switches and whose slot 3 counter is 10.
TEST(DocumentText, ParsingRaisesCountersAndFindsTheMultimeter)
{
    ExperimentDocument source;
    for (const auto& [k, serial] : QList<std::pair<QString, int>>{{kind::Lamp, 3},
                                                                  {kind::Lamp, 7},
                                                                  {kind::AmmeterDual, 2},
                                                                  {kind::Multimeter, 1},
                                                                  {kind::ResistanceBox, 4},
                                                                  {kind::TestBench, 5},
                                                                  {kind::PowerSource, 1},
                                                                  {kind::TemperatureLamp, 1},
                                                                  {kind::Diode, 1},
                                                                  {kind::DoubleThrow, 6}}) {
        Component c;
        initComponent(k, source.componentList, kExperimentMode, serial, 0, 0, c);
        source.componentList.append(c);
    }
    ExperimentDocument doc;
    doc.componentList.append(Component{.kind = kind::Switch});
    doc.componentList.append(Component{.kind = kind::Switch});
    doc.kindCounter(3) = 10;  // raised, never lowered
    ASSERT_TRUE(parseDocument(experimentDocumentText(source), doc));
    // Worked: lamps 3 and 7 leave slot 3 at 10, because reading only raises counters. Slot 7 takes
    // ammeter 2, slot 10 resistance box 4 and slot 12 double throw 6. Switch slot 2 stays 0.
    QList<int> expected(kExperimentKindSlots, 0);
    expected[3 - 1] = 10;
    expected[7 - 1] = 2;
    expected[10 - 1] = 4;
    expected[17 - 1] = 5;  // the test bench, not the resistor or the resistance box
    expected[12 - 1] = 6;
    for (int slot : {1, 11, 14, 16})  // one-instance kinds
        expected[slot - 1] = 1;
    EXPECT_EQ(doc.kindCounters, expected);
    EXPECT_EQ(doc.multimeterIndex, 6);  // 4th part read, after the 2 already there
    EXPECT_EQ(doc.hasTemperatureLamp, 1);
    // Parsed parts are appended after the two that were already there.
    EXPECT_EQ(doc.componentList.size(), 12);
}

TEST(DocumentText, BoardParsingRaisesCountersAndTheHighestWireNumber)
{
    BoardDocument source;
    for (const auto& [k, serial] : QList<std::pair<QString, int>>{
             {kind::PowerSource, 1}, {kind::Resistor, 9}, {kind::Diode, 3}, {kind::Galvanometer, 2}}) {
        Component c;
        initComponent(k, source.boardParts, kBoardMode, serial, 0, 0, c);
        source.boardParts.append(c);
    }
    source.boardWires.append(Wire{.number = 12});
    source.boardWires.append(Wire{.number = 5});
    JunctionNode j;
    j.endingWires = {40};  // a number still standing in a junction is given out already
    source.boardJunctions.append(j);
    BoardDocument doc;
    ASSERT_TRUE(parseDocument(boardDocumentText(source), doc));
    QList<int> expected(kBoardKindSlots, 0);
    expected[1 - 1] = 1;
    expected[4 - 1] = 9;
    expected[14 - 1] = 3;  // the board allows several diodes
    expected[9 - 1] = 2;
    EXPECT_EQ(doc.boardKindCounters, expected);
    // The highest of the wire numbers 12 and 5 and the junction's 40.
    EXPECT_EQ(doc.boardHighestWireNumber, 40);
}

// The kind in the header must match the target type; an empty document of the right kind is
// accepted.
TEST(DocumentText, AKindTextIsNotAcceptedForTheOtherKind)
{
    ExperimentDocument e;
    BoardDocument b;
    EXPECT_FALSE(parseDocument(boardDocumentText(BoardDocument{}), e));
    EXPECT_FALSE(parseDocument(experimentDocumentText(ExperimentDocument{}), b));
    EXPECT_TRUE(parseDocument(experimentDocumentText(ExperimentDocument{}), e));
    EXPECT_TRUE(parseDocument(boardDocumentText(BoardDocument{}), b));
}

// Every integer field of every record, given the extremes of int and the values just inside
// and outside its range: inside reads as written, outside is clamped or refuses the text.
TEST(DocumentText, EveryIntegerFieldFollowsItsRule)
{
    // One record of each board type, so every field in the table below has a place in the text to
    // edit.
    BoardDocument source;
    Component c;
    initComponent(kind::Multimeter, {}, kBoardMode, 1, 3, 4, c);
    source.boardParts.append(c);
    source.boardWires.append(Wire{.number = 7, .points = {QPoint(1, 2)}});
    JunctionNode j;
    j.point = QPoint(5, 6);
    j.startingWires = {7};
    j.endingWires = {8};
    source.boardJunctions.append(j);
    source.boardAnnotations.append(Annotation{});
    source.boardArrows.append(Arrow{});
    const QString good = boardDocumentText(source);

    using Read = int (*)(const BoardDocument&);
    // One integer field: which record and position it sits at, its allowed range and out-of-range
    // rule, and how to read it back from a parsed document.
    struct IntegerField {
        const char* name;
        QString tag;
        int index;  // field number within the record, the tag being 0
        FieldRange range;
        Read read;
    };
    const QString p = QStringLiteral("元件"), w = QStringLiteral("导线"), jn = QStringLiteral("节点"),
                  n = QStringLiteral("注释"), a = QStringLiteral("箭头");
    // Indexes follow the written field order. On a part, x and y are fields 7 and 8 and the probes
    // 16 to 19, as in the record pinned in RealsAndFlagsAreWrittenAsTheFormatSays.
    const QList<IntegerField> fields{
        {"state", p, 5, field::state, [](const BoardDocument& d) { return d.boardParts.at1(1).state; }},
        {"state2", p, 6, field::state, [](const BoardDocument& d) { return d.boardParts.at1(1).state2; }},
        {"x", p, 7, field::coordinate, [](const BoardDocument& d) { return d.boardParts.at1(1).x; }},
        {"y", p, 8, field::coordinate, [](const BoardDocument& d) { return d.boardParts.at1(1).y; }},
        {"picture", p, 15, field::picture, [](const BoardDocument& d) { return d.boardParts.at1(1).picture; }},
        {"probe1X", p, 16, field::coordinate, [](const BoardDocument& d) { return d.boardParts.at1(1).probe1X; }},
        {"probe1Y", p, 17, field::coordinate, [](const BoardDocument& d) { return d.boardParts.at1(1).probe1Y; }},
        {"probe2X", p, 18, field::coordinate, [](const BoardDocument& d) { return d.boardParts.at1(1).probe2X; }},
        {"probe2Y", p, 19, field::coordinate, [](const BoardDocument& d) { return d.boardParts.at1(1).probe2Y; }},
        {"wire number", w, 1, field::wireNumber, [](const BoardDocument& d) { return d.boardWires.at1(1).number; }},
        {"point x", w, 3, field::coordinate, [](const BoardDocument& d) { return d.boardWires.at1(1).points[0].x(); }},
        {"point y", w, 4, field::coordinate, [](const BoardDocument& d) { return d.boardWires.at1(1).points[0].y(); }},
        {"wire colour", w, 5, field::colour, [](const BoardDocument& d) { return d.boardWires.at1(1).colour; }},
        {"junction x", jn, 1, field::coordinate,
         [](const BoardDocument& d) { return d.boardJunctions.at1(1).point.x(); }},
        {"junction y", jn, 2, field::coordinate,
         [](const BoardDocument& d) { return d.boardJunctions.at1(1).point.y(); }},
        {"starting wire", jn, 5, field::wireNumber,
         [](const BoardDocument& d) { return d.boardJunctions.at1(1).startingWires[0]; }},
        {"ending wire", jn, 7, field::wireNumber,
         [](const BoardDocument& d) { return d.boardJunctions.at1(1).endingWires[0]; }},
        {"note x", n, 1, field::coordinate, [](const BoardDocument& d) { return d.boardAnnotations.at1(1).x; }},
        {"note y", n, 2, field::coordinate, [](const BoardDocument& d) { return d.boardAnnotations.at1(1).y; }},
        {"width", n, 3, field::noteSize, [](const BoardDocument& d) { return d.boardAnnotations.at1(1).width; }},
        {"height", n, 4, field::noteSize, [](const BoardDocument& d) { return d.boardAnnotations.at1(1).height; }},
        {"charWidth", n, 5, field::noteSize,
         [](const BoardDocument& d) { return d.boardAnnotations.at1(1).charWidth; }},
        {"lineHeight", n, 6, field::noteSize,
         [](const BoardDocument& d) { return d.boardAnnotations.at1(1).lineHeight; }},
        {"angle", n, 7, field::fontAngle, [](const BoardDocument& d) { return d.boardAnnotations.at1(1).font.angle; }},
        {"size", n, 12, field::fontSize, [](const BoardDocument& d) { return d.boardAnnotations.at1(1).font.size; }},
        {"note colour", n, 14, field::colour, [](const BoardDocument& d) { return d.boardAnnotations.at1(1).colour; }},
        {"style", a, 1, field::arrowStyle, [](const BoardDocument& d) { return d.boardArrows.at1(1).style; }},
        {"arrow colour", a, 2, field::colour, [](const BoardDocument& d) { return d.boardArrows.at1(1).colour; }},
        {"headLength", a, 3, field::arrowHead, [](const BoardDocument& d) { return d.boardArrows.at1(1).headLength; }},
        {"shaftWidth", a, 4, field::arrowShaft, [](const BoardDocument& d) { return d.boardArrows.at1(1).shaftWidth; }},
        {"arrow x", a, 5, field::coordinate, [](const BoardDocument& d) { return d.boardArrows.at1(1).x; }},
        {"arrow y", a, 6, field::coordinate, [](const BoardDocument& d) { return d.boardArrows.at1(1).y; }},
        {"dx", a, 7, field::coordinate, [](const BoardDocument& d) { return d.boardArrows.at1(1).dx; }},
        {"dy", a, 8, field::coordinate, [](const BoardDocument& d) { return d.boardArrows.at1(1).dy; }},
    };
    for (const IntegerField& f : fields) {
        // Six probe values: int's two extremes and each side of both range ends. long long keeps
        // low - 1 and high + 1 from overflowing when a bound is INT_MIN or INT_MAX.
        for (long long v : {(long long)INT_MIN, (long long)INT_MAX, f.range.low - 1LL, (long long)f.range.low,
                            (long long)f.range.high, f.range.high + 1LL}) {
            // A value outside int cannot stand in an int field, so it is skipped.
            if (v < INT_MIN || v > INT_MAX)
                continue;
            QStringList records = good.split(QStringLiteral("‖"));
            bool edited = false;
            // Edits the field in every record that has the tag; each tag occurs once in this text.
            for (QString& record : records) {
                QStringList parts = record.split(QLatin1Char('|'));
                if (parts.first() != f.tag)
                    continue;
                // A record shorter than the index would mean the table no longer matches the
                // format.
                ASSERT_LT(f.index, parts.size()) << f.name;
                parts[f.index] = QString::number(v);
                record = parts.join(QLatin1Char('|'));
                edited = true;
            }
            ASSERT_TRUE(edited) << f.name;
            const QString text = records.join(QStringLiteral("‖"));
            BoardDocument doc;
            const bool inside = v >= f.range.low && v <= f.range.high;
            // An out-of-range value under Refuse must reject the whole text and add no part.
            if (!inside && f.range.rule == OutOfRange::Refuse) {
                EXPECT_FALSE(parseDocument(text, doc)) << f.name << " " << v;
                EXPECT_TRUE(doc.boardParts.isEmpty()) << f.name;
                continue;
            }
            ASSERT_TRUE(parseDocument(text, doc)) << f.name << " " << v;
            // Otherwise the value reads back clamped into its range; a value already inside comes
            // back unchanged.
            EXPECT_EQ(f.read(doc), std::clamp(int(v), f.range.low, f.range.high)) << f.name << " " << v;
        }
    }
}

// Fixture for the refusal tests. source supplies the good text. doc is a nonempty target, and
// before holds its text from before any parse, for comparison.
class MalformedText : public testing::Test {
protected:
    void SetUp() override
    {
        // A lamp numbered 2, a wire with two points and a start terminal, a note holding a line
        // break and both separators, and a default arrow: each record type is present to be
        // broken.
        Component lamp;
        initComponent(kind::Lamp, {}, kExperimentMode, 2, 5, 6, lamp);
        source.componentList.append(lamp);
        Wire w;
        w.points = {QPoint(1, 2), QPoint(3, 4)};
        w.startTerminal = QStringLiteral("电灯2∧");
        source.wireList.append(w);
        Annotation a;
        a.text = QStringLiteral("注\r\n释|‖");
        source.annotationList.append(a);
        source.arrowList.append(Arrow{});
        good = experimentDocumentText(source);

        // The target already holds a switch and a raised counter, so a refusal can be seen to
        // leave both alone.
        Component kept;
        kept.id = QStringLiteral("开关1");
        kept.kind = kind::Switch;
        doc.componentList.append(kept);
        doc.kindCounter(2) = 1;
        before = experimentDocumentText(doc);
    }

    // The text is refused and the document keeps exactly what it had.
    void expectRefused(const QString& text)
    {
        EXPECT_FALSE(parseDocument(text, doc)) << text.toStdString();
        EXPECT_EQ(experimentDocumentText(doc), before);
        // Slot 2 keeps its 1 and no other slot rises, so a refused text raises no counter.
        EXPECT_EQ(doc.kindCounters, QList<int>({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(doc.multimeterIndex, 0);
    }

    // Replaces only the first occurrence. The check fails the test when the edit would change
    // nothing.
    QString replaced(const QString& from, const QString& to)
    {
        QString t = good;
        EXPECT_TRUE(t.contains(from)) << from.toStdString();
        t.replace(t.indexOf(from), from.size(), to);
        return t;
    }

    ExperimentDocument source;
    ExperimentDocument doc;
    QString good;
    QString before;
};

// Every shorter prefix down to empty is refused, so even the closing separator is required; the
// full text is then accepted.
TEST_F(MalformedText, EveryTruncationIsRefused)
{
    for (qsizetype n = 0; n < good.size(); ++n)
        expectRefused(good.left(n));
    EXPECT_TRUE(parseDocument(good, doc));
}

TEST_F(MalformedText, BrokenFieldsAreRefused)
{
    // The note is written with escapes: \r\n for the line break, and \p and \d for the two
    // separators. The escape edits below start from those.
    const QList<std::pair<QString, QString>> edits{
        {"Quenmoor|实验|1|", "Quenmoor|实验|2|"},  // another format version
        {"Quenmoor|实验|", "Quenmoor|手绘|"},  // another document kind
        {"Quenmoor|", "Quenmoer|"},
        {"|1|1|1|1‖", "|2|1|1|1‖"},  // more parts announced than follow
        {"|1|1|1|1‖", "|1|1|1|0‖"},  // fewer arrows announced
        {"|1|1|1|1‖", "|1|1|1|-1‖"},
        {"|1|1|1|1‖", "|1|1|1|1|0‖"},  // a header field too many
        {"|电灯2|L1|真|电灯|0|0|5|6|", "|电灯2|L1|真|电灯|0|0|5x|6|"},  // not an integer
        {"|电灯2|L1|真|电灯|0|0|5|6|", "|电灯2|L1|真|电灯|0|0|5.0|6|"},
        {"|电灯2|L1|真|电灯|0|0|5|6|", "|电灯2|L1|真|电灯|0|0||6|"},
        {"|电灯2|L1|真|电灯|0|0|5|6|", "|电灯2|L1|真|电灯|0|0|+5|6|"},
        {"|电灯2|L1|真|电灯|0|0|5|6|", "|电灯2|L1|真|电灯|0|0|2147483648|6|"},
        {"|电灯2|L1|真|电灯|0|0|5|6|", "|电灯2|L1|真|电灯|0|0| 5|6|"},
        {"|电灯2|L1|真|电灯|0|0|5|6|0|10|", "|电灯2|L1|真|电灯|0|0|5|6|0|1O|"},  // not a real
        {"|电灯2|L1|真|电灯|0|0|5|6|0|10|", "|电灯2|L1|真|电灯|0|0|5|6|0|1,5|"},
        {"|电灯2|L1|真|电灯|0|0|5|6|0|10|", "|电灯2|L1|真|电灯|0|0|5|6|0||"},
        {"|电灯2|L1|真|", "|电灯2|L1|是|"},  // not a boolean
        {"|电灯2|L1|真|", "|电灯2|L1|1|"},
        {"|电灯2|L1|真|电灯|", "|电灯2|L1|真|电池|"},  // not a kind
        {"|电灯2|L1|", "|电灯2|L1|L2|"},  // a field too many
        {"|电灯2|L1|", "|电灯2|"},  // a field too few
        {"|2|1|2|3|4|", "|3|1|2|3|4|"},  // more points announced than follow
        {"|2|1|2|3|4|", "|1|1|2|3|4|"},
        {"|2|1|2|3|4|", "|-1|1|2|3|4|"},
        {"|2|1|2|3|4|", "|99999999|1|2|3|4|"},
        {"注\\r\\n释", "注\\x释"},  // an unknown escape
        {"注\\r\\n释", "注\\u{110000}释"},
        {"注\\r\\n释", "注\\u{}释"},
        {"注\\r\\n释", "注\\u{41释"},
        {"注\\r\\n释", "注\\u{1234567}释"},
        {"释\\p\\d‖", "释\\p\\‖"},  // an escape cut off
        {"元件|", "零件|"},  // an unknown record
        {"箭头|", "节点|"},  // junctions belong to the board
    };
    for (const auto& [from, to] : edits)
        expectRefused(replaced(from, to));
    // One extra character, an extra separator, the whole text twice and an empty text are each
    // refused.
    expectRefused(good + QStringLiteral("x"));
    expectRefused(good + QStringLiteral("‖"));
    expectRefused(good + good);
    expectRefused(QString());
}

TEST_F(MalformedText, MangledTextsNeverHalfParse)
{
    // Random cuts, copies and insertions of fragments of the format: whatever is accepted is a
    // whole document that writes back as it reads; whatever is refused leaves nothing.
    const QStringList fragments{"‖",  "|",         "0",    "-7",    "元件", "导线", "注释", "箭头", "真",         "假",
                                "\\", "\\u{4E00}", "电灯", "1e308", "nan",  "inf",  "x",    "\r\n", "99999999999"};
    // The fixed seed makes the 4000 mutated texts the same on every run.
    std::mt19937 rng(3);
    // Uniform over 0..n-1. Callers pass size + 1 so that an insertion can land at the very end.
    auto pick = [&](qsizetype n) { return qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(rng)); };
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        QString t = good;
        // One to three edits per round.
        for (int edits = int(pick(3)) + 1; edits > 0; --edits) {
            const qsizetype at = pick(t.size() + 1);
            // Removes up to 7 characters, copies up to 29 characters of the text itself, inserts a
            // format fragment, or overwrites one character with a digit.
            switch (pick(4)) {
            case 0:
                t.remove(at, pick(8));
                break;
            case 1:
                t.insert(at, t.mid(pick(t.size() + 1), pick(30)));
                break;
            case 2:
                t.insert(at, fragments.at(pick(fragments.size())));
                break;
            default:
                if (at < t.size())
                    t[at] = QChar(u'0' + char16_t(pick(10)));
            }
        }
        ExperimentDocument d;
        // An accepted text must write out something that parses again to the same text.
        if (parseDocument(t, d)) {
            ++accepted;
            ExperimentDocument again;
            ASSERT_TRUE(parseDocument(experimentDocumentText(d), again)) << t.toStdString();
            EXPECT_EQ(experimentDocumentText(again), experimentDocumentText(d));
        } else {
            // A refused text must leave the fresh document with no record in any list.
            EXPECT_TRUE(d.componentList.isEmpty() && d.wireList.isEmpty() && d.annotationList.isEmpty() &&
                        d.arrowList.isEmpty());
        }
    }
    // At least one mutated text must be accepted, so the round-trip branch is actually run.
    EXPECT_GT(accepted, 0);
}

}  // namespace
