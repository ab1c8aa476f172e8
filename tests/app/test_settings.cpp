// The settings table and the setters behind the menus.
#include <QActionGroup>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <tuple>

#include "shell_fixture.h"

namespace qm::test {
namespace {

// The table is checked as a whole: its size, that no key appears twice, how many entries carry the
// board flag, and that each default text survives being applied and read back.
TEST(SettingsTable, HoldsTwentyOneDistinctKeysWhoseDefaultsAreTheStartValues)
{
    const auto& table = settingDefinitions();
    ASSERT_EQ(table.size(), 21);
    QSet<QString> keys;
    int board = 0;
    for (const SettingDefinition& d : table) {
        keys.insert(d.key);
        board += d.board ? 1 : 0;
        // A default text read back and stored again is the same text.
        SettingsValues v;
        // apply parses the text into a fresh SettingsValues and text formats it back, so a default
        // whose parsed value formats differently would fail here.
        d.apply(v, d.defaultText);
        EXPECT_EQ(d.text(v), d.defaultText) << qPrintable(d.key);
    }
    EXPECT_EQ(keys.size(), 21);
    EXPECT_EQ(board, 7);
    // Eighteen of the 21 keys are named; the other three are covered only by the counts above.
    for (const char* key : {"DXCX", "BZQBS", "HSPSZ", "XSDMB", "XSYJBQ", "SDTL", "SWJLX", "SWJRC", "SWJBC", "RZQX",
                            "BPDZ", "XSDBDJ", "XSZFJ", "XSSHM", "XSPBS", "SHJLX", "SHJRC", "SHJBC"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;
    EXPECT_FALSE(keys.contains(kPassPhraseKey));
}

TEST(SettingsTable, MissingSettingsGiveTheDefaults)
{
    MemorySettingsStore empty;
    SettingsValues v;
    // These fields start off their defaults, so the test shows that readAllSettings writes each
    // default rather than leaving a missing key's field untouched.
    v.wireThickness = 6;
    v.largePanel = 1;
    v.boardShowSliderMark = 1;
    readAllSettings(empty, v);
    // A default-constructed SettingsValues is the reference for rheostatMarkMode, whose default
    // number this test does not fix.
    const SettingsValues defaults;
    EXPECT_EQ(v.wireThickness, 4);
    EXPECT_EQ(v.largePanel, 0);
    EXPECT_EQ(v.rheostatMarkMode, defaults.rheostatMarkMode);
    EXPECT_EQ(v.partLabelVisibility, QStringLiteral("全部显示"));
    EXPECT_EQ(v.arrowHeadLength, 15);
    EXPECT_EQ(v.arrowShaftWidth, 3);
    EXPECT_EQ(v.boardNamesInCircle, 1);
    EXPECT_EQ(v.boardShowSliderMark, 0);
    EXPECT_EQ(v.boardArrowHead, 15);
    EXPECT_TRUE(v.passPhrase.isEmpty());
}

TEST(SettingsTable, StoredTextsAreReadAsTheMenusWriteThem)
{
    MemorySettingsStore store;
    // clang-format off
    const std::pair<const char*, const char*> texts[] = {
        {"DXCX", "T"}, {"BZQBS", "2"}, {"HSPSZ", "J"}, {"XSDMB", ""}, {"XSYJBQ", "隐藏电源"}, {"SDTL", "Z"},
        {"SWJLX", "1"}, {"SWJRC", "20"}, {"SWJBC", "5"}, {"RZQX", ""}, {"XSPBS", "Z"}, {"XSZFJ", ""},
        {"SHJRC", "22"}, {"WJMY", "★☆"}};
    // clang-format on
    for (auto [k, t] : texts)
        store.write(QString::fromUtf8(k), QString::fromUtf8(t));
    SettingsValues v;
    readAllSettings(store, v);
    EXPECT_EQ(v.wireThickness, 6);
    EXPECT_EQ(v.rheostatMarkMode, 2);
    EXPECT_EQ(v.showPoweredClock, 0);
    EXPECT_EQ(v.largePanel, 1);
    EXPECT_EQ(v.partLabelVisibility, QStringLiteral("隐藏电源"));
    EXPECT_EQ(v.manualZeroing, 1);
    EXPECT_EQ(v.arrowType, 1);
    EXPECT_EQ(v.arrowHeadLength, 20);
    EXPECT_EQ(v.arrowShaftWidth, 5);
    EXPECT_EQ(v.italicResistorLetter, 0);
    EXPECT_EQ(v.boardShowSliderMark, 1);
    EXPECT_EQ(v.boardShowPolarity, 0);
    EXPECT_EQ(v.boardArrowHead, 22);
    EXPECT_EQ(v.passPhrase, QStringLiteral("★☆"));
    // Each value stores back as the text it came from.
    for (auto [k, t] : texts) {
        // Keys with no table entry, where findSetting gives null, have no text() to compare and
        // are skipped.
        if (findSetting(QString::fromUtf8(k))) {
            EXPECT_EQ(findSetting(QString::fromUtf8(k))->text(v), QString::fromUtf8(t)) << k;
        }
    }
}

// A damaged store cannot give arrows outside what the spinners allow.
TEST(SettingsTable, ArrowSettingsOutsideTheirRangeAreBrought_in)
{
    MemorySettingsStore store;
    // The main window's keys and the board's alike.
    for (const auto& [head, shaft, type] :
         {std::tuple{"SWJRC", "SWJBC", "SWJLX"}, std::tuple{"SHJRC", "SHJBC", "SHJLX"}}) {
        // Written for both key sets: head 99, shaft 40 and type 7 come back as 30, 12 and 1, the
        // upper ends of their ranges.
        store.write(QString::fromLatin1(head), QStringLiteral("99"));
        store.write(QString::fromLatin1(shaft), QStringLiteral("40"));
        store.write(QString::fromLatin1(type), QStringLiteral("7"));
    }
    SettingsValues v;
    readAllSettings(store, v);
    EXPECT_EQ(v.arrowHeadLength, 30);
    EXPECT_EQ(v.arrowShaftWidth, 12);
    EXPECT_EQ(v.arrowType, 1);
    EXPECT_EQ(v.boardArrowHead, 30);
    EXPECT_EQ(v.boardArrowShaft, 12);
    EXPECT_EQ(v.boardArrowType, 1);
    // "abc" reads as 0 and clamps up to the head minimum of 10. SWJBC still holds "40", yet the
    // shaft comes back as 2, because its cap follows the head: 10 / 2 - 3 = 2, just as 30 / 2 - 3
    // = 12 above.
    store.write(QStringLiteral("SWJRC"), QStringLiteral("abc"));
    store.write(QStringLiteral("SHJRC"), QStringLiteral("2147483647999"));
    // The most negative int clamps up to the shaft minimum of 1.
    store.write(QStringLiteral("SHJBC"), QStringLiteral("-2147483648"));
    store.write(QStringLiteral("SHJLX"), QStringLiteral("-5"));
    readAllSettings(store, v);
    EXPECT_EQ(v.arrowHeadLength, 10);
    EXPECT_EQ(v.arrowShaftWidth, 2);
    EXPECT_EQ(v.boardArrowHead, 30);
    EXPECT_EQ(v.boardArrowShaft, 1);
    EXPECT_EQ(v.boardArrowType, 0);
}

// The cases show the parse: leading blanks and trailing junk are skipped, fractions are cut toward
// zero (-3.7 gives -3), an exponent counts ("1e2" gives 100), and overflow stops at the int
// maximum.
TEST(SettingsTable, NumbersAreReadFromTheLeadingDigits)
{
    // clang-format off
    const std::pair<const char*, int> cases[] = {{"15", 15}, {" 12abc", 12}, {"abc", 0}, {"", 0},
                                                 {"-3.7", -3}, {"2.9", 2}, {"1e2", 100}, {"+4", 4},
                                                 {"99999999999999", 2147483647}};
    // clang-format on
    for (auto [text, expected] : cases)
        EXPECT_EQ(settingNumber(QString::fromUtf8(text)), expected) << text;
}

// One menu item: its visible text, the key it writes, and the exact text expected in the store.
struct MenuCase {
    const char* item;
    const char* key;
    const char* stored;
};

// Lets gtest print a failing parameter as item and key instead of raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.item << " -> " << c.key; }

class MenuSettingTest : public ShellTest, public ::testing::WithParamInterface<MenuCase> {};

// Choosing an item writes its setting at once and moves the check mark to it.
TEST_P(MenuSettingTest, ItemWritesItsSettingAndTakesTheCheckMark)
{
    start();
    const MenuCase c = GetParam();
    QAction* item = window().action(QString::fromUtf8(c.item));
    ASSERT_NE(item, nullptr) << c.item;
    redraws.clear();
    solves = 0;
    item->trigger();
    EXPECT_TRUE(stored(QString::fromUtf8(c.key))) << c.item;
    EXPECT_EQ(store_->read(QString::fromUtf8(c.key)), QString::fromUtf8(c.stored)) << c.item;
    EXPECT_TRUE(item->isChecked());
    // The items in one group are exclusive; each sibling must lose its check mark.
    const QList<QAction*> siblings = item->actionGroup()->actions();
    for (QAction* other : siblings) {
        if (other != item) {
            EXPECT_FALSE(other->isChecked()) << qPrintable(other->text());
        }
    }
    EXPECT_TRUE(!redraws.isEmpty() || solves > 0) << c.item;  // shown again
    // What is stored is what the next start reads.
    SettingsValues reread;
    // Reading into a fresh SettingsValues and formatting again shows the stored text parses back
    // to itself.
    readAllSettings(*store_, reread);
    EXPECT_EQ(findSetting(QString::fromUtf8(c.key))->text(reread), QString::fromUtf8(c.stored));
}

// Several items share a key, so the test names add the index. gtest names must be plain
// identifiers, so the Chinese item texts cannot be used.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuSettingTest,
    ::testing::Values(
        MenuCase{"细", "DXCX", "X"}, MenuCase{"中", "DXCX", ""}, MenuCase{"粗", "DXCX", "C"},
        MenuCase{"特粗", "DXCX", "T"}, MenuCase{"隐藏全部标识", "BZQBS", "0"}, MenuCase{"只显动触头标识", "BZQBS", "1"},
        MenuCase{"显示全部标识", "BZQBS", "2"}, MenuCase{"不显示时钟", "HSPSZ", "J"},
        MenuCase{"通电显示时钟", "HSPSZ", "Z"}, MenuCase{"只隐藏电源标签", "XSYJBQ", "隐藏电源"},
        MenuCase{"隐藏所有元件标签", "XSYJBQ", "全部隐藏"}, MenuCase{"显示所有元件标签", "XSYJBQ", "全部显示"},
        MenuCase{"大面板", "XSDMB", ""}, MenuCase{"小面板", "XSDMB", "1"}, MenuCase{"电表需手动调零", "SDTL", "Z"},
        MenuCase{"电表无需调零", "SDTL", "J"}, MenuCase{"短路时不显示火焰", "DLHY", "J"},
        MenuCase{"显示熄灭灯泡", "SDPS", "J"}, MenuCase{"隐藏放大的表名", "BPXSM", "J"},
        MenuCase{"隐藏表盘读数", "BPDZ", "J"}, MenuCase{"R写成正体", "RZQX", ""}, MenuCase{"R写成斜体", "RZQX", "QX"}),
    [](const auto& info) { return std::string(info.param.key) + "_" + std::to_string(info.index); });

TEST_F(ShellTest, SettersSetTheValuesTheRepaintReads)
{
    start();
    window().setWireThickness(6);
    EXPECT_EQ(app->settings().wireThickness, 6);
    window().setRheostatMarkMode(0);
    EXPECT_EQ(app->settings().rheostatMarkMode, 0);
    // clockFrozen is set beforehand to show that hiding the powered clock also clears it.
    app->clockFrozen = 1;
    window().setPoweredClockShown(0);
    EXPECT_EQ(app->settings().showPoweredClock, 0);
    EXPECT_EQ(app->clockFrozen, 0);
    // Any other label text is kept and stored, and the marks stay where they were.
    window().setComponentLabelVisibility(QStringLiteral("全部隐藏"));
    window().setComponentLabelVisibility(QStringLiteral("别的"));
    EXPECT_EQ(app->settings().partLabelVisibility, QStringLiteral("别的"));
    EXPECT_EQ(store_->read(QStringLiteral("XSYJBQ")), QStringLiteral("别的"));
    EXPECT_TRUE(window().action(QStringLiteral("隐藏所有元件标签"))->isChecked());
}

// Three setters run, but only two undo entries appear, one for each option in the test's name.
TEST_F(ShellTest, ZeroingAndBurntLampOptionsAreUndoSteps)
{
    start();
    const int before = app->experiment().experimentUndoStack.size();
    window().setManualZeroing(1);
    window().setBurntLampLook(0);
    window().setFireEffect(0);
    EXPECT_EQ(app->experiment().experimentUndoStack.size(), before + 2);
    EXPECT_EQ(solves, 1);  // the needles rest elsewhere with manual zeroing
}

// One step of the head spinner: the direction, the head and shaft box texts before it, and the
// results.
struct HeadCase {
    int step;
    const char* head;
    const char* shaft;
    int expectedHead;
    const char* expectedShaftBox;  // the shaft boxes after the step
};

void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.step << " from " << c.head; }

class ArrowHeadTest : public ShellTest, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(ArrowHeadTest, HeadIsClampedAndTheShaftKeptUnderItsCap)
{
    start();
    const HeadCase c = GetParam();
    for (const char* s : {"实物箭柄编辑框小", "实物箭柄编辑框大"})
        control<QLineEdit>(QString::fromUtf8(s))->setText(QString::fromUtf8(c.shaft));
    store_->write(QStringLiteral("SWJBC"), QStringLiteral("unchanged"));
    window().setArrowHeadLength(c.step, QString::fromUtf8(c.head), QString::fromUtf8(c.shaft));
    EXPECT_EQ(app->settings().arrowHeadLength, c.expectedHead);
    EXPECT_EQ(store_->read(QStringLiteral("SWJRC")), QString::number(c.expectedHead));
    for (const char* s : {"实物箭刃编辑框小", "实物箭刃编辑框大"})
        EXPECT_EQ(control<QLineEdit>(QString::fromUtf8(s))->text(), QString::number(c.expectedHead));
    for (const char* s : {"实物箭柄编辑框小", "实物箭柄编辑框大"})
        EXPECT_EQ(control<QLineEdit>(QString::fromUtf8(s))->text(), QString::fromUtf8(c.expectedShaftBox));
    EXPECT_EQ(store_->read(QStringLiteral("SWJBC")), QStringLiteral("unchanged"));
    // With integer division, a head of 15 gives 15 / 2 - 3 = 4.
    const int cap = c.expectedHead / 2 - 3;
    EXPECT_EQ(window().hintBox()->toPlainText(), QStringLiteral("当前箭刃长对应的箭柄粗上限值为%1。").arg(cap));
}

// Traced: 15+1 gives 16 with cap 5, so shaft 3 stays. 30+1 stops at 30. 10-1 stops at 10 with cap
// 2, so shaft 3 drops to 2. 16-1 gives 15 with cap 4, so shaft 5 drops to 4. "abc" reads as 0, 0+1
// clamps to 10, and the shaft drops to 2.
INSTANTIATE_TEST_SUITE_P(Steps, ArrowHeadTest,
                         ::testing::Values(HeadCase{1, "15", "3", 16, "3"}, HeadCase{1, "30", "3", 30, "3"},
                                           HeadCase{-1, "10", "3", 10, "2"}, HeadCase{-1, "16", "5", 15, "4"},
                                           HeadCase{-1, "17", "5", 16, "5"}, HeadCase{1, "abc", "9", 10, "2"}),
                         [](const auto& info) { return "step" + std::to_string(info.index); });

TEST_F(ShellTest, ArrowTypeWrapsAndIsStored)
{
    start();
    // The type has two values that wrap: 0+1 is 1, 1+1 is 0, and 0-1 is 1.
    window().setArrowType(1);
    EXPECT_EQ(app->settings().arrowType, 1);
    EXPECT_EQ(store_->read(QStringLiteral("SWJLX")), QStringLiteral("1"));
    window().setArrowType(1);
    EXPECT_EQ(app->settings().arrowType, 0);
    window().setArrowType(-1);
    EXPECT_EQ(app->settings().arrowType, 1);
    // The spinner beside the preview steps it too.
    QWidget* spinner = control(QStringLiteral("实物箭类调节器大"));
    // The spinner's child named "up" steps the type from 1 and wraps it to 0.
    QTest::mouseClick(spinner->findChild<QWidget*>(QStringLiteral("up")), Qt::LeftButton);
    EXPECT_EQ(app->settings().arrowType, 0);
}

TEST_F(ShellTest, StoredSettingsAreShownAtStart)
{
    presetSettings = {{QStringLiteral("DXCX"), QStringLiteral("C")},
                      {QStringLiteral("BZQBS"), QStringLiteral("0")},
                      {QStringLiteral("SWJRC"), QStringLiteral("24")},
                      {QStringLiteral("SDTL"), QStringLiteral("Z")}};
    start();
    EXPECT_TRUE(window().action(QStringLiteral("粗"))->isChecked());
    EXPECT_TRUE(window().action(QStringLiteral("隐藏全部标识"))->isChecked());
    EXPECT_TRUE(window().action(QStringLiteral("电表需手动调零"))->isChecked());
    // HSPSZ is not preset, so this mark shows the default is clock shown.
    EXPECT_TRUE(window().action(QStringLiteral("通电显示时钟"))->isChecked());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("实物箭刃编辑框小"))->text(), QStringLiteral("24"));
    // The shaft box shows its default of 3, which is within the cap of 24 / 2 - 3 = 9, so it is
    // left as is.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("实物箭柄编辑框大"))->text(), QStringLiteral("3"));
}

}  // namespace
}  // namespace qm::test
