// OK of the parameter dialog: the refusals and their messages, the values written per kind,
// the ideal and real meters whose wires follow their new ids, the undo snapshot only for a
// real change, and whether the circuit is solved or only repainted.
#include <gtest/gtest.h>

#include <functional>

#include "app/experiment_views.h"
#include "canvas/follower_wires.h"
#include "model/components.h"
#include "model/document_text.h"
#include "model/edit_limits.h"
#include "model/field_ranges.h"
#include "panel/parameter_apply.h"
#include "parameter_fixture.h"
#include "render/instrument_windows.h"
#include "render/instruments.h"

namespace qm::test {
namespace {

// One refused entry. The dialog records each message as title|text, so a case names both.
struct Refusal {
    const char* parameter;
    const char* entry;
    const char* text;
    const char* title;
};

// Every refusal shows its message, empties the entry, keeps the dialog open and changes nothing.
TEST_F(ParameterTest, RefusalsKeepTheDialogOpenAndThePartAsItWas)
{
    // Two titles occur: 提示 for unreadable entries, and 提示： for zero and for the test bench's
    // limits. 0 and ≈0 count as zero, but 0.0 counts as malformed. 1e999 overflows to infinity and
    // is refused too.
    const Refusal cases[] = {
        {"修改电阻值", "-3", "输入内容不正确，请重新输入。", "提示"},
        {"修改电阻值", "0.0000001", "输入内容不正确，请重新输入。", "提示"},
        {"修改电阻值", "   ", "输入内容不正确，请重新输入。", "提示"},
        {"修改电阻值", "abc", "输入内容不正确，请重新输入。", "提示"},
        {"修改电阻值", "∞", "输入内容不正确，请重新输入。", "提示"},
        {"修改电阻值", "0", "参数值不能为零，请重新输入。", "提示："},
        {"修改电阻值", "≈0", "参数值不能为零，请重新输入。", "提示："},
        {"修改电阻值", "0.0", "输入内容不正确，请重新输入。", "提示"},
        {"修改电阻值", "1e999", "输入内容不正确，请重新输入。", "提示"},  // no infinite resistance
        {"修改电源电压", "0", "参数值不能为零，请重新输入。", "提示："},
        {"修改电压表内阻", "0", "参数值不能为零，请重新输入。", "提示："},
        {"修改额定功率", "0", "参数值不能为零，请重新输入。", "提示："},
        {"修改金属丝直径", "0", "参数值不能为零，请重新输入。", "提示："},
        {"修改金属丝长度", "82.5", "测试台不支持长度大于82.4cm的金属丝，请重新输入。", "提示："},
        {"修改金属丝直径", "3.1", "测试台不支持直径大于3mm的金属丝，请重新输入。", "提示："},
    };
    // One resistor serves every case. Its kind is switched to the test bench for the 金属丝
    // parameters, which only a bench has.
    const int n = select(addPart(kind::Resistor));
    for (const Refusal& r : cases) {
        SCOPED_TRACE(std::string(r.parameter) + " " + r.entry);
        part(n).kind =
            QString::fromUtf8(r.parameter).contains(QStringLiteral("金属丝")) ? kind::TestBench : kind::Resistor;
        // A copy of the part before the edit, so each field can be compared after the refusal.
        const Component before = part(n);
        state().parameterKind = QString::fromUtf8(r.parameter);
        messages.clear();
        // Starts as non-empty text, so the empty result proves the entry was cleared by the
        // refusal.
        QString left = QStringLiteral("unset");
        // edit returns true when the dialog is still open after OK.
        const bool open = edit([&](ParameterDialog& d) {
            type(d, QString::fromUtf8(r.entry));
            left = entryText(d);
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(r.title) + QLatin1Char('|') + QString::fromUtf8(r.text)});
        EXPECT_EQ(left, QString());
        EXPECT_EQ(part(n).resistance, before.resistance);
        EXPECT_EQ(part(n).voltageRating, before.voltageRating);
        EXPECT_EQ(part(n).currentRange, before.currentRange);
        EXPECT_EQ(part(n).value, before.value);
        // The stack holds one snapshot before any edit; a refusal must not add another.
        EXPECT_EQ(snapshots(), 1);
        EXPECT_EQ(solves, 0);
    }
}

// A typed value: blanks go, the boxes show the text as typed, one snapshot only for a real
// change, and a solve.
TEST_F(ParameterTest, TypedResistanceIsWrittenShownAndSolved)
{
    const int n = select(addPart(kind::Resistor));
    state().parameterKind = param::Resistance;
    state().parameterOldValue = part(n).resistance;
    // "12 .5" loses its blank and is read as 12.5, while the box shows the text as typed without
    // the blank. The stack goes from 1 to 2 snapshots.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("12 .5")); }));
    EXPECT_EQ(part(n).resistance, 12.5);
    EXPECT_EQ(box(QStringLiteral("电阻值编辑框")), QStringLiteral("12.5"));
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(solves, 1);

    // Within 1e-7 of the old value: written, but no snapshot.
    state().parameterOldValue = 12.5;
    // 12.50000005 differs from 12.5 by 5e-8, under 1e-7, so it is written and solved but pushes no
    // snapshot.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("12.50000005")); }));
    EXPECT_EQ(part(n).resistance, 12.50000005);
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(solves, 2);

    // An empty entry closes without a change.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QString()); }));
    EXPECT_EQ(part(n).resistance, 12.50000005);
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(solves, 2);
    EXPECT_TRUE(messages.isEmpty());
}

// A typed value's kind, parameter and entry. field names the double member it must land in, and
// boxStem the edit box that must show the entry as typed.
struct TypedCase {
    const char* kind;
    const char* parameter;
    const char* entry;
    double Component::*field;
    double expected;
    const char* boxStem;
};

TEST_F(ParameterTest, TypedValuesGoToTheirFieldsAndBoxes)
{
    // The cold resistance of a temperature lamp and the motor's rated power both go to extra, and
    // the rated power is shown in the 额流编辑框 box.
    const TypedCase cases[] = {
        {"电源", "修改电源电压", "4.5", &Component::value, 4.5, "电压编辑框"},
        {"电源", "修改电源内阻", "0.5", &Component::resistance, 0.5, "电阻值编辑框"},
        {"温变电灯", "修改常温阻值", "9", &Component::extra, 9, "电阻值编辑框"},
        {"电灯", "修改电灯阻值", "15", &Component::resistance, 15, "电阻值编辑框"},
        {"电灯", "修改电灯额定电压", "3.8", &Component::voltageRating, 3.8, "额压编辑框"},
        {"电铃", "修改额定电压", "1000", &Component::voltageRating, 1000, "额压编辑框"},
        {"流计单", "修改额定电流", "1000", &Component::currentRange, 1000, "额流编辑框"},
        {"电动机", "修改额定功率", "2", &Component::extra, 2, "额流编辑框"},
    };
    for (const TypedCase& k : cases) {
        SCOPED_TRACE(std::string(k.parameter));
        // Each kind starts from an empty list. The old values are -1, so every entry counts as a
        // change and pushes exactly one snapshot.
        doc().componentList.clear();
        const int n = select(addPart(QString::fromUtf8(k.kind)));
        state().parameterKind = QString::fromUtf8(k.parameter);
        state().parameterOldValue = -1;
        state().parameterOldRating = -1;
        const int before = snapshots();
        solves = 0;
        EXPECT_FALSE(edit([&](ParameterDialog& d) { type(d, QString::fromUtf8(k.entry)); }));
        EXPECT_EQ(part(n).*k.field, k.expected);
        EXPECT_EQ(box(QString::fromUtf8(k.boxStem)), QString::fromUtf8(k.entry));
        EXPECT_EQ(snapshots(), before + 1);
        EXPECT_EQ(solves, 1);
    }
}

TEST_F(ParameterTest, RatedPowerGivesTheResistanceFromTheRatedVoltage)
{
    const int n = select(addPart(kind::Motor));
    part(n).voltageRating = 6;
    state().parameterKind = param::RatedPower;
    state().parameterOldValue = part(n).extra;
    // Common item 1 is 2 W. With a rated voltage of 6 V, R = V² / P = 36 / 2 = 18 Ω.
    EXPECT_FALSE(edit([](ParameterDialog& d) { common(d, 1); }));  // "2W"
    EXPECT_EQ(part(n).extra, 2.0);
    EXPECT_EQ(part(n).resistance, 18.0);
    EXPECT_EQ(solves, 1);
    EXPECT_EQ(shownParts, 1);

    // Without a rated power (a file may hold one) the resistance stays instead of dividing by zero.
    part(n).extra = 0;
    state().parameterOldValue = 0;
    // With no common item chosen nothing is written, so extra stays 0 and the resistance stays 18.
    EXPECT_FALSE(edit([](ParameterDialog& d) { common(d, -1); }));
    EXPECT_EQ(part(n).resistance, 18.0);
}

// A dual-range meter made single-range leaves the dial window that showed it.
TEST_F(ParameterTest, MeterTurnedSingleRangeLeavesItsDialWindow)
{
    const int meter = select(addPart(kind::VoltmeterDual));
    InstrumentWindows& windows = app->views().instruments()->windows();
    // The dual-range voltmeter is shown in dial window 1 before it is converted.
    windows.openDialWindow(part(meter).id);
    ASSERT_EQ(windows.state().dialWindow1Open, 1);
    state().parameterKind = param::Category;
    state().parameterOldText = kind::VoltmeterDual;
    // Item 1 converts it to the single-range kind with a 10 V range, and the dial window is closed
    // and its meter cleared.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 1); }));  // "通用电压表"
    EXPECT_EQ(part(meter).kind, kind::VoltmeterSingle);
    EXPECT_EQ(part(meter).voltageRating, 10.0);
    EXPECT_EQ(windows.state().dialWindow1Open, 0);
    EXPECT_EQ(windows.state().dialWindow1Meter, QString());
}

// The part went while the dialog was open (a clock tick may delete nothing, but a stale index
// must never write another record): OK closes without writing.
TEST_F(ParameterTest, NoSelectedPartWritesNothing)
{
    addPart(kind::Resistor);
    // selectedComponent 0 stands for no part selected.
    doc().selectedComponent = 0;
    state().parameterKind = param::Resistance;
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("5")); }));
    // The dialog did open, so refusing to write is decided at OK, not at opening.
    EXPECT_TRUE(opened);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(solves, 0);
}

