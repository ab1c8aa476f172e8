// Two three-terminal parts wired to each other, laid out in one row or in two rows. Boxes are
// drawn at the part's own size in units of 96 x 56 px from (30, 30), so every offset of a quarter
// unit or an eighth of a unit lands on a whole pixel (a sixteenth is cut down).
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include "drawer_rig.h"
#include "support/qstring_printer.h"

namespace qm {
namespace {

constexpr int kUnitWidth = 96;
constexpr int kUnitHeight = 56;

// A member that takes room but draws nothing: a code no template knows.
const QString kBlank = QStringLiteral("?");

struct OwnLinesCase {
    const char* name;
    char16_t code;
    int members;
    double width, height;  // the part's own size for members of one unit each
    QStringList lines;     // the template's own lines and dots, in drawing order, for "∧"
};

// Members of one grid unit that draw nothing, so the canvas holds only the template's lines.
DrawerRig blankRig(const OwnLinesCase& c)
{
    DrawerRig rig;
    QStringList members;
    for (int i = 1; i <= c.members; ++i) {
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(i), kBlank, {}, 1, 1);
        members << QStringLiteral("拟组件%1").arg(i) + (i == 1 || i == c.members ? "◎" : "∧");
    }
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(c.code), members, c.width, c.height,
                                      {QStringLiteral("左"), QStringLiteral("右")});
    return rig;
}

void drawWhole(DrawerRig& rig, const QString& mark, double width, double height)
{
    rig.draw(QStringLiteral("拟组件9") + mark, 30, 30, width * kUnitWidth, height * kUnitHeight);
}

class PairOwnLines : public testing::TestWithParam<OwnLinesCase> {};

TEST_P(PairOwnLines, ForwardLayout)
{
    const OwnLinesCase& c = GetParam();
    DrawerRig rig = blankRig(c);
    drawWhole(rig, "∧", c.width, c.height);
    EXPECT_EQ(rig.calls({"line", "dot"}), c.lines);
}

// Entered by "∨" the drawing is the mirror image about the box's vertical centre line.
TEST_P(PairOwnLines, MirroredLayout)
{
    const OwnLinesCase& c = GetParam();
    DrawerRig rig = blankRig(c);
    drawWhole(rig, "∨", c.width, c.height);
    const int mirrorSum = 2 * 30 + int(c.width * kUnitWidth);
    QStringList expected;
    for (const QString& call : c.lines) {
        QStringList f = call.split(' ');
        f[1] = QString::number(mirrorSum - f.at(1).toInt());
        if (f.at(0) == "line")
            f[3] = QString::number(mirrorSum - f.at(3).toInt());
        expected << f.join(' ');
    }
    // The end leads keep their order (entry first), so compare as sets.
    QStringList drawn = rig.calls({"line", "dot"});
    drawn.sort();
    expected.sort();
    EXPECT_EQ(drawn, expected);
}

// Any other mark: the end leads alone, and nothing at all for the two codes without them.
TEST_P(PairOwnLines, UnknownMarkDrawsOnlyTheEndLeads)
{
    const OwnLinesCase& c = GetParam();
    DrawerRig rig = blankRig(c);
    drawWhole(rig, "◎", c.width, c.height);
    const bool endLeads = c.code != u'\u03b8' && c.code != u'\u03bc';
    EXPECT_EQ(rig.calls({"line", "dot"}), endLeads ? c.lines.mid(0, 2) : QStringList());
}

