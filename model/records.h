// Plain records of an experiment and of a hand drawing, shared by every layer.
#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariant>

namespace qm {

// The font of a note, members in the order the document text stores them.
struct NoteFont {
    int angle = 0;
    int bold = 0;
    int italic = 0;
    int strikeOut = 0;
    int underline = 0;
    int size = 9;
    QString faceName = QStringLiteral("宋体");

    friend bool operator==(const NoteFont&, const NoteFont&) = default;
};

// A placed part, on the experiment canvas and on the board alike. The meaning of the
// states and reals depends on the kind.
struct Component {
    QString id;  // kind's part name + serial, "电灯1"; ideal meters start with "理想"
    QString label;  // shown name, "L1"; empty for the multimeter and terminal posts
    int labelIsAscii = 1;  // 1 when every byte of the label is below 0x80
    QString kind;  // one of the 20 kind texts
    int state = 0;
    int state2 = 0;
    int x = 0;  // experiment: top-left of the picture; board: grid column
    int y = 0;  // experiment: top-left of the picture; board: grid row
    double value = 0.0;
    double resistance = 0.0;
    double currentRange = 0.0;
    double voltageRating = 0.0;
    double extra = 0.0;
    int valueHidden = 0;
    int picture = 0;  // board: the shape code 1-64
    int probe1X = 0;  // multimeter probe tips (∧ then ∨), canvas pixels
    int probe1Y = 0;
    int probe2X = 0;
    int probe2Y = 0;
    // The solver's results.
    double current = 0.0;  // signed, from the "∧" terminal to the "∨" terminal
    double voltage = 0.0;
    double probeResistance = 0.0;  // the multimeter's reading on an ohm range
    int inCircuit = 0;
    double needleAngle = 0.0;  // meters and the multimeter: radians (solver/meter_dial.h)
    int ringing = 0;  // bell: 1 while it rings
    int motorSpeed = 0;  // motor: 0 still, 1-3 slow to fast; negative while turning anticlockwise
    int diodeLit = 0;  // diode: 1 while it conducts and lights

    friend bool operator==(const Component&, const Component&) = default;
};

struct Wire {
    int number = 0;  // unique on the board, 0 on the experiment canvas
    QList<QPoint> points;  // canvas pixels (experiment) or grid nodes (board)
    int colour = 0;  // 0xBBGGRR
    QString startTerminal;  // "" for a free end
    QString endTerminal;

    friend bool operator==(const Wire&, const Wire&) = default;
};

struct Annotation {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int charWidth = 0;
    int lineHeight = 0;
    NoteFont font;
    int colour = 0;
    QString text;  // lines separated by CR LF

    friend bool operator==(const Annotation&, const Annotation&) = default;
};

struct Arrow {
    int style = 0;
    int colour = 0;
    int headLength = 15;
    int shaftWidth = 3;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;

    friend bool operator==(const Arrow&, const Arrow&) = default;
};

// A junction of the board: a grid point where wire ends and terminals meet.
struct JunctionNode {
    QPoint point;
    int dot = 0;  // 1 when the three lists together hold at least three entries
    QList<int> startingWires;
    QList<int> endingWires;
    QStringList terminals;

    // Not defaulted: Qt's == on an empty QList<int> can hand memcmp a null pointer.
    friend bool operator==(const JunctionNode& a, const JunctionNode& b)
    {
        const auto same = [](const QList<int>& x, const QList<int>& y) {
            return x.size() == y.size() && (x.isEmpty() || x == y);
        };
        return a.point == b.point && a.dot == b.dot && same(a.startingWires, b.startingWires) &&
               same(a.endingWires, b.endingWires) && a.terminals == b.terminals;
    }
};

// An undo entry: the document text under "操作文本" plus the editor's state values.
using Snapshot = QMap<QString, QVariant>;

// One electrical node: the terminal texts that wires and zero-resistance links join.
struct NodeGroup {
    QStringList terminals;

    friend bool operator==(const NodeGroup&, const NodeGroup&) = default;
};

// A folded sub-circuit.
struct VirtualPart {
    QString name;  // "拟组件" + 1-based place in the table
    QString kindCode;  // one code point
    QStringList members;  // terminal texts in the order the kind code fixes
    QStringList sides;  // "左"/"右" per folded three-terminal part
    double resistance = 0.0;  // solver
    double width = 0.0;  // diagram, grid units
    double height = 0.0;

    friend bool operator==(const VirtualPart&, const VirtualPart&) = default;
};

// The solved state of one real part.
struct CircuitResult {
    QString name;
    double potentialPositive = 0.0;  // of the "∧" terminal
    double potentialNegative = 0.0;  // of the "∨" terminal
    double current = 0.0;
    int circuit = 0;  // which circuit produced it

    friend bool operator==(const CircuitResult&, const CircuitResult&) = default;
};

// A part hanging by one terminal, taken out in layout mode.
struct FreeBranch {
    QString terminal;
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(const FreeBranch&, const FreeBranch&) = default;
};

// How a three-terminal part is wired in the diagram.
struct ThreeTerminalUse {
    QString name;
    int mode = 0;  // 0-6
    int variantA = 0;
    int variantB = 0;

    friend bool operator==(const ThreeTerminalUse&, const ThreeTerminalUse&) = default;
};

// The 20 kind texts.
namespace kind {
inline const QString PowerSource = QStringLiteral("电源");
inline const QString Switch = QStringLiteral("开关");
inline const QString DoubleThrow = QStringLiteral("双掷");
inline const QString Lamp = QStringLiteral("电灯");
inline const QString TemperatureLamp = QStringLiteral("温变电灯");
inline const QString Bell = QStringLiteral("电铃");
inline const QString Resistor = QStringLiteral("电阻");
inline const QString Rheostat = QStringLiteral("变阻器");
inline const QString ResistanceBox = QStringLiteral("电阻箱");
inline const QString Motor = QStringLiteral("电动机");
inline const QString Diode = QStringLiteral("二极管");
inline const QString TerminalPost = QStringLiteral("接线柱");
inline const QString AmmeterSingle = QStringLiteral("流表单");
inline const QString AmmeterDual = QStringLiteral("流表双");
inline const QString VoltmeterSingle = QStringLiteral("压表单");
inline const QString VoltmeterDual = QStringLiteral("压表双");
inline const QString Galvanometer = QStringLiteral("流计单");
inline const QString Multimeter = QStringLiteral("多用表");
inline const QString TestBench = QStringLiteral("电阻测试");
inline const QString Flask = QStringLiteral("电热烧瓶");
}  // namespace kind

// Terminal marks.
namespace mark {
inline const QString Positive = QStringLiteral("∧");
inline const QString Negative = QStringLiteral("∨");
}  // namespace mark

// Stands for an unbounded current or an infinite resistance.
inline constexpr double kUnboundedReading = 91929394959.0;

}  // namespace qm

// Every member moves by its bytes: the fold tables grow by one reallocation instead of a member-by-member move.
Q_DECLARE_TYPEINFO(qm::NodeGroup, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(qm::VirtualPart, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(qm::FreeBranch, Q_RELOCATABLE_TYPE);