// The common radio with no item: nothing written, no snapshot, still solved and shown.
TEST_F(ParameterTest, CommonChoiceWithoutAnItemWritesNothing)
{
    const int n = select(addPart(kind::Rheostat));
    const double before = part(n).resistance;
    state().parameterKind = param::Resistance;
    state().parameterOldValue = before;
    // Nothing is written, but the circuit is still solved and the part shown again.
    EXPECT_FALSE(edit([](ParameterDialog& d) { common(d, -1); }));
    EXPECT_EQ(part(n).resistance, before);
    EXPECT_EQ(snapshots(), 1);
    EXPECT_EQ(solves, 1);
    EXPECT_EQ(shownParts, 1);

    // Common item 3 of a rheostat is 100 Ω, a real change, so the stack grows to 2.
    EXPECT_FALSE(edit([](ParameterDialog& d) { common(d, 3); }));  // "100Ω" for a rheostat
    EXPECT_EQ(part(n).resistance, 100.0);
    EXPECT_EQ(snapshots(), 2);
}

TEST_F(ParameterTest, LampPairsGoToTheColdResistanceOfATemperatureLamp)
{
    const int warm = select(addPart(kind::TemperatureLamp));
    const double resistance = part(warm).resistance;
    state().parameterKind = param::ColdResistance;
    state().parameterOldValue = part(warm).extra;
    state().parameterOldRating = part(warm).voltageRating;
    // Item 1's pair gives the rated voltage and the cold resistance in extra. The hot resistance
    // field is left as it was.
    EXPECT_FALSE(edit([](ParameterDialog& d) { common(d, 1); }));  // "3.8V  12Ω"
    EXPECT_EQ(part(warm).extra, 12.0);
    EXPECT_EQ(part(warm).voltageRating, 3.8);
    EXPECT_EQ(part(warm).resistance, resistance);

    const int lamp = select(addPart(kind::Lamp));
    state().parameterKind = param::LampRatedVoltage;
    // For a plain lamp the same pair's 12 Ω goes to the resistance itself.
    EXPECT_FALSE(edit([](ParameterDialog& d) { common(d, 1); }));
    EXPECT_EQ(part(lamp).resistance, 12.0);
    EXPECT_EQ(part(lamp).voltageRating, 3.8);
}