const OwnLinesCase kOwnLines[] = {
    {"theta", u'\u03b8', 2, 2, 1.125, {"line 78 33 174 33"}},
    {"mu", u'\u03bc', 3, 3, 1.125, {"line 78 33 270 33"}},
    {"eta",
     u'\u03b7',
     2,
     3,
     1.25,
     {"line 30 65 54 65", "line 318 65 294 65", "line 54 65 54 37", "line 294 65 294 37", "line 54 37 126 37",
      "line 294 37 222 37", "line 78 65 78 96", "line 270 65 270 96", "line 78 96 270 96"}},
    {"lambda",
     u'\u03bb',
     3,
     4,
     2.125,
     {"line 30 89 54 89", "line 414 89 390 89", "line 54 89 54 37", "line 390 89 390 37", "line 54 37 126 37",
      "line 174 65 270 65", "line 390 37 318 37", "line 78 65 78 121", "line 366 65 366 121", "line 78 121 174 121",
      "line 366 121 270 121"}},
    {"rho",
     u'\u03c1',
     4,
     4,
     2.125,
     {"line 30 89 54 89", "line 414 89 390 89", "line 54 89 54 37", "line 390 89 390 37", "line 54 37 126 37",
      "line 390 37 318 37", "line 366 65 366 65", "line 78 65 78 121", "line 366 65 366 121"}},
    {"nu",
     u'\u03bd',
     3,
     3.5,
     2,
     {"line 30 86 54 86", "line 366 86 342 86", "line 54 86 54 114", "line 342 86 342 114", "line 102 58 102 86",
      "line 102 58 150 58", "line 294 58 294 86", "line 294 58 246 58", "line 150 114 246 114"}},
    {"sigma",
     u'\u03c3',
     4,
     3.5,
     2,
     {"line 30 86 54 86", "line 366 86 342 86", "line 54 86 54 114", "line 342 86 342 114", "line 102 58 102 86",
      "line 102 58 150 58", "line 294 58 294 86", "line 294 58 246 58"}},
    {"iota",
     u'\u03b9',
     2,
     2.5,
     2,
     {"line 30 86 54 86", "line 270 86 246 86", "line 54 86 54 58", "line 246 86 246 114", "line 102 86 102 114",
      "line 102 114 150 114", "line 150 58 198 58", "line 198 58 198 86"}},
    {"xi",
     u'\u03be',
     3,
     3.5,
     2,
     {"line 30 86 54 86", "line 366 86 342 86", "line 54 86 54 58", "line 342 86 342 114", "line 102 86 102 114",
      "line 102 114 246 114", "line 246 58 294 58", "line 294 58 294 86"}},
    {"tau",
     u'\u03c4',
     4,
     3.5,
     2,
     {"line 30 86 54 86", "line 366 86 342 86", "line 54 86 54 58", "line 342 86 342 114", "line 102 86 102 114",
      "line 102 114 150 114", "line 246 58 294 58", "line 294 58 294 86"}},
    {"kappa",
     u'\u03ba',
     2,
     2.75,
     2.125,
     {"line 30 89 54 89", "line 294 89 270 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121",
      "line 78 121 174 121", "line 174 65 222 65", "line 222 65 222 93", "line 270 121 270 89"}},
    {"pi",
     u'\u03c0',
     3,
     3.75,
     2.125,
     {"line 30 89 54 89", "line 390 89 366 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121",
      "line 78 121 270 121", "line 270 65 318 65", "line 318 65 318 93", "line 366 121 366 89"}},
    {"omicron",
     u'\u03bf',
     3,
     3.75,
     2.125,
     {"line 30 89 54 89", "line 390 89 366 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121",
      "line 78 121 174 121", "line 174 65 318 65", "line 318 65 318 93", "line 366 121 366 89"}},
    {"upsilon",
     u'\u03c5',
     4,
     3.75,
     2.125,
     {"line 30 89 54 89", "line 390 89 366 89", "line 54 89 54 37", "line 54 37 126 37", "line 78 65 78 121",
      "line 270 65 318 65", "line 318 65 318 93", "line 366 121 366 89"}},
    {"io",
     u'\u0451',
     3,
     3.5,
     3,
     {"line 30 114 54 114", "line 366 114 342 114", "line 54 58 54 170", "line 342 58 342 170", "line 150 58 342 58",
      "line 102 86 102 114", "line 102 114 150 114", "line 294 114 246 114", "line 294 142 294 114",
      "line 54 170 246 170", "dot 54 114", "dot 342 114"}},
};

INSTANTIATE_TEST_SUITE_P(Codes, PairOwnLines, testing::ValuesIn(kOwnLines),
                         [](const testing::TestParamInfo<OwnLinesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
