// The terminal table: kinds, states, polarities and the open and closed bounds of the hot boxes.
#include <gtest/gtest.h>

#include "canvas/terminals.h"
#include "model/records.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

struct TerminalCase {
    const char* kind;
    int state;
    int state2;
    int dx, dy;  // press, offset from the part's (x, y)
    const char* mark;  // nullptr: no terminal
    int anchorX, anchorY;
    int rangeCode;  // -1: left as it was
};

// The part stands at (1000, 500) so that negative offsets stay positive canvas points.
constexpr int kX = 1000, kY = 500;

// clang-format off
const TerminalCase kCases[] = {
    // High-energy source: the box edge x + 1 belongs to it; polarity swaps the marks.
    {"电源", 0, 0, 1, 5, "∧", 21, 5, -1},
    {"电源", 0, 0, 0, 5, nullptr, 0, 0, -1},
    {"电源", 0, 0, 74, 25, "∨", 54, 5, -1},
    {"电源", 0, 0, 74, 26, nullptr, 0, 0, -1},
    {"电源", 0, 1, 21, -15, "∨", 21, 5, -1},
    // Dry cells: the right terminal moves 72 px per cell.
    {"电源", 2, 1, 0, 17, "∨", 0, 17, -1},
    {"电源", 2, 1, 144, 17, "∧", 144, 17, -1},
    {"电源", 4, 0, 308, 37, "∨", 288, 17, -1},
    // One storage cell, polarity 1: the ∨ box is only 20 px high.
    {"电源", 5, 1, 116, 70, nullptr, 0, 0, -1},
    {"电源", 5, 1, 116, 60, "∨", 116, 63, -1},
    {"电源", 5, 0, 18, 28, "∨", 38, 48, -1},
    // Two storage cells: a diagonal splits the terminals, its strict side to the upper right one.
    {"电源", 6, 0, 116, 36, "∧", 116, 60, -1},   // dy = dx - 80: on the line, ∧
    {"电源", 6, 0, 117, 36, "∨", 138, 47, -1},   // just below the line
    {"电源", 6, 0, 159, 79, "∧", 116, 60, -1},   // right of ∨'s bound, on ∧'s side
    {"电源", 6, 0, 159, 78, nullptr, 0, 0, -1},  // right of ∨'s bound, below the line
    {"电源", 6, 1, 120, 43, "∨", 116, 64, -1},   // dy = dx - 77
    {"电源", 6, 1, 121, 43, "∧", 137, 49, -1},
    {"电源", 7, 1, 65, 3, "∧", 85, 23, -1},
    {"电源", 8, 0, 100, 50, nullptr, 0, 0, -1},  // no such source type
    // Diode by direction; another direction has no terminal.
    {"二极管", 0, 0, 50, 150, "∧", 42, 158, -1},
    {"二极管", 0, 0, 51, 150, "∨", 58, 143, -1},
    {"二极管", 0, 1, 51, 150, "∨", 43, 143, -1},
    {"二极管", 0, 1, 52, 150, "∧", 60, 158, -1},
    {"二极管", 0, 2, 40, 150, nullptr, 0, 0, -1},
    {"开关", 1, 0, 149, 82, "∨", 129, 62, -1},
    // Double-throw: the common middle terminal is 左∨.
    {"双掷", 0, 0, 94, 87, "左∨", 94, 67, -1},
    {"双掷", 0, 0, 162, 42, "右∨", 182, 62, -1},
    // Lamps: the ∧ box is 30 px high.
    {"电灯", 0, 0, 22, 106, "∧", 22, 96, -1},
    {"电灯", 0, 0, 22, 107, nullptr, 0, 0, -1},
    {"温变电灯", 0, 0, 128, 116, "∨", 128, 96, -1},
    {"电铃", 0, 0, 76, 126, "∨", 89, 105, -1},
    {"电阻", 0, 0, 6, 2, "∧", 26, 22, -1},
    {"电阻箱", 0, 0, 174, 68, "∨", 154, 48, -1},
    // Rheostat: 右∨'s lower y bound is open.
    {"变阻器", 50, 0, 150, 36, nullptr, 0, 0, -1},
    {"变阻器", 50, 0, 150, 37, "右∨", 160, 56, -1},
    {"变阻器", 50, 0, 50, 36, "左∧", 48, 56, -1},
    {"变阻器", 50, 0, -11, -8, "左∨", 9, 12, -1},
    {"变阻器", 50, 0, 180, 20, "右∧", 200, 12, -1},
    {"电动机", 0, 0, 8, 69, "∨", 28, 89, -1},
    // Meters: the dual-range meter's right ∧ box starts above x + 101, the single-range's at it.
    {"流表双", 0, 1, 101, 139, nullptr, 0, 0, -1},
    {"流表双", 0, 1, 102, 139, "∧", 121, 139, 2},
    {"压表双", 0, 1, 54, 119, "∧", 74, 139, 1},
    {"压表双", 0, 1, 49, 159, "∨", 29, 139, 0},
    {"流表单", 0, 1, 101, 139, "∧", 121, 139, -1},
    {"压表单", 0, 1, 9, 119, "∨", 29, 139, -1},
    {"流计单", 0, 1, 141, 159, "∧", 121, 139, -1},
    {"接线柱", 0, 0, 69, 43, "∧", 49, 23, -1},
    // Test bench: the boxes move with the clips; where they overlap clip 1 wins.
    {"电阻测试", 106, 400, 103, -3, "∧", 123, 17, -1},
    {"电阻测试", 106, 400, 446, 37, "∨", 426, 17, -1},
    {"电阻测试", 106, 110, 130, 17, "∧", 123, 17, -1},
    // Flask: the boxes share x + 60; the earlier row wins.
    {"电热烧瓶", 0, 0, 60, 225, "∧", 40, 225, -1},
    {"电热烧瓶", 0, 0, 61, 225, "∨", 80, 225, -1},
    // The multimeter has no terminal boxes; an unknown kind has none.
    {"多用表", 1, 0, 70, 126, nullptr, 0, 0, -1},
    {"其他", 0, 0, 10, 10, nullptr, 0, 0, -1},
};
// clang-format on