// An ammeter made ideal by "0" and real again by a typed value: its id, its wires' terminals
// and the dial window that shows it follow.
TEST_F(ParameterTest, AmmeterTurnsIdealAndRealWithItsWiresAndDialWindow)
{
    const int n = addPart(kind::AmmeterSingle);
    part(n).id = realMeterId(part(n).id);
    part(n).resistance = 0.1;
    part(n).valueHidden = 0;
    const QString real = part(n).id, ideal = QStringLiteral("理想") + real;
    wireTerminal(real + mark::Positive);
    doc().wireList.last().endTerminal = real + mark::Negative;
    // This terminal starts with the meter's id but belongs to another id, so renaming must match
    // whole terminal ids, not prefixes.
    wireTerminal(real + QStringLiteral("1∧"));  // another meter's terminal that only starts alike
    InstrumentWindows& windows = app->views().instruments()->windows();
    windows.state().dialWindow2Open = 1;
    windows.state().dialWindow2Meter = real;
    select(n);

    state().parameterKind = param::AmmeterResistance;
    state().parameterOldValue = 0.1;
    // Typing 0 makes the meter ideal: 理想 is put before its id, both terminals of the first wire
    // follow, the second wire is left alone, and dial window 2 follows too.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("0")); }));
    EXPECT_EQ(part(n).id, ideal);
    EXPECT_EQ(part(n).resistance, 0);
    EXPECT_EQ(doc().wireList.at1(1).startTerminal, ideal + mark::Positive);
    EXPECT_EQ(doc().wireList.at1(1).endTerminal, ideal + mark::Negative);
    EXPECT_EQ(doc().wireList.at1(2).startTerminal, real + QStringLiteral("1∧"));
    EXPECT_EQ(windows.state().dialWindow2Meter, ideal);
    // An ideal ammeter shows ≈0 in its resistance box, and the box is not red.
    EXPECT_EQ(box(QStringLiteral("电阻值编辑框")), QStringLiteral("≈0"));
    EXPECT_FALSE(resistanceRed());
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(solves, 1);

    state().parameterOldValue = 0;
    // A typed non-zero value makes it real again. The 理想 prefix goes, the wires and the dial
    // window follow, and the box turns red.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("0.05")); }));
    EXPECT_EQ(part(n).id, real);
    EXPECT_EQ(part(n).resistance, 0.05);
    EXPECT_EQ(doc().wireList.at1(1).startTerminal, real + mark::Positive);
    EXPECT_EQ(windows.state().dialWindow2Meter, real);
    EXPECT_EQ(box(QStringLiteral("电阻值编辑框")), QStringLiteral("0.05"));
    EXPECT_TRUE(resistanceRed());
    EXPECT_EQ(snapshots(), 3);
    windows.state().dialWindow2Open = 0;
}

