// The presses on the panel's boxes and captions that open the parameter dialog: which
// parameter each opens for each kind, with the old values it records, and what opens nothing.
#include <QLabel>
#include <gtest/gtest.h>

#include "parameter_fixture.h"
#include "render/instrument_windows.h"
#include "render/instruments.h"
#include "app/experiment_views.h"
#include "platform/back_image_widget.h"

namespace qm::test {
namespace {

// One row for each press: the kind of part added, an optional setup run on it before it is
// selected, the control pressed, the expected dialog caption and parameterKind (empty when nothing
// opens), and optional getters for the old value and old rating; a missing getter means that field
// must keep its -99 sentinel.
struct OpenerCase {
    const char* kind;
    std::function<void(Component&)> setUp;  // may be empty
    const char* control;  // pressed
    const char* expected;  // parameterKind, "" when nothing opens
    std::function<double(const Component&)> oldValue;  // checked when given
    std::function<double(const Component&)> oldRating;  // checked when given
};

// Reads a double member through a pointer-to-member, so valueOf(&Component::resistance) gives a
// getter that reads the resistance of whichever part it is handed, at check time.
double field(double Component::*f, const Component& c) { return c.*f; }
auto valueOf(double Component::*f)
{
    return [f](const Component& c) { return field(f, c); };
}
// Converts the integer state to double so the contact-box rows compare against parameterOldValue
// the same way the other getters do.
auto stateOf = [](const Component& c) { return double(c.state); };

TEST_F(ParameterTest, EachBoxAndCaptionOpensItsParameter)
{
    // Rows using this setup check that a part with hidden values opens nothing from that box.
    const auto hidden = [](Component& c) { c.valueHidden = 1; };
    // clang-format off
    const OpenerCase cases[] = {
        {"电灯", {}, "触点位编辑框小", "修改元件状态", stateOf, {}},
        {"电阻", {}, "触点位标签大", "修改元件状态", stateOf, {}},
        {"电源", {}, "触点位编辑框小", "", {}, {}},  // its release turns the polarity
        {"电动机", {}, "额流标签小", "修改额定功率", valueOf(&Component::extra), {}},
        {"流表双", {}, "额流标签小", "", {}, {}},  // the box is closed
        {"流计单", {}, "额流编辑框大", "修改额定电流", valueOf(&Component::currentRange), {}},
        {"电阻测试", {}, "额流编辑框小", "修改金属丝直径", valueOf(&Component::currentRange), {}},
        {"电阻测试", {}, "额压标签大", "修改金属丝长度", {}, valueOf(&Component::voltageRating)},
        {"电阻测试", {}, "电压编辑框小", "修改金属丝类别", valueOf(&Component::value), {}},
        {"电源", [](Component& c) { c.state = 0; }, "电压编辑框大", "修改电源电压", valueOf(&Component::value), {}},
        {"电源", [](Component& c) { c.state = 2; }, "电压标签小", "修改干电池数", valueOf(&Component::value), {}},
        {"电源", [](Component& c) { c.state = 6; }, "电压编辑框小", "修改蓄电池数", valueOf(&Component::value), {}},
        {"电源", [](Component& c) { c.state = 0; c.valueHidden = 1; }, "电压标签小", "", {}, {}},  // box closed
        {"二极管", {}, "电压编辑框小", "修改二极管颜色", valueOf(&Component::value), {}},
        {"电灯", {}, "额压编辑框大", "修改电灯额定电压", valueOf(&Component::resistance),
         valueOf(&Component::voltageRating)},
        {"温变电灯", {}, "额压标签小", "修改电灯额定电压", valueOf(&Component::extra),
         valueOf(&Component::voltageRating)},
        {"电铃", {}, "额压编辑框小", "修改额定电压", {}, valueOf(&Component::voltageRating)},
        {"流计单", {}, "电阻值编辑框小", "修改电流计内阻", valueOf(&Component::resistance), {}},
        {"流表单", {}, "电阻标签大", "修改电流表内阻", valueOf(&Component::resistance), {}},
        {"压表双", {}, "电阻值编辑框大", "修改电压表内阻", valueOf(&Component::resistance), {}},
        {"电源", {}, "电阻标签小", "修改电源内阻", valueOf(&Component::resistance), {}},
        {"温变电灯", {}, "电阻值编辑框小", "修改常温阻值", valueOf(&Component::extra),
         valueOf(&Component::voltageRating)},
        {"电灯", {}, "电阻值编辑框小", "修改电灯阻值", valueOf(&Component::resistance),
         valueOf(&Component::voltageRating)},
        {"变阻器", {}, "电阻值编辑框大", "修改电阻值", valueOf(&Component::resistance), {}},
        {"电热烧瓶", {}, "电阻标签小", "修改电阻值", valueOf(&Component::resistance), {}},
        {"电阻", hidden, "电阻标签小", "", {}, {}},  // values hidden
        {"电源", [](Component& c) { c.label = QStringLiteral("E"); }, "名称编辑框小", "修改元件名称", {}, {}},
        {"电源", {}, "类别编辑框大", "修改元件类别", {}, {}},
    };
    // clang-format on
    for (const OpenerCase& k : cases) {
        // Several rows share a kind, so failures are labelled with both the kind and the control
        // pressed.
        SCOPED_TRACE(std::string(k.kind) + " " + k.control);
        // Each row starts from an empty list, so addPart returns a fresh part number and no setup
        // or state from the previous row carries over.
        doc().componentList.clear();
        const int n = addPart(QString::fromUtf8(k.kind));
        if (k.setUp)
            k.setUp(part(n));
        select(n);
        // The sentinels ("unset", -99) show which fields the press wrote. For example, the 电铃 row
        // expects parameterOldValue to stay -99 while parameterOldRating equals the part's
        // voltageRating.
        state() = ParameterDialogState{QStringLiteral("unset"), -99, -99, QStringLiteral("unset")};
        QString caption;
        // The caption is set only inside the dialog callback, so it stays empty when no dialog
        // opens, which matches an expected "".
        withDialog([&] { QTest::mousePress(control(QString::fromUtf8(k.control)), Qt::LeftButton); },
                   [&](ParameterDialog& d) { caption = d.windowTitle(); });
        EXPECT_EQ(caption, QString::fromUtf8(k.expected));
        // An empty expected string means nothing opens. parameterKind must then still read
        // "unset", so the press left the state untouched, and the value checks are skipped.
        if (!*k.expected) {
            EXPECT_EQ(state().parameterKind, QStringLiteral("unset"));
            continue;
        }
        EXPECT_EQ(state().parameterKind, QString::fromUtf8(k.expected));
        // The getters read the part as it is after the press, so the recorded old value must equal
        // its current field.
        EXPECT_EQ(state().parameterOldValue, k.oldValue ? k.oldValue(part(n)) : -99);
        EXPECT_EQ(state().parameterOldRating, k.oldRating ? k.oldRating(part(n)) : -99);
    }
}

TEST_F(ParameterTest, NameAndCategoryRecordTheOldText)
{
    // select returns the number it selects, so multimeter and lamp hold part numbers.
    const int multimeter = select(addPart(kind::Multimeter));
    state().parameterOldText = QStringLiteral("unset");
    withDialog([&] { QTest::mousePress(control(QStringLiteral("名称编辑框大")), Qt::LeftButton); },
               [](ParameterDialog&) {});
    EXPECT_TRUE(opened);
    // The multimeter has an empty label, so the recorded old text is empty, and pressing the name
    // box does not change the label.
    EXPECT_EQ(state().parameterOldText, QString());
    EXPECT_EQ(part(multimeter).label, QString());

    // The list is not cleared here, so the lamp is a second part. The later check confirms that
    // pressing its category box leaves it selected.
    const int lamp = select(addPart(kind::Lamp));
    withDialog([&] { QTest::mousePress(control(QStringLiteral("类别编辑框小")), Qt::LeftButton); },
               [](ParameterDialog&) {});
    EXPECT_TRUE(opened);
    EXPECT_EQ(state().parameterKind, param::Category);
    EXPECT_EQ(state().parameterOldText, kind::Lamp);
    EXPECT_EQ(lamp, doc().selectedComponent);
    // The keyboard goes back to the experiment, not to the box pressed.
    EXPECT_EQ(window().focusWidget(), static_cast<QWidget*>(window().experimentCanvas()));
}

TEST_F(ParameterTest, NothingSelectedOpensNothing)
{
    addPart(kind::Lamp);
    // Zero means no part is selected.
    doc().selectedComponent = 0;
    // A name box, a value box, a caption and the contact box are tried; none may open a dialog
    // without a selection.
    for (const char* name : {"名称编辑框小", "电阻值编辑框小", "电压标签大", "触点位编辑框小"}) {
        withDialog([&] { QTest::mousePress(control(QString::fromUtf8(name)), Qt::LeftButton); },
                   [](ParameterDialog&) {});
        EXPECT_FALSE(opened) << name;
    }
}

// The resistance box's value opens its panel, not the dialog; a second press while the panel
// is open redraws it for the box and captions it with the label.
TEST_F(ParameterTest, ResistanceBoxOpensItsPanel)
{
    Instruments* instruments = app->views().instruments();
    ASSERT_NE(instruments, nullptr);
    InstrumentWindows& windows = instruments->windows();
    const int box = select(addPart(kind::ResistanceBox));
    // Hidden values open nothing (see the 电阻 row above), so valueHidden is cleared first and the
    // part is selected again after the change.
    part(box).valueHidden = 0;
    select(box);
    // The first press opens the panel. The second comes while it is open and must leave one panel
    // showing the same part, titled with the label.
    for (int press = 0; press < 2; ++press) {
        withDialog([&] { QTest::mousePress(control(QStringLiteral("电阻值编辑框小")), Qt::LeftButton); },
                   [](ParameterDialog&) {});
        EXPECT_FALSE(opened);
        EXPECT_EQ(windows.state().resistanceBoxPanelOpen, 1);
        EXPECT_EQ(windows.state().resistanceBoxShown, part(box).id);
        ASSERT_NE(windows.resistanceBoxPanel(), nullptr);
        EXPECT_EQ(windows.resistanceBoxPanel()->windowTitle(), part(box).label + QStringLiteral("设置面板"));
    }
    // The panel is closed so it does not stay open after the test.
    windows.closeResistanceBoxPanel();
}

}  // namespace
}  // namespace qm::test
