/*
 * Tests how new parts are made, named and looked up by kind. initComponent fills every field of a
 * Component from the kind table, for either the experiment canvas or the board. It numbers the
 * label after the existing labels and, given ZeroingOptions, draws a meter needle's rest position.
 * kindTable and kindInfo hold per-kind data, and the id helpers use it to recover slot and serial
 * from an id. Further tests cover terminal names and wires, category changes between related kinds
 * that keep counters and wires in step, and the geometry of the resistance test bench.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "model/components.h"
#include "model/kind_rules.h"

using namespace qm;

namespace {

// Expected defaults for one kind in one mode, one field for each Component field the test checks,
// in the column order of the table rows.
struct NewPartCase {
    QString kind;
    int mode;
    QString id;
    QString label;
    int labelIsAscii;
    int state;
    int state2;
    double value;
    double resistance;
    double currentRange;
    double voltageRating;
    double extra;
    int valueHidden;
    int picture;
};

// Lets gtest name a failing row by its kind and mode instead of dumping its bytes.
void PrintTo(const NewPartCase& c, std::ostream* os) { *os << c.kind.toStdString() << " mode " << c.mode; }

class NewPart : public testing::TestWithParam<NewPartCase> {};

// Mode 1 rows hold the experiment defaults and mode 2 rows the board symbol's; the two differ only
// in state and picture. The serial 3 becomes the number in the id, while labels start at 1 because
// no existing parts are passed.
TEST_P(NewPart, TakesTheKindsDefaults)
{
    const NewPartCase& e = GetParam();
    Component c;
    c.current = 5.0;  // every field is filled, results included
    // Serial 3 at position (40, 60), with an empty list of existing parts.
    initComponent(e.kind, {}, e.mode, 3, 40, 60, c);
    EXPECT_EQ(c.id, e.id);
    EXPECT_EQ(c.label, e.label);
    EXPECT_EQ(c.labelIsAscii, e.labelIsAscii);
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.x, 40);
    EXPECT_EQ(c.y, 60);
    EXPECT_EQ(c.state, e.state);
    EXPECT_EQ(c.state2, e.state2);
    EXPECT_DOUBLE_EQ(c.value, e.value);
    EXPECT_DOUBLE_EQ(c.resistance, e.resistance);
    EXPECT_DOUBLE_EQ(c.currentRange, e.currentRange);
    EXPECT_DOUBLE_EQ(c.voltageRating, e.voltageRating);
    EXPECT_DOUBLE_EQ(c.extra, e.extra);
    EXPECT_EQ(c.valueHidden, e.valueHidden);
    EXPECT_EQ(c.picture, e.picture);
    // Results such as the current are cleared too, so a reused Component carries nothing over.
    EXPECT_EQ(c.current, 0.0);
}

// rho 1e-6 times 0.5, divided by the circular cross-section pi d²/4 with d = 0.0005. This equals
// what WireResistanceByMetal expects for wireResistance(1, 50, 0.5), the same numbers the bench
// rows hold as value, voltage rating and current range.
const double kBenchOhms = 1e-6 * 0.5 / (3.1415926535 * 0.0005 * 0.0005 / 4.0);

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryKind, NewPart, testing::Values(
    // kind, mode, id, label, ascii, state, state2, value, R, I range, U rating, extra, hidden, picture
    NewPartCase{kind::PowerSource, 1, "电源3", "电源", 0, 3, 0, 4.5, 0, 0, 0, 0, 0, 0},
    NewPartCase{kind::Switch, 1, "开关3", "S1", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    NewPartCase{kind::DoubleThrow, 1, "双掷开关3", "S1", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    NewPartCase{kind::Lamp, 1, "电灯3", "L1", 1, 0, 0, 0, 10, 0, 6, 0, 0, 0},
    NewPartCase{kind::TemperatureLamp, 1, "温变电灯3", "L1", 1, 0, 0, 0, 10, 0, 6, 10, 0, 0},
    NewPartCase{kind::Bell, 1, "电铃3", "HA1", 1, 0, 0, 0, 10, 0, 6, 0, 0, 0},
    NewPartCase{kind::Resistor, 1, "电阻3", "R1", 1, 0, 0, 0, 10, 0, 0, 0, 0, 0},
    NewPartCase{kind::Rheostat, 1, "变阻器3", "RP1", 1, 50, 0, 0, 20, 0, 0, 0, 0, 0},
    NewPartCase{kind::ResistanceBox, 1, "电阻箱3", "R1", 1, 0, 0, 0, 10, 0, 0, 0, 0, 0},
    NewPartCase{kind::Motor, 1, "电动机3", "M1", 1, 0, 0, 0, 12, 0, 6, 3, 0, 0},
    NewPartCase{kind::Diode, 1, "二极管3", "D1", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    NewPartCase{kind::TerminalPost, 1, "接线柱3", "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    NewPartCase{kind::AmmeterSingle, 1, "理想电流表3", "A1", 1, 0, 1, 230.8, 0, 1, 0, 0, 0, 0},
    NewPartCase{kind::AmmeterDual, 1, "理想电流表3", "A1", 1, 0, 1, 230.8, 0, 3, 0, 0, 0, 0},
    NewPartCase{kind::VoltmeterSingle, 1, "理想电压表3", "V1", 1, 0, 1, 230.8, 0, 0, 10, 0, 0, 0},
    NewPartCase{kind::VoltmeterDual, 1, "理想电压表3", "V1", 1, 0, 1, 230.8, 0, 0, 15, 0, 0, 0},
    NewPartCase{kind::Galvanometer, 1, "理想电流计3", "G1", 1, 0, 1, 230.8, 0, 0.003, 0, 0, 0, 0},
    NewPartCase{kind::Multimeter, 1, "多用表3", "", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    NewPartCase{kind::TestBench, 1, "电阻测试台3", "RX1", 1, 106, 428, 1, kBenchOhms, 0.5, 50, 0, 1, 0},
    NewPartCase{kind::Flask, 1, "电热烧瓶3", "R1", 1, 0, 0, 0, 10, 0, 0, 0, 0, 0},
    // Board symbols: the first shape code of the category and that code's state.
    NewPartCase{kind::PowerSource, 2, "电源3", "电源", 0, 0, 0, 4.5, 0, 0, 0, 0, 0, 1},
    NewPartCase{kind::Switch, 2, "开关3", "S1", 1, 0, 0, 0, 0, 0, 0, 0, 0, 5},
    NewPartCase{kind::DoubleThrow, 2, "双掷开关3", "S1", 1, 0, 0, 0, 0, 0, 0, 0, 0, 9},
    NewPartCase{kind::Lamp, 2, "电灯3", "L1", 1, 0, 0, 0, 10, 0, 6, 0, 0, 21},
    NewPartCase{kind::TemperatureLamp, 2, "温变电灯3", "L1", 1, 0, 0, 0, 10, 0, 6, 10, 0, 21},
    NewPartCase{kind::Bell, 2, "电铃3", "HA1", 1, 0, 0, 0, 10, 0, 6, 0, 0, 23},
    NewPartCase{kind::Resistor, 2, "电阻3", "R1", 1, 0, 0, 0, 10, 0, 0, 0, 0, 25},
    NewPartCase{kind::Rheostat, 2, "变阻器3", "RP1", 1, 0, 0, 0, 20, 0, 0, 0, 0, 29},
    NewPartCase{kind::ResistanceBox, 2, "电阻箱3", "R1", 1, 0, 0, 0, 10, 0, 0, 0, 0, 27},
    NewPartCase{kind::Motor, 2, "电动机3", "M1", 1, 0, 0, 0, 12, 0, 6, 3, 0, 33},
    NewPartCase{kind::Diode, 2, "二极管3", "D1", 1, 0, 0, 0, 0, 0, 0, 0, 0, 47},
    NewPartCase{kind::TerminalPost, 2, "接线柱3", "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    NewPartCase{kind::AmmeterSingle, 2, "理想电流表3", "A1", 1, 0, 1, 230.8, 0, 1, 0, 0, 0, 39},
    NewPartCase{kind::AmmeterDual, 2, "理想电流表3", "A1", 1, 0, 1, 230.8, 0, 3, 0, 0, 0, 39},
    NewPartCase{kind::VoltmeterSingle, 2, "理想电压表3", "V1", 1, 0, 1, 230.8, 0, 0, 10, 0, 0, 43},
    NewPartCase{kind::VoltmeterDual, 2, "理想电压表3", "V1", 1, 0, 1, 230.8, 0, 0, 15, 0, 0, 43},
    NewPartCase{kind::Galvanometer, 2, "理想电流计3", "G1", 1, 0, 1, 230.8, 0, 0.003, 0, 0, 0, 35},
    NewPartCase{kind::Multimeter, 2, "多用表3", "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    NewPartCase{kind::TestBench, 2, "电阻测试台3", "RX1", 1, 0, 428, 1, kBenchOhms, 0.5, 50, 0, 1, 25},
    NewPartCase{kind::Flask, 2, "电热烧瓶3", "R1", 1, 0, 0, 0, 10, 0, 0, 0, 0, 25}));
// clang-format on

TEST(NewPartLabel, NumbersAfterTheHighestLabelWithTheSameLetters)
{
    // Only labels made of the same letters followed by nothing but digits count toward the next
    // number.
    QList<Component> list;
    for (const char* label : {"R1", "RP3", "R7", "RX9", "R", "R2a", "L4", "HA2"}) {
        Component c;
        c.label = QString::fromUtf8(label);
        list.append(c);
    }
    // One Component is reused across the calls below, and each call rewrites its label.
    Component c;
    // Worked: of R1, R7, "R" and "R2a", only R1 and R7 are the letter R plus a number, so the next
    // label is R8.
    initComponent(kind::Resistor, list, kExperimentMode, 1, 0, 0, c);
    EXPECT_EQ(c.label, "R8");  // RP3 and RX9 carry other letters; "R" and "R2a" no number
    // RP3 is the only RP label, so the next is RP4.
    initComponent(kind::Rheostat, list, kExperimentMode, 1, 0, 0, c);
    EXPECT_EQ(c.label, "RP4");
    initComponent(kind::TemperatureLamp, list, kExperimentMode, 1, 0, 0, c);
    EXPECT_EQ(c.label, "L5");  // lamps of both kinds share their letter
    // The board numbers labels the same way: HA2 gives HA3.
    initComponent(kind::Bell, list, kBoardMode, 1, 0, 0, c);
    EXPECT_EQ(c.label, "HA3");
    // A power source keeps its fixed label whatever the list holds.
    initComponent(kind::PowerSource, list, kExperimentMode, 1, 0, 0, c);
    EXPECT_EQ(c.label, "电源");
}

TEST(NewPartLabel, AHugeLabelNumberDoesNotOverflow)
{
    Component big;
    big.label = QStringLiteral("R99999999999999999999");
    Component c;
    // Twenty digits do not fit in an int. That label is not counted, and numbering restarts at R1
    // instead of wrapping.
    initComponent(kind::Resistor, {big}, kExperimentMode, 1, 0, 0, c);
    EXPECT_EQ(c.label, "R1");
}

TEST(NewPart, MultimeterProbesRestBelowIt)
{
    Component c;
    // Worked: a meter placed at (200, 100) has its probes at (199, 448) and (277, 448), that is at
    // offsets (-1, +348) and (+77, +348).
    initComponent(kind::Multimeter, {}, kExperimentMode, 1, 200, 100, c);
    EXPECT_EQ(QPoint(c.probe1X, c.probe1Y), QPoint(199, 448));
    EXPECT_EQ(QPoint(c.probe2X, c.probe2Y), QPoint(277, 448));
    // Serial 1 gives the number in the id.
    EXPECT_EQ(c.id, "多用表1");
}

TEST(NewPart, ManualZeroingDrawsTheNeedlesRestFromTheErrorList)
{
    QList<std::pair<int, int>> asked;
    int pick = 0;
    // The chooser receives an inclusive range of positions in the error list and returns the pick.
    // Capturing pick by reference lets one ZeroingOptions serve all eight rounds.
    ZeroingOptions zeroing{true, [&](int low, int high) {
                               asked.append({low, high});
                               return pick;
                           }};
    // Rest values for picks 1 to 8 on a dual ammeter.
    const QList<double> expected{226.6, 228.4, 227.8, 233.2, 229.6, 232.6, 233.8, 234.4};
    for (pick = 1; pick <= 8; ++pick) {
        Component c;
        initComponent(kind::AmmeterDual, {}, kExperimentMode, 1, 0, 0, c, zeroing);
        EXPECT_NEAR(c.value, expected.at(pick - 1), 1e-9) << pick;
    }
    // One draw per needle part made, and every draw asks for a pick from 1 to 8.
    EXPECT_EQ(asked.size(), 8);
    EXPECT_EQ(asked.first(), std::make_pair(1, 8));

    // Neither a board symbol nor a part without a needle draws.
    asked.clear();
    Component c;
    // Neither call may draw: a board symbol and a part without a needle take no pick.
    initComponent(kind::VoltmeterDual, {}, kBoardMode, 1, 0, 0, c, zeroing);
    initComponent(kind::Lamp, {}, kExperimentMode, 1, 0, 0, c, zeroing);
    EXPECT_TRUE(asked.isEmpty());
    // The list used when a meter becomes dual gives 227.2 for pick 1, against 226.6 for a newly
    // made dual ammeter.
    EXPECT_NEAR(needleRestAngle(ZeroingOptions{true, [](int, int) { return 1; }}, zeroErrorsOnBecomingDual()), 227.2,
                1e-9);
}

// Twenty kinds cover every counter slot from 1 to kExperimentKindSlots, so some kinds share a
// slot; both ammeter kinds do, under one id stem.
TEST(KindTable, HoldsTheTwentyKindsAndEveryCounterSlotOnce)
{
    QSet<QString> kinds;
    QSet<int> slotsSeen;
    for (const KindInfo& k : kindTable()) {
        kinds.insert(k.kind);
        slotsSeen.insert(k.slot);
    }
    EXPECT_EQ(kinds.size(), 20);
    EXPECT_EQ(slotsSeen.size(), kExperimentKindSlots);
    for (int s = 1; s <= kExperimentKindSlots; ++s)
        EXPECT_TRUE(slotsSeen.contains(s)) << s;
    for (const QString& k : {kind::PowerSource, kind::Multimeter, kind::Diode, kind::TemperatureLamp})
        EXPECT_TRUE(kindInfo(k)->oneInstance) << k.toStdString();
    EXPECT_EQ(kindInfo(kind::TestBench)->placeDx, 289);
    EXPECT_EQ(kindInfo(kind::Flask)->placeDy, 315);
    // An unknown kind name gives nullptr, not a default entry.
    EXPECT_EQ(kindInfo(QStringLiteral("电池")), nullptr);
}

// Board slots and the first shape code of each board category. The picture column of the mode 2
// rows uses these codes, and kinds that share a category, such as the two ammeters, appear once
// here.
TEST(KindTable, BoardCategoriesKeepTheirSlotsAndFirstShapes)
{
    const QList<std::tuple<QString, int, int>> board{
        {kind::PowerSource, 1, 1},     {kind::Switch, 2, 5},       {kind::DoubleThrow, 12, 9},
        {kind::Lamp, 3, 21},           {kind::Bell, 13, 23},       {kind::Resistor, 4, 25},
        {kind::ResistanceBox, 10, 27}, {kind::Rheostat, 5, 29},    {kind::Motor, 6, 33},
        {kind::Galvanometer, 9, 35},   {kind::AmmeterDual, 7, 39}, {kind::VoltmeterDual, 8, 43},
        {kind::Diode, 14, 47}};
    for (const auto& [k, slot, shape] : board) {
        EXPECT_EQ(kindInfo(k)->boardSlot, slot) << k.toStdString();
        EXPECT_EQ(kindInfo(k)->boardFirstShape, shape) << k.toStdString();
    }
}

// Stems are matched longest first, so "电阻箱2" finds ResistanceBox's slot 10 rather than Resistor's
// 4, and "电流表7" still finds slot 7 without the prefix. The serial is 0 when the tail is not plain
// digits, is negative or does not fit an int. Kinds with no board category give board slot 0, and
// an unknown stem gives 0 everywhere.
TEST(KindTable, IdsFindTheirKindByTheLongestStem)
{
    const QList<std::tuple<QString, int, int, int>> cases{
        // id, experiment slot, board slot, serial
        {"电阻12", 4, 4, 12},        {"电阻箱2", 10, 10, 2},   {"电阻测试台5", 17, 0, 5}, {"理想电流表7", 7, 7, 7},
        {"电流表7", 7, 7, 7},        {"理想电压表1", 8, 8, 1}, {"理想电流计4", 9, 9, 4},  {"双掷开关3", 12, 12, 3},
        {"开关3", 2, 2, 3},          {"温变电灯1", 16, 0, 1},  {"电灯9", 3, 3, 9},        {"电灯x", 3, 3, 0},
        {"电灯-2", 3, 3, 0},         {"多用表1", 11, 0, 1},    {"拟组件1", 0, 0, 0},      {"", 0, 0, 0},
        {"电灯99999999999", 3, 3, 0}};
    for (const auto& [id, slot, boardSlot, serial] : cases) {
        EXPECT_EQ(experimentSlotOfId(id), slot) << id.toStdString();
        EXPECT_EQ(boardSlotOfId(id), boardSlot) << id.toStdString();
        EXPECT_EQ(serialOfId(id), serial) << id.toStdString();
    }
}

// idealMeterId removes "理想" wherever it occurs and puts a single one in front. realMeterId removes
// it and leaves an id without it unchanged.
TEST(KindTable, MeterIdsKeepOneIdealPrefix)
{
    EXPECT_EQ(idealMeterId(QStringLiteral("电流表1")), "理想电流表1");
    EXPECT_EQ(idealMeterId(QStringLiteral("理想电流表1")), "理想电流表1");
    EXPECT_EQ(idealMeterId(QStringLiteral("电压理想表理想2")), "理想电压表2");
    EXPECT_EQ(realMeterId(QStringLiteral("理想电流计3")), "电流计3");
    EXPECT_EQ(realMeterId(QStringLiteral("电流计3")), "电流计3");
}

// The last character is dropped as one code point, so a surrogate pair goes whole. "左" before the
// mark remains part of the name.
TEST(Terminals, ComponentNameDropsTheOneMark)
{
    const QList<std::pair<QString, QString>> cases{{"电源1∧", "电源1"},
                                                   {"双掷开关1○", "双掷开关1"},
                                                   {"拟组件7∨", "拟组件7"},
                                                   {"变阻器1左∧", "变阻器1左"},
                                                   {"∧", ""},
                                                   {"", ""},
                                                   {"电灯1\U0001F600", "电灯1"}};
    for (const auto& [terminal, name] : cases)
        EXPECT_EQ(componentNameOfTerminal(terminal), name) << terminal.toStdString();
}

// isTerminalWired needs the exact terminal text at either end of some wire. isComponentWired
// compares the whole component name of each end, so "电阻1" does not match "电阻12∧". Both return 1 or
// 0.
TEST(Terminals, WiredQueriesLookAtBothEnds)
{
    QList<Wire> wires(2);
    wires[0].startTerminal = QStringLiteral("电源1∧");
    wires[0].endTerminal = QStringLiteral("电灯1∨");
    wires[1].startTerminal = QStringLiteral("电阻12∧");
    EXPECT_EQ(isTerminalWired(wires, QStringLiteral("电灯1∨")), 1);
    EXPECT_EQ(isTerminalWired(wires, QStringLiteral("电灯1∧")), 0);
    EXPECT_EQ(isTerminalWired(wires, QStringLiteral("电灯1")), 0);
    EXPECT_EQ(isComponentWired(wires, QStringLiteral("电灯1")), 1);
    EXPECT_EQ(isComponentWired(wires, QStringLiteral("电阻12")), 1);
    EXPECT_EQ(isComponentWired(wires, QStringLiteral("电阻1")), 0);
    EXPECT_EQ(isComponentWired(wires, QString()), 0);  // free ends name no part
    // An empty wire list gives 0.
    EXPECT_EQ(isComponentWired({}, QStringLiteral("电源1")), 0);
}

// Only terminals whose component name equals the old name are renamed, and their mark is kept.
// "电灯21∧" keeps its number, and a bare "电灯2" without a mark is left as it is.
TEST(Terminals, RenameWireTerminalsMatchesWholeTexts)
{
    QList<Wire> wires(3);
    wires[0].startTerminal = QStringLiteral("电灯2∧");
    wires[0].endTerminal = QStringLiteral("电灯2∨");
    wires[1].startTerminal = QStringLiteral("电灯21∧");
    wires[1].endTerminal = QStringLiteral("电灯2∧");
    wires[2].startTerminal = QStringLiteral("电灯2");
    renameWireTerminals(wires, QStringLiteral("电灯2"), QStringLiteral("温变电灯1"));
    EXPECT_EQ(wires[0].startTerminal, QStringLiteral("温变电灯1∧"));
    EXPECT_EQ(wires[0].endTerminal, QStringLiteral("温变电灯1∨"));
    EXPECT_EQ(wires[1].startTerminal, QStringLiteral("电灯21∧"));
    EXPECT_EQ(wires[1].endTerminal, QStringLiteral("温变电灯1∧"));
    EXPECT_EQ(wires[2].startTerminal, QStringLiteral("电灯2"));
}

TEST(CategoryChange, TakesTheNewKindsRatingsAndKeepsTheRest)
{
    // From -> to: the fields the new kind's defaults set are taken; the other range field,
    // the needle, the place and the names stay.
    const struct {
        QString from, to;
    } cases[] = {
        {kind::AmmeterSingle, kind::AmmeterDual},     {kind::AmmeterDual, kind::AmmeterSingle},
        {kind::VoltmeterSingle, kind::VoltmeterDual}, {kind::VoltmeterDual, kind::VoltmeterSingle},
        {kind::Lamp, kind::TemperatureLamp},          {kind::TemperatureLamp, kind::Lamp},
    };
    for (const auto& c : cases) {
        Component part;
        initComponent(c.from, {}, kExperimentMode, 2, 40, 50, part);
        // Values different from any default, so each check shows whether the change overwrote a
        // field or kept it.
        part.resistance = 7.5;
        part.state = -1;
        part.valueHidden = 1;
        part.currentRange = 0.25;
        part.voltageRating = 2.5;
        part.extra = 4.0;
        part.value = 231.5;
        // Defaults of the target kind, to compare against.
        Component fresh;
        initComponent(c.to, {}, kExperimentMode, 1, 0, 0, fresh);
        Component changed = part;
        takeCategoryDefaults(changed, c.to);
        const std::string where = (c.from + QStringLiteral(" → ") + c.to).toStdString();
        EXPECT_EQ(changed.kind, c.to) << where;
        EXPECT_EQ(changed.resistance, fresh.resistance) << where;
        // The state and the hidden flag return to 0 on every change.
        EXPECT_EQ(changed.state, 0) << where;
        EXPECT_EQ(changed.valueHidden, 0) << where;
        const bool ammeter = c.to == kind::AmmeterSingle || c.to == kind::AmmeterDual;
        const bool voltmeter = c.to == kind::VoltmeterSingle || c.to == kind::VoltmeterDual;
        // An ammeter target takes the new current range and keeps its voltage rating; voltmeter
        // and lamp targets do the opposite. Only lamp targets take the new extra, whose default is
        // 10 for the temperature lamp and 0 for the plain lamp.
        EXPECT_EQ(changed.currentRange, ammeter ? fresh.currentRange : part.currentRange) << where;
        EXPECT_EQ(changed.voltageRating, ammeter ? part.voltageRating : fresh.voltageRating) << where;
        EXPECT_EQ(changed.extra, ammeter || voltmeter ? part.extra : fresh.extra) << where;
        EXPECT_EQ(changed.id, part.id) << where;
        EXPECT_EQ(changed.label, part.label) << where;
        EXPECT_EQ(changed.value, part.value) << where;
        EXPECT_EQ(QPoint(changed.x, changed.y), QPoint(40, 50)) << where;
    }
}

// Switching lamp kinds gives the part a new id from the target kind's counter, and renames the
// terminals of its wires to match.
TEST(CategoryChange, LampAndTemperatureLampTradeIdsCountersAndWires)
{
    ExperimentDocument doc;
    Component lamp;
    initComponent(kind::Lamp, {}, kExperimentMode, 2, 0, 0, lamp);
    // The lamp slot holds 2, as if two lamps had been made.
    doc.kindCounter(kindInfo(kind::Lamp)->slot) = 2;
    doc.wireList.append(Wire{.startTerminal = QStringLiteral("电灯2∧"), .endTerminal = QStringLiteral("电灯2∨")});

    switchLampCategory(doc, lamp);
    EXPECT_EQ(lamp.kind, kind::TemperatureLamp);
    // The temperature-lamp counter starts at 0, so the new id is 温变电灯1.
    EXPECT_EQ(lamp.id, QStringLiteral("温变电灯1"));
    EXPECT_EQ(lamp.extra, 10.0);
    EXPECT_EQ(doc.hasTemperatureLamp, 1);
    EXPECT_EQ(kindCounterOf(doc, kind::TemperatureLamp), 1);
    EXPECT_EQ(doc.wireList.at1(1).startTerminal, QStringLiteral("温变电灯1∧"));
    EXPECT_EQ(doc.wireList.at1(1).endTerminal, QStringLiteral("温变电灯1∨"));

    // Back: a new lamp number, never the old one again.
    switchLampCategory(doc, lamp);
    EXPECT_EQ(lamp.kind, kind::Lamp);
    // Worked: the lamp counter was 2, so the part comes back as 电灯3 and the counter becomes 3.
    EXPECT_EQ(lamp.id, QStringLiteral("电灯3"));
    EXPECT_EQ(lamp.extra, 0.0);
    EXPECT_EQ(doc.hasTemperatureLamp, 0);
    // Switching back clears the temperature-lamp counter along with hasTemperatureLamp.
    EXPECT_EQ(kindCounterOf(doc, kind::TemperatureLamp), 0);
    EXPECT_EQ(kindCounterOf(doc, kind::Lamp), 3);
    EXPECT_EQ(doc.wireList.at1(1).startTerminal, QStringLiteral("电灯3∧"));
}

// Returns 1 or 0. An empty text counts as ASCII, and é at U+00E9 does not.
TEST(Text, AsciiMeansEveryCharacterBelow0x80)
{
    EXPECT_EQ(isAsciiText(QStringLiteral("L12")), 1);
    EXPECT_EQ(isAsciiText(QString()), 1);
    EXPECT_EQ(isAsciiText(QStringLiteral("L\u00e9")), 0);
    EXPECT_EQ(isAsciiText(QStringLiteral("电源")), 0);
}

// Worked for metal 1: 1e-6 × 0.5 / area, where area is pi d²/4 with d = 0.0005. Metals outside 1
// to 5 and a zero second argument give 0. A zero third argument gives kUnboundedReading even when
// the second is also zero, so that check comes first.
TEST(TestBench, WireResistanceByMetal)
{
    const double area = 3.1415926535 * 0.0005 * 0.0005 / 4.0;
    const QList<double> rho{1e-6, 5e-7, 9.78e-8, 2.83e-8, 1.75e-8};
    for (int metal = 1; metal <= 5; ++metal)
        EXPECT_DOUBLE_EQ(wireResistance(metal, 50, 0.5), rho.at(metal - 1) * 0.5 / area) << metal;
    EXPECT_EQ(wireResistance(0, 50, 0.5), 0.0);
    EXPECT_EQ(wireResistance(6, 50, 0.5), 0.0);
    EXPECT_EQ(wireResistance(1, 0, 0.5), 0.0);
    EXPECT_EQ(wireResistance(1, 50, 0.0), kUnboundedReading);
    EXPECT_EQ(wireResistance(1, 0, 0.0), kUnboundedReading);
}

// Pixels are the length times 5.8625, rounded to nearest: 60 gives 351.75, which rounds to 352.
// testBoardClip2Offset adds those pixels and 29 to its second argument: 352 + 106 + 29 = 487.
// testBoardClip1Offset undoes it: 525 − 469 − 29 = 27. The loop checks the round trip for lengths
// 0 to 82.
TEST(TestBench, ClipOffsetsFollowTheWireLength)
{
    EXPECT_EQ(lengthToPixels(60), 352);  // 351.75
    EXPECT_EQ(lengthToPixels(50), 293);  // 293.125
    EXPECT_EQ(lengthToPixels(80), 469);  // 469.0
    EXPECT_EQ(lengthToPixels(2), 12);  // 11.725
    EXPECT_EQ(lengthToPixels(0), 0);
    EXPECT_EQ(testBoardClip2Offset(60, 106), 487);
    EXPECT_EQ(testBoardClip2Offset(0, 106), 135);
    EXPECT_EQ(testBoardClip1Offset(80, 525), 27);
    for (int length = 0; length <= 82; ++length)
        EXPECT_EQ(testBoardClip1Offset(length, testBoardClip2Offset(length, 40)), 40);
}

// Only the listed shape codes carry a state, 1 or 3. Every other code from -1 to 66 gives 0,
// including codes outside the board's range.
TEST(Board, StateOfShapeCode)
{
    for (int code = -1; code <= 66; ++code) {
        int expected = 0;
        if (code == 6 || code == 8 || code == 10 || code == 13 || code == 16 || code == 19)
            expected = 1;
        if (code == 11 || code == 14 || code == 17 || code == 20)
            expected = 3;
        EXPECT_EQ(stateOfShapeCode(code), expected) << code;
    }
}

}  // namespace