TEST_F(ParameterTest, VoltmeterBecomesIdealByInfinityOrItsRadio)
{
    const int n = addPart(kind::VoltmeterSingle);
    part(n).id = realMeterId(part(n).id);
    part(n).resistance = 1000;
    part(n).valueHidden = 0;
    select(n);
    state().parameterKind = param::VoltmeterResistance;
    state().parameterOldValue = 1000;
    // 无穷大 makes a voltmeter ideal. Its resistance is stored as 0 and its box shows ∞.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("无穷大")); }));
    EXPECT_EQ(part(n).id, idealMeterId(part(n).id));
    EXPECT_EQ(part(n).resistance, 0);
    EXPECT_EQ(box(QStringLiteral("电阻值编辑框")), QStringLiteral("∞"));
    EXPECT_EQ(snapshots(), 2);

    // Already ideal: the radio keeps one prefix and, with nothing changed, pushes nothing.
    state().parameterOldValue = 0;
    // The radio on an already ideal voltmeter must not add a second 理想, and with nothing changed
    // it pushes no snapshot.
    EXPECT_FALSE(edit([](ParameterDialog& d) { common(d, -1); }));
    EXPECT_EQ(part(n).id.count(QStringLiteral("理想")), 1);
    EXPECT_EQ(snapshots(), 2);
}

TEST_F(ParameterTest, NamesAreUpperCasedAndOnlyRepainted)
{
    const int n = select(addPart(kind::Lamp));
    const QString old = part(n).label;
    state().parameterKind = param::PartName;
    state().parameterOldText = old;
    // "l 2" loses its blank and is upper-cased to L2. A name change is only repainted, with one
    // redraw recorded as 1.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("l 2")); }));
    EXPECT_EQ(part(n).label, QStringLiteral("L2"));
    EXPECT_EQ(box(QStringLiteral("名称编辑框")), QStringLiteral("L2"));
    EXPECT_EQ(part(n).labelIsAscii, 1);
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(solves, 0);
    EXPECT_EQ(redraws, QList<int>{1});

    state().parameterOldText = QStringLiteral("L2");
    // Typing the same name again pushes no snapshot.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("L2")); }));
    EXPECT_EQ(snapshots(), 2);

    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("灯")); }));
    EXPECT_EQ(part(n).labelIsAscii, 0);
    state().parameterOldText = part(n).label;
    // Blanks alone clear the name, and an empty name counts as ASCII again. Snapshots: 2, then 灯
    // makes 3 and the blank makes 4.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("  ")); }));
    EXPECT_EQ(part(n).label, QString());
    EXPECT_EQ(part(n).labelIsAscii, 1);
    EXPECT_EQ(box(QStringLiteral("名称编辑框")), QString());
    EXPECT_EQ(snapshots(), 4);
}

TEST_F(ParameterTest, BoardPartNameRepaintsOnlyTheBoard)
{
    int boardDraws = 0;
    // Counts the board repaints through the seam, so the test can check that exactly one happens.
    seam.onDrawBoard = [&] { ++boardDraws; };
    Component symbol;
    symbol.id = QStringLiteral("电灯1");
    symbol.label = QStringLiteral("L1");
    app->board().boardParts.append(symbol);
    app->board().boardSelectedPart = 1;
    state().parameterKind = param::BoardPartName;
    // "l3" is upper-cased like an experiment name, but only the board's part, undo stack and
    // picture change.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("l3")); }));
    EXPECT_EQ(app->board().boardParts.at1(1).label, QStringLiteral("L3"));
    EXPECT_EQ(app->board().boardUndoStack.size(), 1);
    EXPECT_EQ(boardDraws, 1);
    EXPECT_EQ(solves, 0);
    // The experiment is neither redrawn nor given a snapshot.
    EXPECT_TRUE(redraws.isEmpty());
    EXPECT_EQ(snapshots(), 1);
}