TEST(Terminals, TableOverKindsStatesPolaritiesAndBounds)
{
    for (const TerminalCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.kind << " state " << c.state << "/" << c.state2 << " at +" << c.dx << ",+"
                                        << c.dy);
        Component part;
        part.id = QString::fromUtf8(c.kind) + QStringLiteral("1");
        part.kind = QString::fromUtf8(c.kind);
        part.state = c.state;
        part.state2 = c.state2;
        part.x = kX;
        part.y = kY;
        QList<Component> list{Component{}, part};
        QString terminal = QStringLiteral("untouched");
        int ax = -7, ay = -7, code = -1;
        const int hit = terminalAt(list, 2, kX + c.dx, kY + c.dy, terminal, ax, ay, code);
        if (!c.mark) {
            EXPECT_EQ(hit, 0);
            EXPECT_EQ(terminal, QStringLiteral("untouched"));
            EXPECT_EQ(ax, -7);
            continue;
        }
        EXPECT_EQ(hit, 1);
        EXPECT_EQ(terminal, part.id + QString::fromUtf8(c.mark));
        EXPECT_EQ(QPoint(ax, ay), QPoint(kX + c.anchorX, kY + c.anchorY));
        EXPECT_EQ(code, c.rangeCode);
    }
}

TEST(Terminals, OutOfRangeIndexGivesNoTerminal)
{
    QList<Component> list(1);
    QString t;
    int ax = 0, ay = 0, code = 0;
    EXPECT_EQ(terminalAt(list, 0, 0, 0, t, ax, ay, code), 0);
    EXPECT_EQ(terminalAt(list, 2, 0, 0, t, ax, ay, code), 0);
    EXPECT_EQ(probeAt(list, 3, 0, 0), 0);
}

TEST(Terminals, OwnerNameDropsTheMarkAndEverySideWord)
{
    const std::pair<const char*, const char*> cases[] = {
        {"变阻器1左∧", "变阻器1"},
        {"电灯1∨", "电灯1"},
        {"双掷开关1右∨", "双掷开关1"},
        {"电源1∧", "电源1"},
        {"多用表1∨", "多用表1"},
        {"", ""},
        // A malformed text ending in ASCII loses two bytes' worth of characters.
        {"R12", "R"},
    };
    for (auto [terminal, owner] : cases)
        EXPECT_EQ(terminalOwnerName(QString::fromUtf8(terminal)), QString::fromUtf8(owner)) << terminal;
}

TEST(Terminals, ProbeShaftsBeginTwelvePixelsFromTheirTips)
{
    Component m;
    m.kind = kind::Multimeter;
    m.probe1X = 100, m.probe1Y = 400, m.probe2X = 300, m.probe2Y = 400;
    EXPECT_EQ(probeAt(m, 100, 400), 0);  // the tip itself
    EXPECT_EQ(probeAt(m, 112, 388), 1);  // 12 px up the shaft
    EXPECT_EQ(probeAt(m, 180, 320), 1);  // its far end
    EXPECT_EQ(probeAt(m, 181, 319), 0);
    EXPECT_EQ(probeAt(m, 111, 389), 0);
    EXPECT_EQ(probeAt(m, 287, 387), 2);  // probe ∨ goes up and to the left
    EXPECT_EQ(probeAt(m, 288, 388), 0);
    EXPECT_EQ(probeAt(m, 220, 320), 2);
    // The integer form of the band: 24 <= dx - dy <= 160 and -8 <= dx + dy <= 6.
    for (int dx = -10; dx <= 100; ++dx)
        for (int dy = -100; dy <= 10; ++dy) {
            const bool band = dx - dy >= 24 && dx - dy <= 160 && dx + dy >= -8 && dx + dy <= 6;
            ASSERT_EQ(probeAt(m, 100 + dx, 400 + dy) == 1, band) << dx << "," << dy;
        }
}

}  // namespace
}  // namespace qm
