// The experiment canvas without the application: a bare client and 显示画板, and a session and
// host that write down what the canvas asks of the program, in order.
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

#include "canvas/canvas_host.h"
#include "canvas/canvas_toggles.h"
#include "canvas/experiment_canvas.h"
#include "model/components.h"
#include "platform/back_image_widget.h"
#include "platform/desktop.h"
#include "render/experiment_session.h"
#include "support/qstring_printer.h"

namespace qm::test {
namespace {

// Stands in for the whole program on both interfaces the canvas calls, turning each request into a
// short text in calls so a test can compare the exact order; the getters only hand back the fields
// below.
class RecordingProgram final : public ExperimentSession, public CanvasHost {
public:
    // Grows across a test; each case clears it before acting so only that case's requests are
    // compared.
    QStringList calls;
    // Returned by circuitHint; the right-press test fixes it so the expected "hint ..." entry is
    // known in advance.
    QString circuitHintText;

    void solveCircuit() override { calls << QStringLiteral("solve"); }
    void redrawExperiment(int withHints) override { calls << QStringLiteral("redraw %1").arg(withHints); }
    void pushExperimentSnapshot() override { calls << QStringLiteral("snapshot"); }
    void showComponentSettings() override { calls << QStringLiteral("show part"); }
    void refreshPanelAfterEdit() override { calls << QStringLiteral("refresh panel"); }
    void commitNoteEdit() override { calls << QStringLiteral("commit note"); }
    void setHint(const QString& text) override { calls << QStringLiteral("hint ") + text; }
    void refreshPartPalette() override { calls << QStringLiteral("palette"); }
    void refuseEdit(const QString& text) override { calls << QStringLiteral("refused ") + text; }

    // These overrides record nothing, so they can never appear in an expected call list even if
    // the canvas uses them.
    QPoint noteCaretPoint(const QTextEdit&) override { return {}; }
    void emptySettingsPanel() override { calls << QStringLiteral("empty panel"); }
    void clearExperiment() override { calls << QStringLiteral("clear"); }
    void selectPowerSourceTool() override { calls << QStringLiteral("power source tool"); }
    QString circuitHint() override { return circuitHintText; }
    void drawArrowPreviews() override { calls << QStringLiteral("arrow previews"); }
    void setPoweredClockShown(int shown) override { calls << QStringLiteral("clock %1").arg(shown); }
    void openResistanceDialog(double oldValue) override { calls << QStringLiteral("resistance %1").arg(oldValue); }
    InstrumentWindows* instrumentWindows() override { return nullptr; }
    void showSettingsPage(int) override {}
    void setColourStripCursor(int, const QCursor&) override {}
    void showContactText(const QString&) override {}
    void setContactBoxEnabled(bool) override {}
    void setKindBoxEnabled(bool) override {}
    QString currentTool() override { return tool; }
    void setCurrentTool(const QString& t) override { tool = t; }
    int chosenColour() override { return colour; }
    QString placingUsage() override { return usage; }
    int flaskHeating() override { return heating; }
    // Flips between 1 and 0; any value other than 1 becomes 1.
    void toggleClockFrozen() override { clockFrozen = clockFrozen == 1 ? 0 : 1; }

    // What the parts box, the strips and the clock keep.
    QString tool;
    int colour = 0;
    QString usage = QStringLiteral("放置元件");
    int clockFrozen = 1;
    int heating = 0;
};

class CanvasAloneTest : public ::testing::Test {
protected:
    // The widget is a child of client, so client deletes it and the fixture never does.
    CanvasAloneTest() : widget(new BackImageWidget(&client))
    {
        widget->setObjectName(QStringLiteral("显示画板"));
        client.resize(900, 650);
        widget->resize(900, 650);
        // The bindings point at the fixture's own members, so a test that edits doc, gesture or
        // settings changes what the canvas sees; program is passed twice, once as session and once
        // as host.
        CanvasBindings b{&doc, &gesture, &settings, &pictures};
        canvas = std::make_unique<ExperimentCanvas>(b, &client, widget, desktop, program, program);
        client.show();
    }

    // Gives each part the next serial and returns the new part's one-based place, which is the
    // list size after appending: the third add returns 3.
    int add(const QString& kindText, int x, int y)
    {
        Component c;
        initComponent(kindText, doc.componentList, kExperimentMode, ++serial, x, y, c);
        doc.componentList.append(c);
        return int(doc.componentList.size());
    }
    void rightPress(int x, int y) { QTest::mousePress(widget, Qt::RightButton, {}, QPoint(x, y)); }

