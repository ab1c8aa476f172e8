// Showing a part in the settings panel: captions, values, open boxes, help and state picture
// per kind, written alike into the small and the large set.
#include <QTest>
#include <functional>

#include "board/board_window.h"
#include "panel_fixture.h"
#include "platform/back_image_widget.h"

namespace qm::test {
namespace {

// One row of the table that ShowsEachKindAlikeInBothSets walks. The part is added by kind, changed
// by `edit` if that is set, and wired if asked. It is then shown on target 1, and every other
// field is an expected result for the panel.
struct ShowCase {
    const char* what;
    const char* kind;
    std::function<void(Component&)> edit;  // changes to the kind's defaults
    // When true, a wire goes to the part's positive terminal before it is shown (see the loop);
    // several rows show that this alone changes the enabled boxes, for example "1111100" against
    // "1011000" for the same high-energy source.
    bool wired;
    // Copied into the document's flag before the part is added, so each row fixes it instead of
    // inheriting the previous row's value.
    int hasTemperatureLamp;
    std::array<const char*, 7> texts;  // name box first; the name is the part's label
    // One '0' or '1' per box, compared as a whole string; "1000000" means only the name box is
    // open.
    const char* enabled;  // name, category, V, R, C, U, I
    // Five value-row captions compared against the panel's; an empty initialiser leaves all five
    // null, so every row expects its default caption.
    std::array<const char*, 5> captions;  // nullptr: the default caption
    // Expected state of the view's red-resistance flag.
    bool red;
    bool hidden;  // the question mark shows
    // Only a prefix of the help is checked, so long help texts need not be spelt out in full.
    const char* helpStart;
};

// Rows are matched to this marker by pointer (`c.texts[b] == L`), not by text, so only entries
// that use `L` itself are replaced by the part's own label.
const char* const L = "<label>";

// clang-format off
const ShowCase kCases[] = {
    {"high-energy source", "电源", [](Component& c) { c.state = 0; c.value = 6; c.resistance = 0.5; }, false, 0,
     {L, "高能电池", "6", "0.5", "┼", "", ""}, "1111100", {nullptr, nullptr, "左侧极性(L)：", nullptr, nullptr},
     true, false, "  高能电池电压和内阻可在设置面板中随意设置。"},
    {"high-energy source, hidden", "电源", [](Component& c) { c.state = 0; c.value = 6; c.resistance = 0.5; c.valueHidden = 1; },
     false, 0, {L, "高能电池", "未知", "未知", "┼", "", ""}, "1100100",
     {nullptr, nullptr, "左侧极性(L)：", nullptr, nullptr}, false, true, "  高能电池"},
    {"high-energy source, wired", "电源", [](Component& c) { c.state = 0; c.value = 6; }, true, 0,
     {L, "高能电池", "6", "0", "┼", "", ""}, "1011000", {nullptr, nullptr, "左侧极性(L)：", nullptr, nullptr},
     false, false, "  高能电池"},
    {"dry cells, reversed", "电源", [](Component& c) { c.state = 3; c.state2 = 1; }, false, 0,
     {L, "干电池", "3", "0", "─", "", ""}, "1111100", {"节数(\u039D)：", nullptr, "左侧极性(L)：", nullptr, nullptr},
     false, false, "  每节干电池电压为1.5伏"},
    {"dry cells, wired", "电源", [](Component& c) { c.state = 2; }, true, 0, {L, "干电池", "2", "0", "┼", "", ""},
     "1001000", {"节数(\u039D)：", nullptr, "左侧极性(L)：", nullptr, nullptr}, false, false, "  每节干电池"},
    {"storage cells, hidden", "电源", [](Component& c) { c.state = 6; c.resistance = 0.2; c.valueHidden = 1; }, false, 0,
     {L, "蓄电池", "2", "未知", "┼", "", ""}, "1110100", {"节数(\u039D)：", nullptr, "前方电极(F)：", nullptr, nullptr},
     false, true, "  每节蓄电池电压为2伏"},
    {"switch", "开关", nullptr, false, 0, {L, "开关", "", "0", "", "", ""}, "1000000", {}, false, false,
     "  用选择工具双击可改变开关的开合状态。\n (鼠标右击实验区可快速切换到选择工具)"},
    {"double throw, hiding not honoured", "双掷", [](Component& c) { c.valueHidden = 1; }, false, 0,
     {L, "双掷开关", "", "0", "", "", ""}, "1000000", {}, false, false, "  用选择工具双击双掷开关"},
    {"burnt lamp beside a temperature lamp", "电灯", [](Component& c) { c.state = 7; }, false, 1,
     {L, "常规电灯", "", "10", "断路", "6", ""}, "1001110", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, false,
     false, "  软件默认常规电灯"},
    {"shorted lamp", "电灯", [](Component& c) { c.state = -1; }, false, 0, {L, "常规电灯", "", "10", "短路", "6", ""},
     "1101110", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, false, false, "  软件默认常规电灯"},
    {"temperature lamp shows its cold resistance", "温变电灯", [](Component& c) { c.resistance = 30; c.extra = 12; },
     false, 1, {L, "变阻电灯", "", "12", "正常", "6", ""}, "1101110",
     {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, false, false, "  变阻电灯模拟"},
    {"temperature lamp, hidden", "温变电灯", [](Component& c) { c.valueHidden = 1; }, false, 1,
     {L, "变阻电灯", "", "未知", "未知", "未知", ""}, "1100000", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr},
     false, true, "  变阻电灯模拟"},
    {"bell", "电铃", nullptr, false, 0, {L, "内击式直流电铃", "", "10", "", "6", ""}, "1001010", {}, false, false,
     "  此电铃不分正负极"},
    {"broken resistor", "电阻", [](Component& c) { c.state = 1; }, false, 0, {L, "教学电阻", "", "10", "断路", "", ""},
     "1001100", {nullptr, nullptr, "元件状态(C)：", nullptr, nullptr}, false, false, "  教学电阻"},
    {"resistance box, hiding not honoured", "电阻箱", [](Component& c) { c.valueHidden = 1; c.resistance = 2345.6; },
     false, 0, {L, "电阻箱", "", "2345.6", "", "", ""}, "1001000", {}, false, false, "  电阻箱可调阻值范围"},
    {"rheostat", "变阻器", nullptr, false, 0, {L, "变阻器", "", "20", "50", "", ""}, "1001000", {}, false, false,
     "  当选择工具指针在动触头矩形范围内"},
    {"motor", "电动机", nullptr, false, 0, {L, "电动机", "", "", "", "6", "3"}, "1000011",
     {nullptr, nullptr, nullptr, nullptr, "额定功率(W)："}, false, false,
     "  电动机内电流方向决定转动方向，从红接线柱流向蓝接线柱顺时针转，从蓝接线柱流向红接线柱反时针转。\n\n"},
    {"ideal galvanometer", "流计单", [](Component& c) { c.resistance = 0; }, false, 0,
     {L, "灵敏电流计", "", "≈0", "", "", "0.003"}, "1001001", {}, false, false, "  量程值为电流计"},
    {"real ammeter, wired", "流表单", [](Component& c) { c.resistance = 0.1; }, true, 0,
     {L, "通用电流表", "", "0.1", "", "", "1"}, "1001001", {}, true, false, "  量程值为电流表的额定电流值，通用"},
    {"ammeter, hidden", "流表单", [](Component& c) { c.resistance = 0.1; c.valueHidden = 1; }, false, 0,
     {L, "通用电流表", "", "未知", "", "", "未知"}, "1100000", {}, false, true, "  量程值为电流表"},
    {"dual ammeter on its 0.6 A post", "流表双", [](Component& c) { c.state = 1; c.currentRange = 0.6; }, false, 0,
     {L, "双量程电流表", "", "≈0", "", "", "0.6"}, "1101000", {}, false, false,
     "  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。"},
    {"dual ammeter, no post in use", "流表双", [](Component& c) { c.state = 0; }, false, 0,
     {L, "双量程电流表", "", "≈0", "", "", "3"}, "1101000", {}, false, false,
     "  量程值为电流表的额定电流值，最大额定电流为3A"},
    {"ideal voltmeter", "压表单", [](Component& c) { c.resistance = 0; }, false, 0,
     {L, "通用电压表", "", "∞", "", "10", ""}, "1101010", {}, false, false, "  量程值为电压表的额定电压值，通用"},
    {"10 MΩ dual voltmeter on 3 V", "压表双", [](Component& c) { c.resistance = 1e7; c.state = 1; c.voltageRating = 3; },
     true, 0, {L, "双量程电压表", "", "10000000", "", "3", ""}, "1001000", {}, true, false,
     "  量程值为电压表的额定电压值，当前额定电压为3V"},
    {"dual voltmeter, hidden", "压表双", [](Component& c) { c.resistance = 1e7; c.valueHidden = 1; c.state = 2; }, false, 0,
     {L, "双量程电压表", "", "未知", "", "15", ""}, "1100000", {}, false, true,
     "  量程值为电压表的额定电压值，当前额定电压为15V"},
    {"multimeter", "多用表", nullptr, false, 0, {L, "多用表", "", "", "", "", ""}, "1000000", {}, false, false,
     "  电流档内阻约等于0"},
    {"yellow diode, reversed and wired", "二极管", [](Component& c) { c.value = 1; c.state2 = 1; }, true, 0,
     {L, "发光二极管", "黄色", "", "─", "", ""}, "1010000", {"颜色(C)：", nullptr, "左侧极性(L)：", nullptr, nullptr},
     false, false, "  软件只模拟发光二极管"},
    {"terminal post", "接线柱", nullptr, false, 0, {L, "接线柱", "", "", "", "", ""}, "1000000", {}, false, false,
     "  接线柱用于连接导线"},
    {"test bench of iron wire", "电阻测试", [](Component& c) { c.value = 3; c.resistance = 1.23456789; c.valueHidden = 0; }, false, 0,
     {L, "电阻测试台", "铁丝", "1.234568", "", "50", "0.5"}, "1010011",
     {"金属丝：", nullptr, nullptr, "长度（cm)：", "直径（mm)："}, false, false, "  电阻测试台用于研究"},
    {"test bench, hidden", "电阻测试", [](Component& c) { c.value = 5; c.valueHidden = 1; }, false, 0,
     {L, "电阻测试台", "铜丝", "未知", "", "50", "0.5"}, "1010011",
     {"金属丝：", nullptr, nullptr, "长度（cm)：", "直径（mm)："}, false, true, "  电阻测试台"},
    {"flask, rounded", "电热烧瓶", [](Component& c) { c.resistance = 5.0000004; c.valueHidden = 1; }, false, 0,
     {L, "电热烧瓶", "", "5", "", "", ""}, "1001000", {}, false, false, "  电热烧瓶用于探究焦耳定律。"},
};
// clang-format on

TEST_F(PanelTest, ShowsEachKindAlikeInBothSets)
{
    // Each row starts from empty part and wire lists, so nothing added for an earlier row is still
    // in the document.
    for (const ShowCase& c : kCases) {
        SCOPED_TRACE(c.what);
        doc().componentList.clear();
        doc().wireList.clear();
        doc().hasTemperatureLamp = c.hasTemperatureLamp;
        const int n = addPart(QString::fromUtf8(c.kind));
        // A reference into the stored list, so `edit` changes the very part the panel reads
        // afterwards.
        Component& part = doc().componentList.at1(n);
        // Rows with no `edit` are checked against the kind's defaults as `addPart` leaves them.
        if (c.edit)
            c.edit(part);
        if (c.wired)
            wireTerminal(part.id + mark::Positive);
        // Cleared first, so the check after showing proves that `showComponentSettings` itself
        // selects the part.
        doc().selectedComponent = 0;

        // Target 1 is the experiment; target 2 sends the part to the board window (see
        // BoardPartsGoToTheBoardsPartBox), and 3 is ignored.
        panel().showComponentSettings(1, n);
        EXPECT_EQ(doc().selectedComponent, n);
        const PanelView v = shown();
        for (int b = 0; b < kPanelBoxCount; ++b) {
            // A failure message names the box by its stem, not by its number.
            const QString expected = c.texts[b] == L ? part.label : QString::fromUtf8(c.texts[b]);
            EXPECT_EQ(v.texts[b], expected) << panelBoxStems()[b].toStdString();
        }
        EXPECT_EQ(v.enabled, QString::fromLatin1(c.enabled));
        for (int r = 0; r < 5; ++r) {
            // A null caption falls back to the default caption of the same row.
            const QString expected = c.captions[r] ? QString::fromUtf8(c.captions[r]) : defaultValueCaptions()[r];
            EXPECT_EQ(v.captions[r], expected) << r;
        }
        EXPECT_EQ(v.resistanceRed, c.red);
        // Step labels show for the rheostat kind only, so every other row expects them hidden.
        EXPECT_EQ(v.stepsVisible, QString::fromUtf8(c.kind) == kind::Rheostat);
        // Hidden rows expect the question mark; all others expect the check mark.
        EXPECT_TRUE(c.hidden ? showsQuestionMark(v) : showsCheckMark(v));
        // The full help is printed on failure, since only the start is compared.
        EXPECT_TRUE(v.help.startsWith(QString::fromUtf8(c.helpStart))) << v.help.toStdString();
    }
}

// A 10 MΩ single voltmeter is a real meter whose resistance is drawn red; at 0 it is ideal, reads
// "∞" and has no red.
TEST_F(PanelTest, ResistanceOfARealMeterIsDrawnRed)
{
    const int n = addPart(kind::VoltmeterSingle);
    // Counts strongly red pixels in the small resistance box: red above 180, green and blue both
    // below 90.
    auto redPixels = [this] {
        const QImage image = control(QStringLiteral("电阻值编辑框小"))->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                count += p.red() > 180 && p.green() < 90 && p.blue() < 90;
            }
        return count;
    };
    doc().componentList.at1(n).resistance = 1e7;
    panel().showComponentSettings(1, n);
    // More than five red pixels are required, not just one.
    EXPECT_GT(redPixels(), 5);
    doc().componentList.at1(n).resistance = 0;
    panel().showComponentSettings(1, n);
    EXPECT_EQ(controlText(control(QStringLiteral("电阻值编辑框小"))), QStringLiteral("∞"));
    EXPECT_EQ(redPixels(), 0);
}

// Showing a diode whose value (7) has no colour must leave the voltage box still holding the "6"
// left by the source, while the first caption still switches to the diode's colour caption.
TEST_F(PanelTest, UnknownColourOrMetalLeavesTheVoltageBoxAsItWas)
{
    const int source = addPart(kind::PowerSource);
    doc().componentList.at1(source).state = 0;
    doc().componentList.at1(source).value = 6;
    const int diode = addPart(kind::Diode);
    doc().componentList.at1(diode).value = 7;
    // The order matters: the source is shown first so that the voltage box already holds "6".
    panel().showComponentSettings(1, source);
    panel().showComponentSettings(1, diode);
    const PanelView v = shown();
    EXPECT_EQ(v.texts[int(PanelBox::Voltage)], QStringLiteral("6"));
    EXPECT_EQ(v.captions[0], QStringLiteral("颜色(C)："));
}

// Going from the rheostat to the test bench must hide the step labels in both sets; "小加标签" and
// "大减标签" are checked as samples.
TEST_F(PanelTest, StepLabelsLeaveWithTheRheostat)
{
    const int rheostat = addPart(kind::Rheostat);
    const int bench = addPart(kind::TestBench);
    panel().showComponentSettings(1, rheostat);
    EXPECT_TRUE(shown().stepsVisible);
    panel().showComponentSettings(1, bench);
    const PanelView v = shown();
    EXPECT_FALSE(v.stepsVisible);
    EXPECT_TRUE(control(QStringLiteral("小加标签"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("大减标签"))->isHidden());
}

// Switching to the large set must show the same part without another call to
// `showComponentSettings`.
TEST_F(PanelTest, SwitchingTheSizeShowsThePartWithoutARefresh)
{
    resizeClient(900, 650);
    panel().showComponentSettings(1, addPart(kind::Rheostat));
    const PanelView small = view(QStringLiteral("小"));
    QWidget* smallSet = control(QStringLiteral("实物选择夹小"));
    QWidget* largeSet = control(QStringLiteral("实物选择夹大"));
    const int smallLeft = smallSet->x();
    const int canvasWidth = window().experimentCanvas()->width();
    ASSERT_FALSE(smallSet->isHidden());

    // Size 0 is the large set and 1 the small one (see `showPage`).
    window().setPanelSize(0);
    EXPECT_TRUE(smallSet->isHidden());
    EXPECT_FALSE(largeSet->isHidden());
    // The large set starts 65 px further left than the small one, and the canvas loses the same 65
    // px.
    EXPECT_EQ(largeSet->x(), smallLeft - 65);
    EXPECT_EQ(window().experimentCanvas()->width(), canvasWidth - 65);
    EXPECT_EQ(view(QStringLiteral("大")), small);
}

// The parts shown before clearing leave a red resistance, step labels and the diode's own
// captions; clearing must undo each of them.
TEST_F(PanelTest, ClearingTheExperimentEmptiesBothSets)
{
    const int meter = addPart(kind::VoltmeterSingle);
    doc().componentList.at1(meter).resistance = 1e7;
    panel().showComponentSettings(1, meter);
    panel().showComponentSettings(1, addPart(kind::Rheostat));
    panel().showComponentSettings(1, addPart(kind::Diode));  // captions of its own
    panel().showComponentSettings(1, meter);
    app->clearExperiment();
    const PanelView v = shown();
    // Every box is empty, and each of the `kPanelBoxCount` entries is compared.
    EXPECT_EQ(v.texts, QStringList(kPanelBoxCount, QString()));
    EXPECT_EQ(v.captions, QStringList(defaultValueCaptions().begin(), defaultValueCaptions().end()));
    EXPECT_TRUE(v.help.isEmpty());
    EXPECT_FALSE(v.resistanceRed);
    EXPECT_FALSE(v.stepsVisible);
    EXPECT_TRUE(v.statePicture.isNull());
}

// The darkest pixel a box draws: its text, or its frame where the text is lighter.
QRgb darkest(QWidget* box)
{
    // Scanned from white downwards; a pixel replaces the current darkest only when strictly darker
    // by `qGray`, so on ties the first one found in row order is kept.
    const QImage image = box->grab().toImage();
    QRgb dark = qRgb(255, 255, 255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(dark))
                dark = image.pixel(x, y);
    // An empty grab or an all-white box gives white.
    return dark;
}

// A closed resistance box greys its text as its closed neighbours do; an emptied panel drops the
// open and closed boxes of the last part and looks as it did at start-up.
TEST_F(PanelTest, ClosedBoxesLookClosedAndAnEmptiedPanelLooksAsAtStartUp)
{
    // Before any part is shown, all seven boxes are enabled, and this view is what a cleared panel
    // must match again.
    const PanelView atStart = shown();
    ASSERT_EQ(atStart.enabled, QStringLiteral("1111111"));

    // A switch opens only the name box, yet its closed resistance box still shows "0", so the
    // colour of that text is what gets compared.
    panel().showComponentSettings(1, addPart(kind::Switch));
    ASSERT_EQ(shown().enabled, QStringLiteral("1000000"));
    for (const QString& s : {QStringLiteral("小"), QStringLiteral("大")}) {
        QWidget* resistance = control(QStringLiteral("电阻值编辑框") + s);
        QWidget* category = control(QStringLiteral("类别编辑框") + s);
        ASSERT_EQ(controlText(resistance), QStringLiteral("0"));
        // The closed resistance text must be as grey as the closed category box and not pure
        // black.
        EXPECT_EQ(darkest(resistance), darkest(category)) << s.toStdString();
        EXPECT_NE(darkest(resistance), qRgb(0, 0, 0)) << s.toStdString();
    }

    app->clearExperiment();
    EXPECT_EQ(shown(), atStart);
    QWidget* resistance = control(QStringLiteral("电阻值编辑框小"));
    // After clearing, the small resistance box's text colour is black again.
    EXPECT_EQ(resistance->palette().color(QPalette::Text), QColor(Qt::black));
}

// `emptyPanel` on its own also hides the rheostat's step labels.
TEST_F(PanelTest, EmptiedPanelLosesTheRheostatsStepLabels)
{
    panel().showComponentSettings(1, addPart(kind::Rheostat));
    panel().emptyPanel();
    EXPECT_FALSE(shown().stepsVisible);
}

// The argument-free hook shows `doc().selectedComponent` and raises `shownParts` by exactly one.
TEST_F(PanelTest, ShellHookShowsTheSelectedPart)
{
    const int n = addPart(kind::Bell);
    doc().selectedComponent = n;
    const int counted = shownParts;
    app->showComponentSettings();
    EXPECT_EQ(shown().texts[int(PanelBox::Category)], QStringLiteral("内击式直流电铃"));
    EXPECT_EQ(shownParts, counted + 1);
}

// A part index one past the last, index 0 and target 3 are each ignored: the selection and the
// view stay as they were.
TEST_F(PanelTest, InvalidIndexOrTargetChangesNothing)
{
    const int n = addPart(kind::Lamp);
    panel().showComponentSettings(1, n);
    const PanelView before = shown();
    panel().showComponentSettings(1, n + 1);
    panel().showComponentSettings(1, 0);
    panel().showComponentSettings(3, n);
    EXPECT_EQ(doc().selectedComponent, n);
    EXPECT_EQ(shown(), before);
}

// The state picture: a double click hides or shows the values.
TEST_F(PanelTest, DoubleClickOnTheStatePictureHidesAndShowsValues)
{
    const int n = addPart(kind::Lamp);
    panel().showComponentSettings(1, n);
    auto* picture = control<QLabel>(QStringLiteral("实物问对框小"));
    // The first double click sets the flag to 1, puts the hidden-value text in the resistance box
    // and closes all boxes except name and category ("1100000").
    QTest::mouseDClick(picture, Qt::LeftButton);
    EXPECT_EQ(doc().componentList.at1(n).valueHidden, 1);
    PanelView v = shown();
    EXPECT_TRUE(showsQuestionMark(v));
    EXPECT_EQ(v.texts[int(PanelBox::Resistance)], kHiddenValueText);
    EXPECT_EQ(v.enabled, QStringLiteral("1100000"));

    // The second double click clears the flag and shows the lamp's default resistance of "10"
    // again.
    QTest::mouseDClick(picture, Qt::LeftButton);
    EXPECT_EQ(doc().componentList.at1(n).valueHidden, 0);
    v = shown();
    EXPECT_TRUE(showsCheckMark(v));
    EXPECT_EQ(v.texts[int(PanelBox::Resistance)], QStringLiteral("10"));
}

// A switch holding the flag has it cleared by a double click and keeps the check mark.
TEST_F(PanelTest, PartsWithNothingToHideKeepTheCheckMark)
{
    const int sw = addPart(kind::Switch);
    doc().componentList.at1(sw).valueHidden = 1;  // as an old file may hold it
    panel().showComponentSettings(1, sw);
    QTest::mouseDClick(control(QStringLiteral("实物问对框小")), Qt::LeftButton);
    EXPECT_EQ(doc().componentList.at1(sw).valueHidden, 0);
    EXPECT_TRUE(showsCheckMark(shown()));

    // A resistance box keeps the flag for the file, though the panel does not show it.
    const int box = addPart(kind::ResistanceBox);
    panel().showComponentSettings(1, box);
    const PanelView before = shown();
    // For a resistance box, toggling stores the flag but leaves the view unchanged, as in the
    // "resistance box, hiding not honoured" row.
    panel().togglePartValueHidden();
    EXPECT_EQ(doc().componentList.at1(box).valueHidden, 1);
    EXPECT_EQ(shown(), before);
}

TEST_F(PanelTest, HoveringTheStatePictureExplainsIt)
{
    auto* picture = control<QLabel>(QStringLiteral("实物问对框小"));
    window().setHint(QStringLiteral("before"));
    // A button-less move at (4, 4) inside the small state picture, with its global point mapped
    // from there.
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), picture->mapToGlobal(QPointF(4, 4)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    // With no part shown there is no picture, so the earlier hint stays.
    EXPECT_EQ(window().hintBox()->toPlainText(), QStringLiteral("before"));  // no part shown yet: no picture

    panel().showComponentSettings(1, addPart(kind::Bell));
    QApplication::sendEvent(picture, &move);
    // The expected hint has "\r\n" turned into "\n" before comparing, so it matches the hint box's
    // plain text.
    EXPECT_EQ(window().hintBox()->toPlainText(), QString(kStatePictureHint).replace(QStringLiteral("\r\n"), "\n"));
}

TEST_F(PanelTest, BoardPartsGoToTheBoardsPartBox)
{
    BoardDocument& board = app->board();
    for (const QString& k : {kind::AmmeterDual, kind::DoubleThrow, kind::Lamp}) {
        Component c;
        // The fifth argument grows by 3 for each part already in the list, giving 2, 5 and 8 for
        // the three parts.
        initComponent(k, board.boardParts, kBoardMode, 1, 2 + 3 * int(board.boardParts.size()), 2, c);
        board.boardParts.append(c);
    }
    app->openBoardWindow();
    BoardWindow* boardWindow = app->boardWindow();
    ASSERT_NE(boardWindow, nullptr);
    auto* category = boardWindow->findChild<QLineEdit*>(QStringLiteral("类别编辑框"));
    auto* name = boardWindow->findChild<QLineEdit*>(QStringLiteral("名称编辑框"));
    auto* help = boardWindow->findChild<QWidget*>(QStringLiteral("手绘元说明标签"));
    ASSERT_TRUE(category && name && help);
    const QString usage = boardWindow->usageHint();
    EXPECT_TRUE(usage.startsWith(QStringLiteral("  翻转、旋转元件")));
    const int selectedBefore = doc().selectedComponent;
    const PanelView panelBefore = shown();

    // Target 2 selects board part 1, the dual ammeter, whose category reads "电流表" and whose help
    // is only the usage hint.
    panel().showComponentSettings(2, 1);
    EXPECT_EQ(board.boardSelectedPart, 1);
    EXPECT_EQ(category->text(), QStringLiteral("电流表"));
    EXPECT_EQ(name->text(), board.boardParts.at1(1).label);
    EXPECT_EQ(controlText(help), usage);

    // A press on the symbol with the select tool shows it the same way.
    boardWindow->selectBoardTool();
    // Aims at the grid node one step right and one down from part 2's position, and clicks there
    // with the select tool.
    const QPoint middle = boardWindow->grid().nodePixel({board.boardParts.at1(2).x + 1, board.boardParts.at1(2).y + 1});
    QTest::mouseClick(boardWindow->frontCanvas(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(board.boardSelectedPart, 2);
    EXPECT_EQ(category->text(), QStringLiteral("双掷开关"));
    // The double throw puts its own line in front of the shared usage hint.
    EXPECT_EQ(controlText(help),
              QStringLiteral("  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\n") + usage);
    // The help is on the part page, below its four turning labels and above the colour bar.
    EXPECT_TRUE(help->isVisibleTo(boardWindow));
    EXPECT_GT(help->y(), boardWindow->findChild<QLabel*>(QStringLiteral("逆时针标签"))->geometry().bottom());
    EXPECT_LT(help->geometry().bottom(), boardWindow->findChild<QLabel*>(QStringLiteral("手绘元件彩条框"))->y());

    // For the lamp, the category box shows the kind name itself and the help is the usage hint
    // alone.
    panel().showComponentSettings(2, 3);
    EXPECT_EQ(category->text(), kind::Lamp);
    EXPECT_EQ(controlText(help), usage);
    // The experiment's panel and selection stay as they were.
    EXPECT_EQ(doc().selectedComponent, selectedBefore);
    EXPECT_EQ(shown(), panelBefore);
}

}  // namespace
}  // namespace qm::test