// ---- List choices ----

TEST_F(ParameterTest, CellsAreRepaintedNotSolved)
{
    const int n = select(addPart(kind::PowerSource));
    part(n).state = 2;
    part(n).value = 3;
    state().parameterKind = param::DryCells;
    state().parameterOldValue = 3;
    // Item 3 of the dry cells gives value 6 and state 4, and the voltage box shows the state, 4.
    // It is repainted with redraw 0 and not solved.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 3); }));
    EXPECT_EQ(part(n).value, 6.0);
    EXPECT_EQ(part(n).state, 4);
    EXPECT_EQ(box(QStringLiteral("电压编辑框")), QStringLiteral("4"));
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(solves, 0);
    EXPECT_EQ(redraws, QList<int>{0});

    state().parameterKind = param::StorageCells;
    state().parameterOldValue = 6;
    // The storage cells' item 2 sets state 7 at the same 6 V. The snapshot is decided by the value
    // alone, so none is pushed.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 2); }));
    EXPECT_EQ(part(n).value, 6.0);
    EXPECT_EQ(part(n).state, 7);
    EXPECT_EQ(snapshots(), 2);  // the same voltage
}

TEST_F(ParameterTest, StateOfResistorsAndLampsIsSolved)
{
    const int resistor = select(addPart(kind::Resistor));
    state().parameterKind = param::PartState;
    state().parameterOldValue = 0;
    // The old value stays 0 for all three picks, and each is solved: 3 solves and 3 snapshots on
    // top of the first.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 1); }));
    EXPECT_EQ(part(resistor).state, 1);
    const int lamp = select(addPart(kind::Lamp));
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 1); }));
    EXPECT_EQ(part(lamp).state, 7);
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 2); }));
    EXPECT_EQ(part(lamp).state, -1);
    EXPECT_EQ(solves, 3);
    EXPECT_EQ(snapshots(), 4);
}

TEST_F(ParameterTest, CategoryConvertsMetersAndSources)
{
    const int source = select(addPart(kind::PowerSource));
    part(source).state = 4;
    state().parameterKind = param::Category;
    state().parameterOldText = kind::PowerSource;
    // 蓄电池 sets state 7 and value 6. The part stays a 电源 and the check finds no snapshot and no
    // solve.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 1); }));  // "蓄电池"
    EXPECT_EQ(part(source).state, 7);
    EXPECT_EQ(part(source).value, 6.0);
    EXPECT_EQ(snapshots(), 1);  // still a 电源
    EXPECT_EQ(solves, 0);

    const int meter = addPart(kind::AmmeterSingle);
    part(meter).id = realMeterId(part(meter).id);
    const QString real = part(meter).id;
    InstrumentWindows& windows = app->views().instruments()->windows();
    windows.state().dialWindow1Open = 1;
    windows.state().dialWindow1Meter = real;
    select(meter);
    state().parameterOldText = kind::AmmeterSingle;
    // Turning a single-range ammeter into a dual-range one makes it ideal: 理想 before its id, a 3 A
    // range and resistance 0.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 0); }));  // "双量程电流表"
    EXPECT_EQ(part(meter).kind, kind::AmmeterDual);
    EXPECT_EQ(part(meter).id, QStringLiteral("理想") + real);
    EXPECT_EQ(part(meter).currentRange, 3.0);
    EXPECT_EQ(part(meter).resistance, 0);
    EXPECT_EQ(snapshots(), 2);
    // The dial window keeps showing the meter under its new id.
    EXPECT_EQ(windows.state().dialWindow1Meter, part(meter).id);
    windows.state().dialWindow1Open = 0;
}

TEST_F(ParameterTest, LampBecomesTheTemperatureLampWithItsWires)
{
    const int lamp = addPart(kind::Lamp);
    part(lamp).id = QStringLiteral("电灯3");
    wireTerminal(QStringLiteral("电灯3∧"));
    doc().wireList.last().endTerminal = QStringLiteral("电灯3∨");
    select(lamp);
    state().parameterKind = param::Category;
    state().parameterOldText = kind::Lamp;
    // Item 1 turns the lamp into a temperature lamp. It takes a new id, 温变电灯1, with extra 10, and
    // its wires are renamed to match.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 1); }));  // "变阻电灯"
    EXPECT_EQ(part(lamp).id, QStringLiteral("温变电灯1"));
    EXPECT_EQ(part(lamp).kind, kind::TemperatureLamp);
    EXPECT_EQ(part(lamp).extra, 10.0);
    EXPECT_EQ(doc().wireList.at1(1).startTerminal, QStringLiteral("温变电灯1∧"));
    EXPECT_EQ(doc().wireList.at1(1).endTerminal, QStringLiteral("温变电灯1∨"));
    EXPECT_EQ(doc().hasTemperatureLamp, 1);
    EXPECT_EQ(solves, 1);
    EXPECT_EQ(snapshots(), 2);

    // Back again: the next lamp serial number.
    doc().kindCounter(3) = 3;
    state().parameterOldText = kind::TemperatureLamp;
    // Turned back, it does not take back 电灯3 but the next serial, 电灯4. The flag for having a
    // temperature lamp drops to 0.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 0); }));
    EXPECT_EQ(part(lamp).id, QStringLiteral("电灯4"));
    EXPECT_EQ(doc().wireList.at1(1).startTerminal, QStringLiteral("电灯4∧"));
    EXPECT_EQ(doc().hasTemperatureLamp, 0);
}