    // Declared before the references that alias its fields; canvas, declared near the end, is
    // destroyed before program, doc, client and the widget it uses.
    RecordingProgram program;
    ExperimentDocument doc;
    GestureState gesture;
    SettingsValues settings;
    // Aliases into program, so setting tool or flaskHeating here is what the canvas later reads
    // back through the host.
    QString& tool = program.tool;
    int& colour = program.colour;
    const QString& usage = program.usage;
    PictureCache pictures;
    int& clockFrozen = program.clockFrozen;
    int& flaskHeating = program.heating;
    QWidget client;
    BackImageWidget* widget;
    DesktopServices desktop;
    std::unique_ptr<ExperimentCanvas> canvas;
    int serial = 0;
};

// One deletion scenario; deleted and selected are one-based places, and a selection of 0 means no
// part is selected.
struct DeletionCase {
    const char* name;
    int parts;  // lamps at the start
    int deleted;
    int selected;
    bool arrowLeft;
    QStringList calls;
    int selectedAfter;
};

TEST_F(CanvasAloneTest, DeletingAPartAsksTheProgramForWhatIsLeft)
{
    // Traced on the first row: three lamps, the first deleted while the third is selected, leaves
    // two lamps and moves the selection from 3 to 2, since the part it names has moved up one
    // place.
    const DeletionCase cases[] = {
        {"another part stays, the selection follows", 3, 1, 3, false, {"refresh panel", "solve"}, 2},
        {"the selected part goes", 2, 2, 2, false, {"empty panel", "refresh panel", "solve"}, 0},
        {"the last part goes", 1, 1, 0, false, {"clear", "power source tool"}, 0},
        {"the last, selected part goes", 1, 1, 1, false, {"empty panel", "clear", "power source tool"}, 0},
        {"the last part goes, an arrow stays", 1, 1, 0, true, {"redraw 0"}, 0},
    };
    for (const DeletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through the whole loop, so the lists are emptied to keep one case's
        // parts and arrows out of the next.
        doc.componentList.clear();
        doc.arrowList.clear();
        for (int i = 0; i < c.parts; ++i)
            add(kind::Lamp, 100 + 150 * i, 100);
        if (c.arrowLeft)
            doc.arrowList.append(Arrow{0, 0, 15, 3, 500, 500, 30, 0});
        doc.selectedComponent = c.selected;
        program.calls.clear();
        canvas->deleteComponent(c.deleted);
        EXPECT_EQ(doc.componentList.size(), c.parts - 1);
        EXPECT_EQ(program.calls, c.calls);
        EXPECT_EQ(doc.selectedComponent, c.selectedAfter);
    }
}

struct RightPressCase {
    const char* name;
    QString tool;
    int wirePending;
    int noteEditing;
    int flaskHeating;
    QPoint at;
    QStringList calls;
    QString toolAfter;
};

TEST_F(CanvasAloneTest, TheRightPressReachesTheTogglesAndAsksTheProgramAsTheTableSays)
{
    // corner lies 10 px inside the top-right of the 900-wide widget, where the clock cases press;
    // elsewhere is away from it.
    const QPoint corner(890, 10), elsewhere(300, 300);
    // The powered clock is switched on so the corner cases can reach setPoweredClockShown,
    // recorded as "clock 0".
    settings.showPoweredClock = 1;
    program.circuitHintText = QStringLiteral("提示：电路畅通。");
    const QString selectHint = QStringLiteral("hint 提示：电路畅通。");
    // clang-format off
    const RightPressCase cases[] = {
        {"a pending wire is dropped", kToolWire, 1, 0, 0, elsewhere, {"refresh panel", "redraw 0"}, kToolWire},
        {"an open note is committed", kToolNote, 0, 1, 0, elsewhere, {"commit note"}, kToolNote},
        {"a part tool gives way to the select tool", kind::Lamp, 0, 0, 0, elsewhere,
         {"commit note", "palette", selectHint}, kToolSelect},
        {"the clock corner while a flask heats", kToolSelect, 0, 0, 1, corner, {"clock 0"}, kToolSelect},
        {"the clock corner with the delete tool", kToolDelete, 0, 0, 1, corner,
         {"commit note", "palette", selectHint, "clock 0"}, kToolSelect},
        {"the clock corner while nothing heats", kToolSelect, 0, 0, 0, corner, {}, kToolSelect},
    };
    // clang-format on
    for (const RightPressCase& c : cases) {
        SCOPED_TRACE(c.name);
        tool = c.tool;
        // Gesture state is rebuilt each case so a pending wire or open note cannot carry over from
        // the last row.
        gesture = GestureState{};
        gesture.wirePending = c.wirePending;
        // A pending wire gets two points so there is something for the press to drop.
        if (c.wirePending == 1)
            gesture.pendingWirePoints = {QPoint(10, 10), QPoint(20, 20)};
        gesture.noteEditing = c.noteEditing;
        flaskHeating = c.flaskHeating;
        program.calls.clear();
        rightPress(c.at.x(), c.at.y());
        // The release completes the press, so anything the canvas does on release is also in the
        // recorded calls.
        QTest::mouseRelease(widget, Qt::RightButton, {}, c.at);
        EXPECT_EQ(program.calls, c.calls);
        EXPECT_EQ(tool, c.toolAfter);
        // Every row, whatever its tool, expects the press to end a pending wire and any note
        // editing.
        EXPECT_EQ(gesture.wirePending, 0);
        EXPECT_EQ(gesture.noteEditing, 0);
    }
}

}  // namespace
}  // namespace qm::test
