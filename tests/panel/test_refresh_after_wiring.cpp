// After the wiring changes: unwired dual-range meters fall back to their high range, and the
// selected part's boxes that depend on its wiring open or close.
#include "panel_fixture.h"

namespace qm::test {
namespace {

QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

TEST_F(PanelTest, DualAmmeterLosingItsPostWireFallsBackToThreeAmperes)
{
    const int n = addPart(kind::AmmeterDual);
    Component& meter = doc().componentList.at1(n);
    meter.state = 1;
    meter.currentRange = 0.6;
    wireTerminal(meter.id + mark::Positive);
    panel().showComponentSettings(1, n);
    const PanelView wired = shown();
    EXPECT_EQ(wired.enabled[1], QLatin1Char('0'));  // category closed while wired

    panel().refreshPanelAfterEdit();  // the post still has its wire
    EXPECT_EQ(meter.state, 1);
    EXPECT_EQ(meter.currentRange, 0.6);
    EXPECT_EQ(shown(), wired);

    doc().wireList.clear();
    panel().refreshPanelAfterEdit();
    EXPECT_EQ(meter.state, 0);
    EXPECT_EQ(meter.currentRange, 3.0);
    const PanelView v = shown();
    EXPECT_EQ(v.help, joined(unwiredDualAmmeterHelp()));
    EXPECT_EQ(v.texts[int(PanelBox::RatedCurrent)], QStringLiteral("3"));
    EXPECT_EQ(v.enabled[1], QLatin1Char('1'));
}

TEST_F(PanelTest, DualVoltmeterOnThreeVoltsFallsBackToFifteen)
{
    const int n = addPart(kind::VoltmeterDual);
    Component& meter = doc().componentList.at1(n);
    meter.state = 1;
    meter.voltageRating = 3;
    panel().showComponentSettings(1, n);
    const QString currentBox = shown().texts[int(PanelBox::RatedCurrent)];
    panel().refreshPanelAfterEdit();
    EXPECT_EQ(meter.voltageRating, 15.0);
    EXPECT_EQ(meter.state, 0);
    const PanelView v = shown();
    EXPECT_EQ(v.texts[int(PanelBox::RatedVoltage)], QStringLiteral("15"));
    EXPECT_EQ(v.texts[int(PanelBox::RatedCurrent)], currentBox);
    EXPECT_EQ(v.help, joined(unwiredDualVoltmeterHelp()));
}

TEST_F(PanelTest, MetersThatAreNotShownChangeOnlyTheirRecords)
{
    const int lamp = addPart(kind::Lamp);
    const int meter = addPart(kind::AmmeterDual);
    doc().componentList.at1(meter).state = 2;
    panel().showComponentSettings(1, lamp);
    const PanelView before = shown();
    panel().refreshPanelAfterEdit();
    EXPECT_EQ(doc().componentList.at1(meter).state, 0);
    EXPECT_EQ(shown(), before);

    // With nothing selected only the meters are reset.
    doc().selectedComponent = 0;
    doc().componentList.at1(meter).state = 1;
    panel().refreshPanelAfterEdit();
    EXPECT_EQ(doc().componentList.at1(meter).state, 0);
    EXPECT_EQ(shown(), before);
}

struct WiringCase {
    const char* what;
    const char* kind;
    int state;
    const char* unwired;  // name, category, V, R, C, U, I after the refresh
    const char* wired;
};

const WiringCase kWiring[] = {
    {"dry cells", "电源", 3, "1111100", "1001000"},
    {"high-energy source keeps its voltage box", "电源", 0, "1111100", "1011000"},
    {"diode", "二极管", 0, "1010100", "1010000"},
    {"single-range ammeter", "流表单", 0, "1101001", "1001001"},
    {"single-range voltmeter", "压表单", 0, "1101010", "1001010"},
    {"resistor keeps its category closed", "电阻", 0, "1001100", "1001100"},
    {"lamp", "电灯", 0, "1101110", "1101110"},
};

TEST_F(PanelTest, BoxesFollowTheSelectedPartsWiring)
{
    for (const WiringCase& c : kWiring) {
        SCOPED_TRACE(c.what);
        doc().componentList.clear();
        doc().wireList.clear();
        const int n = addPart(QString::fromUtf8(c.kind));
        doc().componentList.at1(n).state = c.state;
        panel().showComponentSettings(1, n);
        EXPECT_EQ(shown().enabled, QString::fromLatin1(c.unwired));

        wireTerminal(doc().componentList.at1(n).id + mark::Negative);
        panel().refreshPanelAfterEdit();
        EXPECT_EQ(shown().enabled, QString::fromLatin1(c.wired));
        // The refresh agrees with showing the part afresh.
        panel().showComponentSettings(1, n);
        EXPECT_EQ(shown().enabled, QString::fromLatin1(c.wired));

        doc().wireList.clear();
        panel().refreshPanelAfterEdit();
        EXPECT_EQ(shown().enabled, QString::fromLatin1(c.unwired));
    }
}

// A high-energy source whose voltage box is closed for hidden values stays closed when its
// wire goes: the refresh leaves that box alone.
TEST_F(PanelTest, HiddenHighEnergyVoltageStaysClosedAfterUnwiring)
{
    const int n = addPart(kind::PowerSource);
    Component& source = doc().componentList.at1(n);
    source.state = 0;
    source.valueHidden = 1;
    panel().showComponentSettings(1, n);
    panel().refreshPanelAfterEdit();
    const PanelView v = shown();
    EXPECT_EQ(v.enabled, QStringLiteral("1100100"));
    EXPECT_EQ(v.texts[int(PanelBox::Voltage)], kHiddenValueText);
}

}  // namespace
}  // namespace qm::test
