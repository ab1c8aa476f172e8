/*
 * Builds the settings panel's part page for one Component from a table that gives each kind its
 * category text, default help, box rules and a fill function. panelContentOf starts from an empty
 * page and writes the part's name. fillByKind finds the kind's entry, copies its help and rules
 * into a PageFill, lets the fill write texts and captions and change help or rules by state, then
 * looks up the help lines. panelContentOf then applies value hiding and wiring to the rules and
 * turns the closed bit mask into per-box enabled flags.
 */
#include "panel/panel_content.h"

#include <QList>
#include <cmath>
#include <cstdio>
#include <span>

#include "model/components.h"
#include "render/hint_texts.h"

namespace qm {

namespace {

using B = PanelBox;

// Each PanelBox maps to one bit by its enum index: Name is bit 0 and RatedCurrent bit 6, so
// Resistance (index 3) gives 8.
constexpr unsigned bit(B b) { return 1u << int(b); }
// All six boxes but Name; as a disabled mask it leaves only the name open, for kinds with nothing
// to set.
constexpr unsigned kValueBoxes = bit(B::Category) | bit(B::Voltage) | bit(B::Resistance) | bit(B::Contact) |
                                 bit(B::RatedVoltage) | bit(B::RatedCurrent);

// Stored reals are compared with small integer codes within 1e-7, so a value read back as
// 0.99999999 still counts as 1.
bool near(double a, double b) { return std::abs(a - b) <= 1e-7; }

// The help texts, in the order of HelpText.
// clang-format off
enum HelpText {
    // The order of these names must match the order of the lists in helpTexts, since a HelpText
    // indexes that list directly; the three dual-range entries of each meter must also stay
    // consecutive, because the dual fills add the state to the first of them.
    HighEnergySource, DryCells, StorageCells, SwitchHelp, DoubleThrowHelp, LampHelp, TemperatureLampHelp, BellHelp,
    ResistorHelp, ResistanceBoxHelp, RheostatHelp, MotorHelp, GalvanometerHelp, AmmeterSingleHelp, AmmeterDual0,
    AmmeterDual1, AmmeterDual2, VoltmeterSingleHelp, VoltmeterDual0, VoltmeterDual1, VoltmeterDual2, MultimeterHelp,
    DiodeHelp, TerminalPostHelp, TestBenchHelp, FlaskHelp,
};
// clang-format on

const QList<QStringList>& helpTexts()
{
    // clang-format off
    static const QList<QStringList> texts = {
        // high-energy source (`state` 0)
        {QStringLiteral("  高能电池电压和内阻可在设置面板中随意设置。"), QStringLiteral("  高能电池未连接导线时，在设置面板中可更改电池正负极方向。"), QStringLiteral("  高能电池未连接导线时，可在设置面板中切换成干电池组或蓄电池组；双击可直接切换成干电池组。")},
        // dry cells (`state` 1 to 4)
        {QStringLiteral("  每节干电池电压为1.5伏，内阻可随意设置。"), QStringLiteral("  干电池未连接导线时，在设置面板中可设置干电池节数和电池正负极方向。"), QStringLiteral("  干电池未连接导线时，可在设置面板中切换成蓄电池组或高能电池，其中高能电池电压可以任意设置；双击可直接切换成蓄电池组。")},
        // storage cells (`state` 5 to 7)
        {QStringLiteral("  每节蓄电池电压为2伏，内阻可随意设置。"), QStringLiteral("  蓄电池未连接导线时，在设置面板中可设置蓄电池节数和电池正负极方向。"), QStringLiteral("  蓄电池未连接导线时，可在设置面板中切换成高能电池或干电池组，其中高能电池电压可以任意设置；双击可直接切换成高能电池。")},
        // `开关`
        {QStringLiteral("  用选择工具双击可改变开关的开合状态。"), QStringLiteral(" (鼠标右击实验区可快速切换到选择工具)")},
        // `双掷`
        {QStringLiteral("  用选择工具双击双掷开关左半侧或右半侧可改变其原有的开合状态。"), QStringLiteral(" (鼠标右击实验区可快速切换到选择工具)")},
        // `电灯`
        {QStringLiteral("  软件默认常规电灯随温度变化电阻基本不变。"), QStringLiteral("  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， ＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。"), QStringLiteral("  上述状态只反映电灯发光颜色，不代表发光强度。"), QStringLiteral("  用选择工具双击可把非断路电灯切换成断路电灯(灯丝烧断)，也可把断路电灯切换成正常电灯。"), QStringLiteral("  用选择工具右击可把非短路电灯切换成短路电灯，也可把短路电灯切换成正常电灯。"), QStringLiteral(" (鼠标右击实验区可快速切换到选择工具)")},
        // `温变电灯`
        {QStringLiteral("  变阻电灯模拟现实中的白炽灯电阻随温度增加而增大。设置面板中的电阻值为常温下的电阻值，不是升温后的实时电阻值。"), QStringLiteral("  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，＞1/2且≤3/4额定电压低亮， ＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。"), QStringLiteral("  上述状态只反映电灯发光颜色，不代表发光强度。"), QStringLiteral("  用选择工具双击可把非断路电灯切换成断路电灯(灯丝烧断)，也可把断路电灯切换成正常电灯。"), QStringLiteral("  用选择工具右击可把非短路电灯切换成短路电灯，也可把短路电灯切换成正常电灯。"), QStringLiteral(" (鼠标右击实验区可快速切换到选择工具)")},
        // `电铃`
        {QStringLiteral("  此电铃不分正负极，通电时电铃内电磁铁吸引金属弹片使弹片末端的小锤敲击铃铛，同时弹片离开电磁铁的电极触点致电磁铁断电失去磁性，于是弹片重新回位又接触电磁铁电极触点使电磁铁再次通电致小锤再次敲击铃铛，周而复始，小锤反复敲击铃铛发出连续铃声。"), QStringLiteral("  软件默认电铃发声时及不发声时电阻均基本不变。电铃两端电压＜2/3额定电压不发声，≥2/3额定电压时电铃工作发出铃声。")},
        // `电阻`
        {QStringLiteral("  教学电阻，可在设置面板中设置自定义电阻值及状态。"), QStringLiteral("  用选择工具双击可把非断路电阻切换成断路电阻，也可把断路电阻切换成正常电阻。"), QStringLiteral("  用选择工具右击可把非短路电阻切换成短路电阻，也可把短路电阻切换成正常电阻。"), QStringLiteral(" (鼠标右击实验区可快速切换到选择工具)")},
        // `电阻箱`
        {QStringLiteral("  电阻箱可调阻值范围0—9999.9Ω，用选择工具右击电阻箱可显示电阻箱设置窗口，并可操作旋钮。"), QStringLiteral(" (鼠标右击实验区可快速切换到选择工具)")},
        // `变阻器`
        {QStringLiteral("  当选择工具指针在动触头矩形范围内，用鼠标拖动动触头可改变动触头位置。"), QStringLiteral("  在设置面板中点击触点位置项的＋－号可微调动触头位置。"), QStringLiteral("  当选择工具指针在动触头矩形范围内，且鼠标左右键为放松状态时，滚动鼠标滚轮也可微调动触头位置。"), QStringLiteral("  在文件菜单中可设置是否显示变阻器的各端点标识。"), QStringLiteral(" (鼠标右击实验区可快速切换到选择工具)")},
        // `电动机`
        {QStringLiteral("  电动机内电流方向决定转动方向，从红接线柱流向蓝接线柱顺时针转，从蓝接线柱流向红接线柱反时针转。"), QStringLiteral(""), QStringLiteral("  电压等于零不转，＞0且≤1/3额定电压慢转，＞1/3且≤2/3额定电压中速转，＞2/3额定电压高速转。")},
        // `流计单`
        {QStringLiteral("  量程值为电流计的额定电流值，量程和内阻可随意设置。"), QStringLiteral("  鼠标右击电流计可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `流表单`
        {QStringLiteral("  量程值为电流表的额定电流值，通用电流表的量程和内阻可随意设置。"), QStringLiteral("  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成双量程电流表。"), QStringLiteral("  鼠标右击通用电流表可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `流表双`, `state` 0
        {QStringLiteral("  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。"), QStringLiteral("  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。"), QStringLiteral("  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。"), QStringLiteral("  鼠标右击双量程电流表可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `流表双`, `state` 1
        {QStringLiteral("  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。"), QStringLiteral("  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。"), QStringLiteral("  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。"), QStringLiteral("  鼠标右击双量程电流表可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `流表双`, `state` 2
        {QStringLiteral("  量程值为电流表的额定电流值，当前额定电流为3A，内阻可随意设置。"), QStringLiteral("  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。"), QStringLiteral("  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。"), QStringLiteral("  鼠标右击双量程电流表可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `压表单`
        {QStringLiteral("  量程值为电压表的额定电压值，通用电压表的量程和内阻可随意设置。"), QStringLiteral("  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成双量程电压表。"), QStringLiteral("  鼠标右击通用电压表可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `压表双`, `state` 0
        {QStringLiteral("  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。"), QStringLiteral("  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。"), QStringLiteral("  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。"), QStringLiteral("  鼠标右击双量程电压表可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `压表双`, `state` 1
        {QStringLiteral("  量程值为电压表的额定电压值，当前额定电压为3V，内阻可随意设置。"), QStringLiteral("  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。"), QStringLiteral("  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。"), QStringLiteral("  鼠标右击双量程电压表可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `压表双`, `state` 2
        {QStringLiteral("  量程值为电压表的额定电压值，当前额定电压为15V，内阻可随意设置。"), QStringLiteral("  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。"), QStringLiteral("  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。"), QStringLiteral("  鼠标右击双量程电压表可显示放大的表盘。"), QStringLiteral("  在文件菜单中可设置是否在放大表盘中显示放大的表名。")},
        // `多用表`
        {QStringLiteral("  电流档内阻约等于0，电压档内阻无穷大，10KΩ档表内电池为9V，1Ω—1KΩ档表内电池为1.5V。"), QStringLiteral("  右击多用表可显示放大的多用表窗口以操作各旋钮。"), QStringLiteral("  只允许用表笔去接触元件接线柱或导线端头，不支持用导线去连接表笔。表笔操作：先点击表笔杆再点击目标点。两表笔针尖接触针尖时为表笔短接，否则两表笔为不接触。")},
        // `二极管`
        {QStringLiteral("  软件只模拟发光二极管的单向导通特性和发光特性，导通时电阻约等于零，其他特性均不模拟。"), QStringLiteral("  发光二极管的长引脚为正极，短引脚为负极。二极管未连接导线时，在设置面板中可更改引脚正负极方向。"), QStringLiteral("  软件默认只有导线端头或多用表表笔尖与引脚末端相接时才算相连，别的方式均视为不相连。"), QStringLiteral("  发光二极管颜色可任意设置为以下三种颜色之一：1、红色；2、黄色；3、蓝色。")},
        // `接线柱`
        {QStringLiteral("  接线柱用于连接导线，为电路中的节点，方便电路分析。")},
        // `电阻测试`
        {QStringLiteral("  电阻测试台用于研究金属丝电阻与长度、横截面、金属电阻率等因素的关系，软件默认模拟常温下的测试结果。"), QStringLiteral("  金属丝材料、长度、直径可在设置面板中设置，长度也可通过移动滑块设置。金属丝可设长度≤82.4历米，金属丝可设直径≤3毫米。")},
        // `电热烧瓶`
        {QStringLiteral("  电热烧瓶用于探究焦耳定律。"), QStringLiteral("  烧瓶内装50克煤油，默认常温20摄氏度，温度计刻度从0-80摄氏度，电热丝电阻可在设置面板中随意设置。"), QStringLiteral("  右击电热烧瓶，可显示温度计局部放大图。双击瓶底电阻值标识可弹出电阻值修改窗口。"), QStringLiteral("  为节约时间，程序不模拟煤油冷却过程，默认当烧瓶电流为零时，煤油即回到常温20摄氏度。"), QStringLiteral("  文件菜单中可设置电热烧瓶通电时是否显示时钟，单击时钟可切换是否冻结全部电热烧瓶状态。右击时钟区域，可切换通电时是否显示时钟。")},
    };
    // clang-format on
    return texts;
}

// What differs by kind besides the texts: which boxes are closed, which values can be
// hidden and which boxes close while the part is wired.
struct KindRules {
    // Bit mask of boxes that can never be pressed for this kind.
    unsigned disabled;
    // Bit mask of boxes whose text is replaced by the hidden text and closed when the part's
    // values are hidden.
    unsigned hidden;
    // Bit mask of boxes that close only while the part has a wire on it.
    unsigned closedWhileWired;
};

// State 1 is an open resistor, -1 a shorted one; every other state reads as normal.
QString resistorStateText(int state)
{
    return state == 1 ? QStringLiteral("断路") : state == -1 ? QStringLiteral("短路") : QStringLiteral("正常");
}

// state2 0 shows the ┼ sign, any other value the ─ sign.
QString polarityText(int state2) { return state2 == 0 ? QStringLiteral("┼") : QStringLiteral("─"); }

// Values within 1e-7 of 0, 1 and 2 give the three colours; any other value gives nullopt, which
// leaves the box's text as it was.
std::optional<QString> diodeColourText(double value)
{
    static const QStringList names = {QStringLiteral("红色"), QStringLiteral("黄色"), QStringLiteral("蓝色")};
    for (int i = 0; i < names.size(); ++i)
        if (near(value, i))
            return names[i];
    return std::nullopt;
}

// Metal codes start at 1, so values near 1 to 5 name the five wires and 0 or anything else gives
// nullopt.
std::optional<QString> metalText(double value)
{
    static const QStringList names = {QStringLiteral("镍铬合金丝"), QStringLiteral("铜镍合金丝"),
                                      QStringLiteral("铁丝"), QStringLiteral("铝丝"), QStringLiteral("铜丝")};
    for (int i = 0; i < names.size(); ++i)
        if (near(value, i + 1))
            return names[i];
    return std::nullopt;
}

// Rounds to six decimals so panelReal's 13 digits show no float noise: 0.12345678 becomes
// 123456.78, rounds to 123457, and comes back as 0.123457.
double roundedTo6(double value) { return std::round(value * 1e6) / 1e6; }

// Writes one kind's boxes of the page; a row may change its category, help and rules by state.
struct PageFill {
    // The page being written; fills set its texts, captions and flags through this reference.
    PanelContent& p;
    // Copied from the table, so a fill can pick a help by state without changing the table.
    HelpText help;
    // Also a copy; a fill may add or drop bits for this part only.
    KindRules rules;
    // Passed through from panelContentOf; only the value 1 closes a normal lamp's category box.
    int hasTemperatureLamp;

    // A nullopt text is stored as is and leaves the box's old text in place.
    void set(B b, const std::optional<QString>& text) { p.texts[int(b)] = text; }
    // Only value boxes have captions: b must be Voltage to RatedCurrent, so Voltage (2) writes
    // captions[0] and RatedCurrent (6) captions[4].
    void caption(B b, const QString& text) { p.captions[int(b) - kFirstValueBox] = text; }
};

// One kind's page: the category shown, its help, its rules and the values it fills.
struct KindPage {
    QString kind;
    // The power source's entry leaves this empty because its category depends on its state.
    QString category;  // empty when the fill sets it
    HelpText help;
    KindRules rules;
    // Writes the kind's values into the PageFill; it may also change help and rules.
    void (*fill)(const Component& c, PageFill& f);
};

// Used by kinds whose page shows only name, category and help.
void noValues(const Component&, PageFill&) {}

// The state selects the source type: 1 to 4 are dry cells with state cells, 5 and above are
// storage cells with state − 4 cells, and 0 or below is a high-energy source.
void fillSource(const Component& c, PageFill& f)
{
    f.set(B::Resistance, panelReal(c.resistance));
    // Any internal resistance above 1e-7 is drawn in red.
    f.p.resistanceRed = c.resistance > 1e-7;
    f.set(B::Contact, polarityText(c.state2));
    f.caption(B::Contact, QStringLiteral("左侧极性(L)："));
    if (c.state >= 1 && c.state <= 4) {
        f.set(B::Category, QStringLiteral("干电池"));
        f.caption(B::Voltage, QStringLiteral("节数(\u039D)："));
        f.set(B::Voltage, QString::number(c.state));
        f.help = DryCells;
    } else if (c.state >= 5) {
        f.set(B::Category, QStringLiteral("蓄电池"));
        f.caption(B::Voltage, QStringLiteral("节数(\u039D)："));
        // State 7, for example, shows 3 storage cells.
        f.set(B::Voltage, QString::number(c.state - 4));
        // Storage cells replace the polarity caption set above with the front-electrode caption.
        f.caption(B::Contact, QStringLiteral("前方电极(F)："));
        f.help = StorageCells;
    } else {
        // A high-energy source's voltage is a value of its own.
        f.set(B::Category, QStringLiteral("高能电池"));
        f.set(B::Voltage, panelReal(c.value));
        f.help = HighEnergySource;
        // Only the high-energy source's voltage can be hidden, and it stays open while wired; for
        // cell counts the table keeps Voltage closed while wired.
        f.rules.hidden |= bit(B::Voltage);
        f.rules.closedWhileWired &= ~bit(B::Voltage);
    }
}

// Both switch kinds show a fixed resistance of 0.
void fillSwitch(const Component&, PageFill& f) { f.set(B::Resistance, QStringLiteral("0")); }

void fillLamp(const Component& c, PageFill& f)
{
    // One fill serves both lamp kinds: a normal lamp shows resistance, a temperature lamp shows
    // extra as its resistance.
    const bool normal = c.kind == kind::Lamp;
    f.set(B::Resistance, panelReal(normal ? c.resistance : c.extra));
    f.caption(B::Contact, QStringLiteral("元件状态(C)："));
    f.set(B::Contact, lampStateText(c.state));
    f.set(B::RatedVoltage, panelReal(c.voltageRating));
    // The experiment holds one temperature lamp: while it is there no lamp can become one.
    if (normal && f.hasTemperatureLamp == 1)
        f.rules.disabled |= bit(B::Category);
}

void fillResistanceAndRating(const Component& c, PageFill& f)
{
    f.set(B::Resistance, panelReal(c.resistance));
    f.set(B::RatedVoltage, panelReal(c.voltageRating));
}

void fillResistor(const Component& c, PageFill& f)
{
    f.set(B::Resistance, panelReal(c.resistance));
    f.caption(B::Contact, QStringLiteral("元件状态(C)："));
    f.set(B::Contact, resistorStateText(c.state));
}

void fillResistance(const Component& c, PageFill& f) { f.set(B::Resistance, panelReal(c.resistance)); }

void fillRheostat(const Component& c, PageFill& f)
{
    f.set(B::Resistance, panelReal(c.resistance));
    // The contact position is shown as the integer state, and stepsVisible brings up the − and +
    // labels used to adjust it.
    f.set(B::Contact, QString::number(c.state));
    f.p.stepsVisible = true;
}

void fillMotor(const Component& c, PageFill& f)
{
    f.set(B::RatedVoltage, panelReal(c.voltageRating));
    // The motor uses the rated-current row for its rated power, taken from extra.
    f.caption(B::RatedCurrent, QStringLiteral("额定功率(W)："));
    f.set(B::RatedCurrent, panelReal(c.extra));
}

// An ideal meter shows its resistance as a text; a real one in red.
void fillMeterResistance(const Component& c, PageFill& f, const QString& idealText)
{
    // A resistance within 1e-7 of zero counts as ideal and shows ≈0 for ammeters or ∞ for
    // voltmeters; panelContentOf clears the red again if the resistance is hidden.
    if (std::abs(c.resistance) <= 1e-7) {
        f.set(B::Resistance, idealText);
    } else {
        f.set(B::Resistance, panelReal(c.resistance));
        f.p.resistanceRed = true;
    }
}

void fillAmmeter(const Component& c, PageFill& f)
{
    fillMeterResistance(c, f, kIdealAmmeterText);
    // Ammeters and the galvanometer show their current range in the rated-current row.
    f.set(B::RatedCurrent, panelReal(c.currentRange));
}

void fillVoltmeter(const Component& c, PageFill& f)
{
    fillMeterResistance(c, f, kIdealVoltmeterText);
    // Voltmeters show their voltage rating in the rated-voltage row.
    f.set(B::RatedVoltage, panelReal(c.voltageRating));
}

// A dual-range meter's help names its range.
void fillDualAmmeter(const Component& c, PageFill& f)
{
    fillAmmeter(c, f);
    // The state is clamped to 0..2 so any state picks one of the three dual help texts; state 5
    // gives AmmeterDual2.
    f.help = HelpText(AmmeterDual0 + std::clamp(c.state, 0, 2));
}

void fillDualVoltmeter(const Component& c, PageFill& f)
{
    fillVoltmeter(c, f);
    // Same clamp as the ammeter, over the voltmeter's three texts.
    f.help = HelpText(VoltmeterDual0 + std::clamp(c.state, 0, 2));
}

void fillDiode(const Component& c, PageFill& f)
{
    f.caption(B::Voltage, QStringLiteral("颜色(C)："));
    // An unknown colour code leaves the box's text as it was.
    f.set(B::Voltage, diodeColourText(c.value));
    f.caption(B::Contact, QStringLiteral("左侧极性(L)："));
    f.set(B::Contact, polarityText(c.state2));
}

void fillTestBench(const Component& c, PageFill& f)
{
    f.caption(B::Voltage, QStringLiteral("金属丝："));
    f.set(B::Voltage, metalText(c.value));
    // The test bench reuses rows: Voltage holds the metal, RatedVoltage the length and
    // RatedCurrent the diameter, with captions changed to match.
    f.set(B::Resistance, panelReal(roundedTo6(c.resistance)));
    f.caption(B::RatedVoltage, QStringLiteral("长度（cm)："));
    f.set(B::RatedVoltage, panelReal(c.voltageRating));
    f.caption(B::RatedCurrent, QStringLiteral("直径（mm)："));
    f.set(B::RatedCurrent, panelReal(c.currentRange));
}

// The flask's resistance is rounded the same way as the test bench's.
void fillFlask(const Component& c, PageFill& f) { f.set(B::Resistance, panelReal(roundedTo6(c.resistance))); }

// Voltage and Contact are closed for every meter; the kind table below adds each meter's other
// closed boxes.
constexpr unsigned kMeterClosed = bit(B::Voltage) | bit(B::Contact);

// Rules are {closed, can be hidden, closed while wired}.
std::span<const KindPage> kindPages()
{
    // clang-format off
    static const KindPage pages[] = {
        {kind::PowerSource, {}, DryCells, {bit(B::RatedVoltage) | bit(B::RatedCurrent), bit(B::Resistance),
                                          bit(B::Category) | bit(B::Voltage) | bit(B::Contact)}, fillSource},
        {kind::Switch, QStringLiteral("开关"), SwitchHelp, {kValueBoxes, 0, 0}, fillSwitch},
        {kind::DoubleThrow, QStringLiteral("双掷开关"), DoubleThrowHelp, {kValueBoxes, 0, 0}, fillSwitch},
        {kind::Lamp, QStringLiteral("常规电灯"), LampHelp,
         {bit(B::Voltage) | bit(B::RatedCurrent), bit(B::Resistance) | bit(B::RatedVoltage) | bit(B::Contact), 0},
         fillLamp},
        {kind::TemperatureLamp, QStringLiteral("变阻电灯"), TemperatureLampHelp,
         {bit(B::Voltage) | bit(B::RatedCurrent), bit(B::Resistance) | bit(B::RatedVoltage) | bit(B::Contact), 0},
         fillLamp},
        {kind::Bell, QStringLiteral("内击式直流电铃"), BellHelp,
         {bit(B::Category) | bit(B::Voltage) | bit(B::Contact) | bit(B::RatedCurrent),
          bit(B::Resistance) | bit(B::RatedVoltage), 0},
         fillResistanceAndRating},
        {kind::Resistor, QStringLiteral("教学电阻"), ResistorHelp,
         {bit(B::Category) | bit(B::Voltage) | bit(B::RatedVoltage) | bit(B::RatedCurrent),
          bit(B::Resistance) | bit(B::Contact), 0},
         fillResistor},
        {kind::ResistanceBox, QStringLiteral("电阻箱"), ResistanceBoxHelp, {kValueBoxes & ~bit(B::Resistance), 0, 0},
         fillResistance},
        {kind::Rheostat, QStringLiteral("变阻器"), RheostatHelp,
         {kValueBoxes & ~bit(B::Resistance), bit(B::Resistance), 0}, fillRheostat},
        {kind::Motor, QStringLiteral("电动机"), MotorHelp,
         {bit(B::Category) | bit(B::Voltage) | bit(B::Resistance) | bit(B::Contact),
          bit(B::RatedVoltage) | bit(B::RatedCurrent), 0},
         fillMotor},
        {kind::Galvanometer, QStringLiteral("灵敏电流计"), GalvanometerHelp,
         {kMeterClosed | bit(B::Category) | bit(B::RatedVoltage), bit(B::Resistance) | bit(B::RatedCurrent), 0},
         fillAmmeter},
        {kind::AmmeterSingle, QStringLiteral("通用电流表"), AmmeterSingleHelp,
         {kMeterClosed | bit(B::RatedVoltage), bit(B::Resistance) | bit(B::RatedCurrent), bit(B::Category)},
         fillAmmeter},
        {kind::AmmeterDual, QStringLiteral("双量程电流表"), AmmeterDual0,
         {kMeterClosed | bit(B::RatedVoltage) | bit(B::RatedCurrent), bit(B::Resistance), bit(B::Category)},
         fillDualAmmeter},
        {kind::VoltmeterSingle, QStringLiteral("通用电压表"), VoltmeterSingleHelp,
         {kMeterClosed | bit(B::RatedCurrent), bit(B::Resistance) | bit(B::RatedVoltage), bit(B::Category)},
         fillVoltmeter},
        {kind::VoltmeterDual, QStringLiteral("双量程电压表"), VoltmeterDual0,
         {kMeterClosed | bit(B::RatedVoltage) | bit(B::RatedCurrent), bit(B::Resistance), bit(B::Category)},
         fillDualVoltmeter},
        {kind::Multimeter, QStringLiteral("多用表"), MultimeterHelp, {kValueBoxes, 0, 0}, noValues},
        {kind::TerminalPost, QStringLiteral("接线柱"), TerminalPostHelp, {kValueBoxes, 0, 0}, noValues},
        {kind::Diode, QStringLiteral("发光二极管"), DiodeHelp,
         {bit(B::Category) | bit(B::Resistance) | bit(B::RatedVoltage) | bit(B::RatedCurrent), 0, bit(B::Contact)},
         fillDiode},
        {kind::TestBench, QStringLiteral("电阻测试台"), TestBenchHelp,
         {bit(B::Category) | bit(B::Resistance) | bit(B::Contact), bit(B::Resistance), 0}, fillTestBench},
        {kind::Flask, QStringLiteral("电热烧瓶"), FlaskHelp, {kValueBoxes & ~bit(B::Resistance), 0, 0}, fillFlask},
    };
    // clang-format on
    return pages;
}

// Fills texts, captions, category and help by kind; returns the kind's rules.
KindRules fillByKind(const Component& c, int hasTemperatureLamp, PanelContent& p)
{
    // Linear search on the kind string; the first matching entry wins.
    for (const KindPage& page : kindPages()) {
        if (page.kind != c.kind)
            continue;
        // Help and rules are copied here, so the fill changes only this result.
        PageFill f{p, page.help, page.rules, hasTemperatureLamp};
        // An empty category leaves the box for the fill to set.
        if (!page.category.isEmpty())
            f.set(B::Category, page.category);
        // The fill runs after the default category, so it may overwrite it.
        page.fill(c, f);
        // The help is looked up after the fill, so a help chosen by state takes effect.
        p.help = helpTexts().at(f.help);
        // The returned rules include any changes the fill made.
        return f.rules;
    }
    // Not a kind of the experiment: the name alone, nothing to press.
    return {kValueBoxes, 0, 0};
}

}  // namespace

// Caption order follows the value boxes, Voltage first and RatedCurrent last.
const std::array<QString, 5>& defaultValueCaptions()
{
    static const std::array<QString, 5> captions = {QStringLiteral("电压(Ⅴ)："), QStringLiteral("电阻(Ω)："),
                                                    QStringLiteral("触点位置(%)："), QStringLiteral("额定电压(V)："),
                                                    QStringLiteral("额定电流(A)：")};
    return captions;
}

// %.13g gives at most 13 significant digits with trailing zeros dropped: 1.5 shows as "1.5", 0.1 +
// 0.2 as "0.3", and very small or large values use an exponent, such as "1e-20".
QString panelReal(double value)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.13g", value);
    return QString::fromLatin1(buf);
}

// Each kind excluded here also has an empty hidden mask in the kind table.
bool honoursValueHidden(const QString& k)
{
    return !(k == kind::Switch || k == kind::DoubleThrow || k == kind::Multimeter || k == kind::TerminalPost ||
             k == kind::ResistanceBox || k == kind::Diode || k == kind::Flask);
}

PanelContent emptyPanelContent()
{
    PanelContent p;
    p.captions = defaultValueCaptions();
    // Every text is an empty string rather than nullopt, so an empty page clears every box.
    for (auto& t : p.texts)
        t = QString();
    return p;
}

PanelContent panelContentOf(const Component& part, int hasTemperatureLamp, int wired)
{
    // Every value box starts empty; the kind fills what it shows.
    PanelContent p = emptyPanelContent();
    // The name is written before the fill and is never hidden or closed.
    p.texts[int(B::Name)] = part.label;
    const KindRules rules = fillByKind(part, hasTemperatureLamp, p);
    unsigned closed = rules.disabled;
    // Values are hidden only when the part asks for it and its kind has hideable boxes;
    // valuesShown false selects the ? picture.
    if (part.valueHidden != 0 && rules.hidden != 0) {
        p.valuesShown = false;
        for (int b = 0; b < kPanelBoxCount; ++b)
            if (rules.hidden & (1u << b))
                p.texts[b] = kHiddenValueText;
        // Hidden boxes are also closed, so their values cannot be changed while hidden.
        closed |= rules.hidden;
        // A hidden resistance must not give away by its colour whether the meter is ideal.
        if (rules.hidden & bit(B::Resistance))
            p.resistanceRed = false;
    }
    // Only a wired value of exactly 1 adds the closed-while-wired boxes.
    if (wired == 1)
        closed |= rules.closedWhileWired;
    for (int b = 0; b < kPanelBoxCount; ++b)
        p.enabled[b] = b == int(B::Name) || !(closed & (1u << b));
    return p;
}

// This list drops the category-switch line of the table's dual texts and ends with a double-click
// line instead.
const QStringList& unwiredDualAmmeterHelp()
{
    // clang-format off
    static const QStringList text = {
        QStringLiteral("  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。"),
        QStringLiteral("  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。"),
        QStringLiteral("  鼠标右击双量程电流表可显示放大的表盘。"),
        QStringLiteral("  电流表未连接导线时，用选择工具双击可随意切换电流表类型。")};
    // clang-format on
    return text;
}

// The voltmeter counterpart, with the same four lines.
const QStringList& unwiredDualVoltmeterHelp()
{
    static const QStringList text = {
        QStringLiteral("  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。"),
        QStringLiteral("  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。"),
        QStringLiteral("  鼠标右击双量程电压表可显示放大的表盘。"),
        QStringLiteral("  电压表未连接导线时，用选择工具双击可随意切换电压表类型。")};
    return text;
}

// Only switch, double-throw switch and rheostat have a lead; any other kind gives nullopt.
std::optional<QString> boardPartHelpLead(const QString& k)
{
    if (k == kind::Switch)
        return QStringLiteral("  用选择工具双击绘图区开关可改变开关的开合状态。");
    if (k == kind::DoubleThrow)
        return QStringLiteral("  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。");
    if (k == kind::Rheostat)
        return QStringLiteral("  如果变阻器非动触头接线柱一端空置，用选择工具双击此变阻器可将空置端切换成隐藏或显示。");
    return std::nullopt;
}

// Single- and dual-range meters share one category text; kinds not named here show the kind string
// itself.
QString boardPartCategory(const QString& k)
{
    if (k == kind::DoubleThrow)
        return QStringLiteral("双掷开关");
    if (k == kind::Galvanometer)
        return QStringLiteral("灵敏电流计");
    if (k == kind::AmmeterSingle || k == kind::AmmeterDual)
        return QStringLiteral("电流表");
    if (k == kind::VoltmeterSingle || k == kind::VoltmeterDual)
        return QStringLiteral("电压表");
    return k;
}

}  // namespace qm
