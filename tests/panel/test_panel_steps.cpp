// The panel's small handlers: contact steps, polarity, the hint box's double click, the parts
// box's page label, the menu items' check marks and the panel titles' hover and double click.
#include <QAction>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "app/experiment_views.h"
#include "panel/panel_steps.h"
#include "panel_fixture.h"
#include "platform/back_image_widget.h"
#include "render/pictures.h"
#include "render/hint_texts.h"

namespace qm::test {
namespace {

// Helpers for the panel handlers: adding and selecting a part, reading the contact box of either
// panel, and pressing or releasing a control at (3, 3).
class PanelStepsTest : public PanelTest {
protected:
    // Adds a part of the kind and shows its settings in the panel. Returns the part's index for
    // part().
    int select(const QString& kind)
    {
        const int n = addPart(kind);
        panel().showComponentSettings(1, n);
        return n;
    }
    Component& part(int n) { return doc().componentList.at1(n); }
    // The undo stack's size, so an edit that pushes a snapshot raises it by one.
    int snapshots() { return int(doc().experimentUndoStack.size()); }
    // The contact-position edit box of the small (小) or large (大) panel, read as text.
    QString box(const QString& s) { return controlText(control(QStringLiteral("触点位编辑框") + s)); }
    // Press and release are separate because the step labels act on the press, while the polarity
    // toggle acts on the release.
    void press(const QString& name) { QTest::mousePress(control(name), Qt::LeftButton, {}, QPoint(3, 3)); }
    void release(const QString& name) { QTest::mouseRelease(control(name), Qt::LeftButton, {}, QPoint(3, 3)); }
    // A QTextEdit takes its mouse events on its viewport, so the double click is sent there.
    QWidget* hintViewport() { return window().hintBox()->viewport(); }
    void doubleClickHintBox() { QTest::mouseDClick(hintViewport(), Qt::LeftButton, {}, QPoint(10, 10)); }
    QString hint() { return window().hintBox()->toPlainText(); }
    GestureState& gesture() { return app->gesture(); }
};

// One step case: the contact's starting state, the label pressed, the state expected after it, and
// the dragChanged mark the step must leave.
struct StepCase {
    int start;
    const char* label;
    int expected;
    int dragChanged;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.label << " from " << c.start; }

class ContactStepTest : public PanelStepsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ContactStepTest, StepMovesTheContactWithinItsTravel)
{
    const StepCase c = GetParam();
    const int n = select(kind::Rheostat);
    part(n).state = c.start;
    // The mark starts as the opposite of the expected one, so the check proves the step writes it
    // in both directions.
    gesture().dragChanged = 1 - c.dragChanged;  // a stale mark is overwritten either way
    const int solvesBefore = solves;
    const int snapshotsBefore = snapshots();
    press(QString::fromUtf8(c.label));
    EXPECT_EQ(part(n).state, c.expected);
    EXPECT_EQ(gesture().dragChanged, c.dragChanged);
    EXPECT_EQ(box(QStringLiteral("小")), QString::number(c.expected));
    EXPECT_EQ(box(QStringLiteral("大")), QString::number(c.expected));
    // A step is solved once even when the contact is already at an end and does not move, as in
    // the case that starts at 0.
    EXPECT_EQ(solves, solvesBefore + 1);
    EXPECT_EQ(snapshots(), snapshotsBefore) << "the release on the canvas pushes the snapshot";
}

// The contact moves one unit per step, within 0 to 100 for the rheostat. The mark is 1 only when
// the state really moved: 1 → 0 sets it, 0 → 0 and 100 → 100 clear it.
INSTANTIATE_TEST_SUITE_P(Labels, ContactStepTest,
                         ::testing::Values(StepCase{50, "小减标签", 49, 1}, StepCase{50, "大减标签", 49, 1},
                                           StepCase{50, "小加标签", 51, 1}, StepCase{50, "大加标签", 51, 1},
                                           StepCase{0, "小减标签", 0, 0}, StepCase{1, "大减标签", 0, 1},
                                           StepCase{99, "小加标签", 100, 1}, StepCase{100, "大加标签", 100, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PanelStepsTest, StepsBeforeACanvasReleaseMakeOneUndoStep)
{
    const int n = select(kind::Rheostat);
    // The select tool is chosen so the click on the canvas ends a selection gesture.
    app->selectTool();
    QWidget* canvas = window().experimentCanvas();
    // A point 20 px in from the canvas's bottom-right corner.
    const QPoint empty(canvas->width() - 20, canvas->height() - 20);

    // 97 → 98 → 99: two steps, both of which move, then one release pushes a single snapshot and
    // clears the mark.
    part(n).state = 97;
    int before = snapshots();
    press(QStringLiteral("小加标签"));
    press(QStringLiteral("大加标签"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, empty);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(gesture().dragChanged, 0);

    // The last step moved nothing: its mark is cleared, and the release pushes nothing.
    part(n).state = 99;
    before = snapshots();
    // 99 → 100 sets the mark, then 100 → 100 clears it again, so the release that follows sees no
    // change.
    press(QStringLiteral("小加标签"));
    press(QStringLiteral("小加标签"));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, empty);
    EXPECT_EQ(part(n).state, 100);
    EXPECT_EQ(snapshots(), before);
}

// Quick clicks reach the label through the window, where Qt turns every second press into a
// double click: each click is a step all the same.
TEST_F(PanelStepsTest, QuickClicksOnAStepLabelStepOnEveryClick)
{
    for (const char* label : {"小加标签", "大减标签"}) {
        // A small-panel label is shown only in panel size 1 and a large one only in size 0.
        // processEvents lets the layout apply before visibility is checked.
        window().setPanelSize(QString::fromUtf8(label).startsWith(QStringLiteral("小")) ? 1 : 0);
        QApplication::processEvents();
        const int n = select(kind::Rheostat);
        part(n).state = 50;
        QWidget* step = control(QString::fromUtf8(label));
        ASSERT_TRUE(step->isVisible()) << label;
        // The double clicks go to the window at the label's point, so they are delivered as the
        // window dispatches them.
        const QPoint at = step->mapTo(&window(), step->rect().center());
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, at);
        // Two double clicks are four clicks, one step each: 50 + 4 = 54 for the plus label and 50
        // − 4 = 46 for the minus label.
        EXPECT_EQ(part(n).state, QString::fromUtf8(label).contains(QStringLiteral("加")) ? 54 : 46) << label;
    }
}

TEST_F(PanelStepsTest, StepWithoutASelectedPartDoesNothing)
{
    const int solvesBefore = solves;
    // Nothing is selected in the fresh fixture, so the step neither solves nor marks a drag.
    app->panelSteps().stepContactPosition(1);
    EXPECT_EQ(solves, solvesBefore);
    EXPECT_EQ(gesture().dragChanged, 0);
}

// One polarity case. state2 is the value expected after the release when a snapshot is pushed, and
// snapshots is 0 or 1.
struct PolarityCase {
    const char* kind;
    bool wired;
    const char* before;  // the contact box as shown
    const char* after;  // after one release
    int state2;
    int snapshots;
};

void PrintTo(const PolarityCase& c, std::ostream* os) { *os << c.kind << (c.wired ? " wired" : ""); }

class PolarityTest : public PanelStepsTest, public ::testing::WithParamInterface<PolarityCase> {};

TEST_P(PolarityTest, ReleaseOnTheContactRowTogglesOnlyUnwiredSourcesAndDiodes)
{
    const PolarityCase c = GetParam();
    const int n = addPart(QString::fromUtf8(c.kind));
    // A wire on the part's ∧ terminal makes it wired, which must stop the toggle.
    if (c.wired)
        wireTerminal(part(n).id + QStringLiteral("∧"));
    panel().showComponentSettings(1, n);
    // Refreshing first makes the box show the current symbol, which the case's before text is
    // checked against.
    panel().refreshPanelAfterEdit();
    ASSERT_EQ(box(QStringLiteral("小")), QString::fromUtf8(c.before));
    const int state2 = part(n).state2;
    const int before = snapshots();
    // A release on the large panel's box must update both panels.
    release(QStringLiteral("触点位编辑框大"));
    EXPECT_EQ(box(QStringLiteral("小")), QString::fromUtf8(c.after));
    EXPECT_EQ(box(QStringLiteral("大")), QString::fromUtf8(c.after));
    // When no snapshot is expected, state2 must be left exactly as it was.
    EXPECT_EQ(part(n).state2, c.snapshots ? c.state2 : state2);
    EXPECT_EQ(snapshots(), before + c.snapshots);
}

// Unwired sources and diodes flip from ┼ to ─ with one snapshot. A wired source keeps ┼. A
// rheostat shows its number 50 and an empty box shows nothing, and neither changes.
INSTANTIATE_TEST_SUITE_P(Kinds, PolarityTest,
                         ::testing::Values(PolarityCase{"电源", false, "┼", "─", 1, 1},
                                           PolarityCase{"二极管", false, "┼", "─", 1, 1},
                                           PolarityCase{"电源", true, "┼", "┼", 0, 0},
                                           PolarityCase{"变阻器", false, "50", "50", 0, 0},
                                           PolarityCase{"开关", false, "", "", 0, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PanelStepsTest, PolarityToggledTwiceFromEitherRowReturnsToItsFirstSymbol)
{
    const int n = select(kind::PowerSource);
    const int before = snapshots();
    // Each row reacts on release: the label first, then the box. Two toggles bring state2 back to
    // 0 with two snapshots.
    release(QStringLiteral("触点位标签小"));
    EXPECT_EQ(part(n).state2, 1);
    release(QStringLiteral("触点位编辑框小"));
    EXPECT_EQ(part(n).state2, 0);
    EXPECT_EQ(box(QStringLiteral("大")), QStringLiteral("┼"));
    EXPECT_EQ(snapshots(), before + 2);
    EXPECT_EQ(redraws.last(), 0);
}

TEST_F(PanelStepsTest, HintBoxDoubleClickHidesCircuitHintsAndRestoresThem)
{
    window().setHint(QStringLiteral("提示：电路畅通。"));
    doubleClickHintBox();
    // Hiding replaces the shown hint with the fixed hidden text and shows the status label.
    EXPECT_EQ(hint(), kCircuitHintsHiddenText);
    EXPECT_EQ(app->views().circuitHintsHidden(), 1);
    EXPECT_FALSE(control(QStringLiteral("提示状态标签"))->isHidden());

    // No wires: restoring shows the usage hint.
    doubleClickHintBox();
    EXPECT_EQ(app->views().circuitHintsHidden(), 0);
    // The usage hint is compared with \r\n turned into \n, since the text box returns its lines
    // joined by \n.
    EXPECT_EQ(hint(), QString(app->usageHint()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(control(QStringLiteral("提示状态标签"))->isHidden());

    // A hint about a meter stays while hidden; with wires, restoring shows the circuit hint.
    window().setHint(QStringLiteral("电流表1的示数为0.5A"));
    doubleClickHintBox();
    // A meter reading is not a circuit hint, so a double click leaves it in place.
    EXPECT_EQ(hint(), QStringLiteral("电流表1的示数为0.5A"));
    wireTerminal(QStringLiteral("电源1∧"));
    app->circuit().hintText = QStringLiteral("提示：电路形成回路。");
    doubleClickHintBox();
    // With a wire present, restoring shows the circuit's current hint text instead of the usage
    // hint.
    EXPECT_EQ(hint(), QStringLiteral("提示：电路形成回路。"));
}

TEST_F(PanelStepsTest, HintBoxDoubleClickCommitsAnOpenNote)
{
    QTextEdit* editor = app->noteEditor().editor();
    editor->setGeometry(100, 100, 60, 20);
    editor->show();
    editor->setPlainText(QStringLiteral("注"));
    gesture().noteEditing = 1;
    // Toggling the hints first commits the open note, so its text becomes an annotation and the
    // editor closes.
    app->panelSteps().toggleCircuitHints();
    EXPECT_EQ(gesture().noteEditing, 0);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(doc().annotationList.size(), 1);
}

TEST_F(PanelStepsTest, PageLabelTurnsThePartsBoxPages)
{
    // At this height fewer palette buttons fit than the 20 entries, so there are two pages.
    resizeClient(842, 400);  // fewer rows than entries
    const int rows = int(window().paletteButtons().size());
    ASSERT_LT(rows, 20);
    auto* page = control<QLabel>(QStringLiteral("实物上下标签"));
    ASSERT_FALSE(page->isHidden());
    const QString firstEntry = window().paletteButtons().first()->toolTip();

    press(QStringLiteral("实物上下标签"));
    // The second page starts at 20 − rows, so it ends on the last entry: 12 rows give an offset of
    // 8 and entries 8 to 19.
    EXPECT_EQ(app->partsBox().paletteOffset, 20 - rows);
    EXPECT_EQ(window().paletteButtons().first()->toolTip(), app->partsBox().paletteKinds.at(20 - rows));
    // QImage equality also compares the format, so the picture is converted to the label's format
    // before comparing.
    EXPECT_EQ(page->pixmap().toImage(),
              app->pictures().pageTriangle(false).convertToFormat(page->pixmap().toImage().format()));

    press(QStringLiteral("实物上下标签"));
    EXPECT_EQ(app->partsBox().paletteOffset, 0);
    EXPECT_EQ(window().paletteButtons().first()->toolTip(), firstEntry);
    EXPECT_EQ(page->pixmap().toImage(),
              app->pictures().pageTriangle(true).convertToFormat(page->pixmap().toImage().format()));
}

TEST_F(PanelStepsTest, PageLabelWithEveryEntryShownKeepsTheFirstPageButShowsTheSecondPicture)
{
    resizeClient(842, 1000);
    ASSERT_EQ(window().paletteButtons().size(), 20);
    // All 20 entries fit, so the offset 20 − 20 stays 0. The press still switches the label to the
    // second picture.
    app->panelSteps().onPartsBoxPagePressed();
    EXPECT_EQ(app->partsBox().paletteOffset, 0);
    auto* page = control<QLabel>(QStringLiteral("实物上下标签"));
    EXPECT_EQ(page->pixmap().toImage(),
              app->pictures().pageTriangle(false).convertToFormat(page->pixmap().toImage().format()));
}

// The group's other items. Groups of three pad the last slot with nullptr, which the test skips.
struct MenuCase {
    const char* item;
    const char* siblings[3];
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.item; }

class MenuMarkTest : public PanelStepsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuMarkTest, ChosenItemAloneCarriesTheCheckMark)
{
    const MenuCase c = GetParam();
    // Start from a sibling so the chosen item really moves the mark.
    window().action(QString::fromUtf8(c.siblings[0]))->trigger();
    window().action(QString::fromUtf8(c.item))->trigger();
    EXPECT_TRUE(window().action(QString::fromUtf8(c.item))->isChecked());
    for (const char* s : c.siblings)
        if (s) {
            EXPECT_FALSE(window().action(QString::fromUtf8(s))->isChecked()) << s;
        }
    // The last entry recorded in redraws must be 0.
    EXPECT_EQ(redraws.last(), 0);
}

// Ten items in three groups: four line widths, three mark modes and three label modes.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuMarkTest,
    ::testing::Values(MenuCase{"中", {"细", "粗", "特粗"}}, MenuCase{"细", {"中", "粗", "特粗"}},
                      MenuCase{"特粗", {"细", "中", "粗"}}, MenuCase{"粗", {"细", "中", "特粗"}},
                      MenuCase{"隐藏全部标识", {"显示全部标识", "只显动触头标识", nullptr}},
                      MenuCase{"只显动触头标识", {"隐藏全部标识", "显示全部标识", nullptr}},
                      MenuCase{"显示全部标识", {"只显动触头标识", "隐藏全部标识", nullptr}},
                      MenuCase{"只隐藏电源标签", {"显示所有元件标签", "隐藏所有元件标签", nullptr}},
                      MenuCase{"隐藏所有元件标签", {"只隐藏电源标签", "显示所有元件标签", nullptr}},
                      MenuCase{"显示所有元件标签", {"隐藏所有元件标签", "只隐藏电源标签", nullptr}}),
    [](const auto& info) { return "item" + std::to_string(info.index); });

TEST_F(PanelStepsTest, MenuItemsSetTheValuesTheRepaintReads)
{
    window().action(QStringLiteral("细"))->trigger();
    // 细 sets wireThickness to 3; the other items write the settings that the repaint reads.
    EXPECT_EQ(app->settings().wireThickness, 3);
    window().action(QStringLiteral("隐藏全部标识"))->trigger();
    EXPECT_EQ(app->settings().rheostatMarkMode, 0);
    window().action(QStringLiteral("只隐藏电源标签"))->trigger();
    EXPECT_EQ(app->settings().partLabelVisibility, kLabelsNoSource);
    window().action(QStringLiteral("隐藏所有元件标签"))->trigger();
    EXPECT_EQ(app->settings().partLabelVisibility, kLabelsNone);
}

// One panel title: page is the tab it sits on, and endsGesture tells whether hovering it cancels a
// pending wire.
struct TitleCase {
    const char* label;
    int page;
    bool endsGesture;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.label; }

class PanelTitleTest : public PanelStepsTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(PanelTitleTest, HoverExplainsAndDoubleClickSwitchesThePanelSize)
{
    const TitleCase c = GetParam();
    QWidget* title = control(QString::fromUtf8(c.label));
    ASSERT_NE(title, nullptr);
    // The panel and the page of the title are the ones shown, and the pointer is already over it.
    window().setPanelSize(QString::fromUtf8(c.label).endsWith(QStringLiteral("大")) ? 0 : 1);
    for (const char* set : {"实物选择夹小", "实物选择夹大"})
        control<QTabWidget>(QString::fromUtf8(set))->setCurrentIndex(c.page);
    // The first move brings the pointer onto the title. The wire is made pending only after that,
    // so it is the second move that may cancel it.
    QTest::mouseMove(title, QPoint(4, 4));
    gesture().wirePending = 1;
    gesture().pendingWireStart = QStringLiteral("电源1∧");
    QTest::mouseMove(title, QPoint(5, 5));
    EXPECT_EQ(hint(), kPanelSizeHint);
    EXPECT_EQ(gesture().wirePending, c.endsGesture ? 0 : 1);

    const int large = app->settings().largePanel;
    QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(app->settings().largePanel, 1 - large);
    // The stored XSDMB entry reads "1" when the panel was large before the double click, and is
    // empty when it was small.
    EXPECT_EQ(store_->read(QStringLiteral("XSDMB")), large ? QStringLiteral("1") : QString());
}

// Only the component-settings titles on page 0 end a pending wire. The note and arrow titles on
// pages 1 and 2 leave it.
INSTANTIATE_TEST_SUITE_P(Labels, PanelTitleTest,
                         ::testing::Values(TitleCase{"元件设置标签小", 0, true}, TitleCase{"元件设置标签大", 0, true},
                                           TitleCase{"注释设置标签小", 1, false}, TitleCase{"注释设置标签大", 1, false},
                                           TitleCase{"画箭头设置标签小", 2, false},
                                           TitleCase{"画箭头设置标签大", 2, false}),
                         [](const auto& info) { return "title" + std::to_string(info.index); });

}  // namespace
}  // namespace qm::test