// ---- The test bench ----

TEST_F(ParameterTest, WireLengthMovesTheClipsAndTheirWires)
{
    const int n = select(addPart(kind::TestBench));
    Component& bench = part(n);
    // A new bench starts with state 106, and its clips' positions are derived from state and
    // state2.
    ASSERT_EQ(bench.state, 106);
    const QString clip2 = bench.id + mark::Negative, clip1 = bench.id + mark::Positive;
    // Wire 1 starts at clip 2 and wire 2 at clip 1. Only the wire on clip 2 should follow a length
    // change that keeps clip 1.
    wireTerminal(clip2);  // from (0, 0) to (50, 0), starting at clip 2
    wireTerminal(clip1);
    state().parameterKind = param::WireLength;
    state().parameterOldRating = 50;
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("60")); }));
    EXPECT_EQ(part(n).voltageRating, 60);
    EXPECT_EQ(part(n).state, 106);
    EXPECT_EQ(part(n).state2, 487);
    // Wire 1 moves by clip 2's shift: 487 minus where clip 2 stood for length 50 with state 106.
    const int moved2 = 487 - testBoardClip2Offset(50, 106);
    EXPECT_EQ(doc().wireList.at1(1).points.first().x(), moved2);
    EXPECT_EQ(doc().wireList.at1(2).points.first().x(), 0);
    EXPECT_NEAR(part(n).resistance, wireResistance(1, 60, part(n).currentRange), 1e-12);
    EXPECT_EQ(snapshots(), 2);
    EXPECT_EQ(solves, 1);
    EXPECT_EQ(shownParts, 1);
    // The follower wires gathered for the move are cleared once it is done.
    EXPECT_TRUE(app->gesture().followerWiresAtStart.isEmpty());

    state().parameterOldRating = 60;
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("80")); }));
    // At 80 cm clip 1 moves too, from 106 to 27, so wire 2 moves by 27 − 106 = −79.
    EXPECT_EQ(part(n).state, 27);
    EXPECT_EQ(part(n).state2, 525);
    EXPECT_EQ(doc().wireList.at1(2).points.first().x(), 27 - 106);

    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("50.9")); }));
    EXPECT_EQ(part(n).voltageRating, 50.9);
    // For 50.9 clip 2 stands where it would for 50, so the clip's position does not follow the
    // fraction.
    EXPECT_EQ(part(n).state2, testBoardClip2Offset(50, 27));

    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("0")); }));
    EXPECT_EQ(part(n).voltageRating, 0);
    EXPECT_EQ(part(n).resistance, 0);
    EXPECT_EQ(part(n).state, 27);
    // Length 0 is taken, unlike a zero elsewhere. The resistance is 0, and clip 2 sits 29 past
    // clip 1 at 27 + 29 = 56.
    EXPECT_EQ(part(n).state2, 27 + 29);

    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("82.4")); }));
    // 82.4 is the longest length taken; 82.5 is refused above.
    EXPECT_EQ(part(n).voltageRating, 82.4);
}

// As in a drag of the clip, a probe resting on clip 2 is lifted off, even when the length (and
// so the clip) stays where it was.
TEST_F(ParameterTest, WireLengthLiftsAProbeOffTheClip)
{
    const int meter = addPart(kind::Multimeter);
    doc().multimeterIndex = meter;
    const int n = select(addPart(kind::TestBench));
    const int probeY = part(meter).probe1Y;
    Wire link;
    link.startTerminal = kProbePositive;
    link.endTerminal = part(n).id + mark::Negative;
    doc().wireList.append(link);
    state().parameterKind = param::WireLength;
    state().parameterOldRating = 50;
    // Retyping the same 50 still lifts the probe off clip 2. Its wire is removed and the probe
    // moved, but with no change to the length there is no snapshot.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("50")); }));
    EXPECT_TRUE(doc().wireList.isEmpty());
    EXPECT_NE(part(meter).probe1Y, probeY);
    EXPECT_EQ(app->gesture().dragActive, 0);
    EXPECT_EQ(snapshots(), 1);  // the length did not change
}

TEST_F(ParameterTest, WireDiameterAndMetal)
{
    const int n = select(addPart(kind::TestBench));
    state().parameterKind = param::WireDiameter;
    state().parameterOldValue = part(n).currentRange;
    // 3 mm is the thickest diameter taken; 3.1 is refused above.
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("3")); }));
    EXPECT_EQ(part(n).currentRange, 3);
    EXPECT_FALSE(edit([](ParameterDialog& d) { type(d, QStringLiteral("0.0005")); }));
    EXPECT_EQ(part(n).currentRange, 0.0005);
    // The resistance is computed again from the new diameter, with metal 1 and length 50.
    EXPECT_NEAR(part(n).resistance, wireResistance(1, 50, 0.0005), 1e-9);

    // Metal with the resistance hidden: the R boxes keep what they showed.
    ASSERT_EQ(part(n).valueHidden, 1);
    select(n);
    const QString shown = box(QStringLiteral("电阻值编辑框"));
    state().parameterKind = param::WireMetal;
    state().parameterOldValue = 1;
    solves = 0;
    // Item 4 sets the metal to 5 and the voltage box to 铜丝. With the resistance hidden, its box
    // keeps the text it had before.
    EXPECT_FALSE(edit([](ParameterDialog& d) { pickItem(d, 4); }));
    EXPECT_EQ(part(n).value, 5);
    EXPECT_EQ(box(QStringLiteral("电压编辑框")), QStringLiteral("铜丝"));
    EXPECT_EQ(box(QStringLiteral("电阻值编辑框")), shown);
    EXPECT_EQ(solves, 1);
}

// A name stops at the longest text a file keeps, however much is typed.
TEST_F(ParameterTest, ANameStopsAtTheLongestTextAFileKeeps)
{
    const int n = select(addPart(kind::Lamp));
    state().parameterKind = param::PartName;
    state().parameterOldText = part(n).label;
    EXPECT_FALSE(edit([](ParameterDialog& d) {
        QLineEdit* entry = in<QLineEdit>(d, "参数编辑框");
        QTest::mouseClick(entry, Qt::LeftButton);
        // Five more characters than the limit are typed, and the entry itself stops at the limit.
        QTest::keyClicks(entry, QString(limit::textLength + 5, QLatin1Char('L')));
        EXPECT_EQ(entry->text().size(), limit::textLength);
        ok(d);
    }));
    EXPECT_EQ(part(n).label, QString(limit::textLength, QLatin1Char('L')));
    ExperimentDocument reread;
    // The experiment with a name at the limit must still read back from its text.
    EXPECT_TRUE(parseDocument(experimentDocumentText(app->experiment()), reread));
}

// Fills the experiment's texts with notes up to what a file keeps.
void fillText(ExperimentDocument& d)
{
    // Appends notes until limitUsage reports no text left under limit::allText. Each note is
    // min(left − 2, noteLength) characters long: with 10 left the note is 8 'a's.
    for (qsizetype left = limit::allText - limitUsage(d).text; left > 0; left = limit::allText - limitUsage(d).text)
        d.annotationList.append(Annotation{.text = QString(std::min(left - 2, limit::noteLength), QLatin1Char('a'))});
}

// An edit that would take the experiment past what a file keeps, or give two parts one id, is
// refused with a message naming the limit or the id; the part, its wires and the history stay as
// they were, and the experiment still reads back.
TEST_F(ParameterTest, EditsPastWhatAFileKeepsAreRefused)
{
    // One refused edit. named is the text the message must contain, id the id forced on the new
    // part, and fill the change made after the part is added.
    struct Row {
        const char* name;
        QString named;
        QString kindText;
        QString id;
        QString parameter;
        std::function<void(ParameterDialog&)> drive;
        std::function<void(ExperimentDocument&)> fill;  // after the part is added
    };
    // Builders that capture the text or the item by value, so each row keeps its own drive.
    const auto typed = [](const QString& text) { return [text](ParameterDialog& d) { type(d, text); }; };
    const auto item = [](int p) { return [p](ParameterDialog& d) { pickItem(d, p); }; };
    // Adds a wire from the first part's + terminal and then fills the text, so renaming that
    // terminal would need more text than is left.
    const auto wiredAndFull = [](ExperimentDocument& d) {
        const QString id = d.componentList.at1(1).id;
        d.wireList.append(Wire{.points = {QPoint(0, 0), QPoint(5, 5)}, .startTerminal = id + mark::Positive});
        fillText(d);
    };
    // Adds a second part under the given id, so the edit would give two parts one id.
    const auto otherPart = [](const QString& kindText, const QString& id) {
        return [kindText, id](ExperimentDocument& d) {
            Component c;
            initComponent(kindText, d.componentList, kExperimentMode, 9, 300, 100, c);
            c.id = id;
            d.componentList.append(c);
        };
    };
    const QString full = QStringLiteral("100 万字");
    const QList<Row> rows = {
        {"a longer name", full, kind::Lamp, QStringLiteral("电灯1"), param::PartName, typed(QStringLiteral("L1X")),
         fillText},
        {"an ammeter made ideal by a zero", full, kind::AmmeterSingle, QStringLiteral("电流表1"),
         param::AmmeterResistance, typed(QStringLiteral("0")), wiredAndFull},
        {"a voltmeter made ideal by infinity", full, kind::VoltmeterSingle, QStringLiteral("电压表1"),
         param::VoltmeterResistance, typed(QStringLiteral("无穷大")), fillText},
        {"a voltmeter made ideal by its radio", full, kind::VoltmeterSingle, QStringLiteral("电压表1"),
         param::VoltmeterResistance,
         [](ParameterDialog& d) {
             // On its round mark: the short caption leaves the button's middle blank.
             auto* radio = in<QRadioButton>(d, "常用参数单选框");
             // Clicked at x 6 and half the radio's height, on its round mark.
             QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
             ok(d);
         },
         fillText},
        {"a meter turned dual-range, so ideal", full, kind::AmmeterSingle, QStringLiteral("电流表1"), param::Category,
         item(0), fillText},
        {"a lamp made the temperature lamp", full, kind::Lamp, QStringLiteral("电灯1"), param::Category, item(1),
         wiredAndFull},
        {"a temperature lamp back to a lamp with no lamp number left", QStringLiteral("1000000"), kind::TemperatureLamp,
         QStringLiteral("温变电灯1"), param::Category, item(0),
         [](ExperimentDocument& d) {
             d.hasTemperatureLamp = 1;
             // The lamp counter stands at limit::serial, so no lamp number is left for the part
             // turned back.
             d.kindCounter(kindInfo(kind::Lamp)->slot) = limit::serial;
         }},
        {"a meter made ideal under another part's id", QStringLiteral("“理想电流表1”"), kind::AmmeterSingle,
         QStringLiteral("电流表1"), param::AmmeterResistance, typed(QStringLiteral("0")),
         otherPart(kind::AmmeterSingle, QStringLiteral("理想电流表1"))},
        {"a meter made real under another part's id", QStringLiteral("“电流表1”"), kind::AmmeterSingle,
         QStringLiteral("理想电流表1"), param::AmmeterResistance, typed(QStringLiteral("0.05")),
         otherPart(kind::AmmeterSingle, QStringLiteral("电流表1"))},
        {"a meter turned dual-range under another part's id", QStringLiteral("“理想电流表1”"), kind::AmmeterSingle,
         QStringLiteral("电流表1"), param::Category, item(0),
         otherPart(kind::AmmeterDual, QStringLiteral("理想电流表1"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExperimentDocument& d = doc();
        d.componentList.clear();
        d.wireList.clear();
        d.annotationList.clear();
        d.hasTemperatureLamp = 0;
        const int n = select(addPart(row.kindText));
        part(n).id = row.id;
        row.fill(d);
        ExperimentDocument reread;
        // The starting experiment must read back, so the refusal is caused by the edit, not by a
        // file already past its limits.
        ASSERT_TRUE(parseDocument(experimentDocumentText(d), reread));
        const QString before = experimentDocumentText(d);
        const int snapshotsBefore = snapshots();
        state().parameterKind = row.parameter;
        // A category edit keeps the old kind as its old text, and the other edits keep the label.
        state().parameterOldText = row.parameter == param::Category ? part(n).kind : part(n).label;
        messages.clear();
        // A refusal leaves the dialog open, so edit returns true.
        EXPECT_TRUE(edit(row.drive));  // kept open for another try
        EXPECT_EQ(messages.size(), 1);
        // Without a message the checks below would read an empty list, so the row stops here.
        if (messages.isEmpty())
            continue;
        EXPECT_TRUE(messages.first().startsWith(QStringLiteral("提示：|"))) << messages.first().toStdString();
        EXPECT_TRUE(messages.first().contains(row.named)) << messages.first().toStdString();
        // The whole experiment text must be unchanged, including the part, its wires and its
        // notes.
        EXPECT_EQ(experimentDocumentText(d), before);
        EXPECT_EQ(snapshots(), snapshotsBefore);
    }

    // A name no longer than before is taken at the limit.
    ExperimentDocument& d = doc();
    d.componentList.clear();
    d.annotationList.clear();
    const int n = select(addPart(kind::Lamp));
    fillText(d);
    state().parameterKind = param::PartName;
    state().parameterOldText = part(n).label;
    // Z9 is no longer than the lamp's default label, so it fits in the full text and is taken.
    EXPECT_FALSE(edit([](ParameterDialog& dialog) { type(dialog, QStringLiteral("Z9")); }));
    EXPECT_EQ(part(n).label, QStringLiteral("Z9"));
}

}  // namespace
}  // namespace qm::test
