/*
 * Builds one of the settings panel's two control sets from the static tables below: a tab widget
 * with its tab bar hidden, three pages each holding a group box, and inside each group box the
 * controls listed for that page. makePanelSet walks kPages in order. For each page it makes a
 * holder and a group box, then builds each control through makePanelControl from the small or
 * large column. It then looks the controls it hands out up again by object name in handlesOf. The
 * names are the only link between the tables and PanelSet: a name changed in a table but not in
 * handlesOf leaves that handle null.
 */
#include "panel/panel_sets.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

#include "platform/back_image_widget.h"
#include "platform/scrolling_label.h"
#include "platform/spinner.h"

namespace qm {

namespace {

// The kind picks the widget class and its styling in makePanelControl. Edit, Line, List, Canvas,
// Spin and Help get their own classes; the other eight kinds all become QLabels, styled by kind.
enum class Kind { Caption, Title, Heading, Value, Edit, Picture, Step, Line, Help, Strip, Drop, List, Canvas, Spin };

// One control of the settings panel in both sizes: names, geometry within its group box, caption.
struct PanelControl {
    Kind kind;
    // The object name in each size. A null name leaves the control out of that size's set, since
    // makePanelSet skips it.
    const char* smallName;
    const char* largeName;
    // Rectangles in the group box's own coordinates, one per size; an empty rectangle goes with a
    // null name.
    QRect small;
    QRect large;
    // UTF-8 text for labels and the help label, empty where the control shows none.
    const char* caption;
};

// In both sizes the two step labels stand over the contact box's right end. The small box spans x
// 81 to 127, with the minus sign on 99 to 113 and the plus sign on 114 to 128, so the box's text
// has to keep left of them.
const PanelControl kPartPage[] = {
    {Kind::Title, "元件设置标签小", "元件设置标签大", {4, 8, 124, 24}, {4, 8, 189, 36}, "当前元件设置"},
    {Kind::Caption, "名称标签小", "名称标签大", {4, 32, 36, 20}, {4, 44, 49, 30}, "名称："},
    {Kind::Edit, "名称编辑框小", "名称编辑框大", {40, 32, 88, 20}, {53, 44, 139, 30}, ""},
    {Kind::Picture, "实物问对框小", "实物问对框大", {113, 36, 12, 12}, {173, 50, 19, 20}, ""},
    {Kind::Caption, "类别标签小", "类别标签大", {4, 52, 36, 20}, {4, 74, 49, 30}, "类别："},
    {Kind::Edit, "类别编辑框小", "类别编辑框大", {40, 52, 88, 20}, {53, 74, 139, 30}, ""},
    {Kind::Caption, "电压标签小", "电压标签大", {4, 72, 56, 20}, {4, 104, 85, 30}, "电压(Ⅴ)："},
    {Kind::Edit, "电压编辑框小", "电压编辑框大", {60, 72, 68, 20}, {85, 104, 107, 30}, ""},
    {Kind::Caption, "电阻标签小", "电阻标签大", {4, 92, 56, 20}, {4, 134, 85, 30}, "电阻(Ω)："},
    {Kind::Edit, "电阻值编辑框小", "电阻值编辑框大", {60, 92, 68, 20}, {85, 134, 107, 30}, ""},
    {Kind::Caption, "触点位标签小", "触点位标签大", {4, 112, 77, 20}, {4, 164, 105, 30}, "触点位置(%)："},
    {Kind::Edit, "触点位编辑框小", "触点位编辑框大", {81, 112, 47, 20}, {109, 164, 83, 30}, ""},
    {Kind::Step, "小减标签", "大减标签", {99, 112, 15, 20}, {156, 164, 18, 30}, "－"},
    {Kind::Step, "小加标签", "大加标签", {114, 112, 15, 20}, {174, 164, 18, 30}, "＋"},
    {Kind::Caption, "额压标签小", "额压标签大", {4, 132, 76, 20}, {4, 194, 105, 30}, "额定电压(V)："},
    {Kind::Edit, "额压编辑框小", "额压编辑框大", {80, 132, 48, 20}, {109, 194, 83, 30}, ""},
    {Kind::Caption, "额流标签小", "额流标签大", {4, 152, 76, 20}, {4, 224, 102, 30}, "额定电流(A)："},
    {Kind::Edit, "额流编辑框小", "额流编辑框大", {80, 152, 48, 20}, {106, 224, 86, 30}, ""},
    {Kind::Line, "标签3", "标签1", {4, 172, 124, 4}, {4, 254, 189, 4}, ""},
    {Kind::Heading, "元件说明标签小", "元件说明标签大", {4, 176, 124, 24}, {4, 258, 189, 36}, "当前元件说明"},
    {Kind::Help, "说明标签小", "说明标签大", {6, 208, 120, 272}, {6, 302, 186, 176}, ""},
    {Kind::Strip, "实物元件彩条框小", "实物元件彩条框大", {0, 482, 130, 24}, {0, 470, 195, 36}, ""},
};

// Each Value label comes directly before its Drop mark, which keepValueClearOfMark relies on. In
// the large set the value at 57 with width 134 runs under the mark at 164. In the small set the
// value ends at 108 and the mark starts at 110, so nothing is trimmed.
const PanelControl kNotePage[] = {
    {Kind::Title, "注释设置标签小", "注释设置标签大", {4, 8, 124, 24}, {4, 8, 189, 36}, "注释字体设置"},
    {Kind::Caption, "名称标签1", "名称标签4", {4, 32, 124, 20}, {4, 44, 53, 30}, "字体："},
    {Kind::Value, "实物字体名标签小", "实物字体名标签大", {37, 32, 72, 20}, {57, 44, 134, 30}, ""},
    {Kind::Drop, "实物字体名下拉标签小", "实物字体名下拉标签大", {110, 34, 17, 16}, {164, 44, 32, 30}, "▼"},
    {Kind::Caption, "类别标签1", "类别标签4", {4, 52, 124, 20}, {4, 74, 53, 30}, "大小："},
    {Kind::Value, "实物字体大小标签小", "实物字体大小标签大", {37, 52, 72, 20}, {57, 74, 134, 30}, ""},
    {Kind::Drop, "实物字大小下拉标签小", "实物字大小下拉标签大", {110, 54, 17, 16}, {164, 74, 32, 30}, "▼"},
    {Kind::Caption, "粗体项目标签小", "粗体项目标签大", {4, 72, 60, 20}, {4, 104, 90, 30}, "是否粗体："},
    {Kind::Value, "粗体标签小", "粗体标签大", {64, 72, 64, 20}, {94, 104, 99, 30}, "否"},
    {Kind::Caption, "倾斜项目标签小", "倾斜项目标签大", {4, 92, 60, 20}, {4, 134, 90, 30}, "是否倾斜："},
    {Kind::Value, "倾斜标签小", "倾斜标签大", {64, 92, 64, 20}, {94, 134, 99, 30}, "否"},
    {Kind::Caption, "下划线项目标签小", "下划线项目标签大", {4, 112, 72, 20}, {4, 164, 108, 30}, "是否下划线："},
    {Kind::Value, "下划线标签小", "下划线标签大", {76, 112, 52, 20}, {112, 164, 80, 30}, "否"},
    {Kind::Line, "标签4", "标签2", {4, 130, 124, 4}, {4, 194, 189, 4}, ""},
    {Kind::Heading, "注释用法标签小", "注释用法标签大", {4, 133, 124, 24}, {4, 198, 189, 36}, "注释用法说明"},
    {Kind::Help, "注释说明标签小", "注释说明标签大", {6, 164, 120, 272}, {6, 242, 186, 172}, ""},
    {Kind::List, "实物字体名列表框小", "实物字体名列表框大", {16, 168, 100, 120}, {32, 260, 132, 156}, ""},
    {Kind::List, "实物字体大小列表框小", "实物字体大小列表框大", {16, 304, 100, 120}, {52, 324, 128, 144}, ""},
    {Kind::Strip, "实物注释彩条框小", "实物注释彩条框大", {0, 482, 130, 24}, {0, 470, 195, 36}, ""},
};

// The second Line has only a large name, so the small set gets one separator and the large set
// two. The first Line has the same rectangle in both sizes.
const PanelControl kArrowPage[] = {
    {Kind::Title, "画箭头设置标签小", "画箭头设置标签大", {4, 8, 124, 24}, {4, 8, 189, 36}, "画箭头设置"},
    {Kind::Caption, "名称标签2", "名称标签5", {4, 32, 124, 32}, {4, 44, 63, 32}, "箭类型："},
    {Kind::Canvas, "实物箭头画板小", "实物箭头画板大", {52, 32, 57, 32}, {67, 44, 101, 32}, ""},
    {Kind::Spin, "实物箭类调节器小", "实物箭类调节器大", {110, 39, 16, 20}, {169, 46, 23, 27}, ""},
    {Kind::Caption, "类别标签2", "类别标签5", {4, 64, 124, 20}, {4, 76, 63, 30}, "箭刃长："},
    {Kind::Edit, "实物箭刃编辑框小", "实物箭刃编辑框大", {52, 64, 58, 20}, {67, 76, 101, 30}, ""},
    {Kind::Spin, "实物箭刃调节器小", "实物箭刃调节器大", {110, 64, 16, 20}, {169, 77, 23, 27}, ""},
    {Kind::Caption, "电压标签2", "电压标签3", {4, 84, 124, 20}, {4, 106, 63, 30}, "箭柄粗："},
    {Kind::Edit, "实物箭柄编辑框小", "实物箭柄编辑框大", {52, 84, 58, 20}, {67, 106, 101, 30}, ""},
    {Kind::Spin, "实物箭粗调节器小", "实物箭粗调节器大", {110, 85, 16, 20}, {169, 108, 23, 27}, ""},
    {Kind::Line, "标签5", "标签6", {4, 102, 124, 4}, {4, 102, 124, 4}, ""},
    {Kind::Line, nullptr, "标签7", {}, {4, 136, 189, 2}, ""},
    {Kind::Heading, "画箭头说明小标签", "画箭头说明大标签", {4, 105, 124, 24}, {4, 138, 189, 36}, "画箭头说明"},
    {Kind::Help, "箭头说明标签小", "箭头说明标签大", {6, 137, 120, 272}, {6, 182, 186, 272}, ""},
    {Kind::Strip, "实物箭头彩条框小", "实物箭头彩条框大", {0, 482, 130, 24}, {0, 470, 195, 36}, ""},
};

// One page: its group box's name in each size and its control table with the table's length.
struct PanelPage {
    const char* smallGroup;
    const char* largeGroup;
    const PanelControl* controls;
    size_t count;
};

// This order is the tab order. It is also the index into PanelSet::pageGroups and colourStrips
// (part, note, arrow), and handlesOf's strip names follow it.
const PanelPage kPages[] = {
    {"元件设置分组框小", "元件设置分组框大", kPartPage, std::size(kPartPage)},
    {"实物注释分组框小", "实物注释分组框大", kNotePage, std::size(kNotePage)},
    {"实物箭头分组框小", "实物箭头分组框大", kArrowPage, std::size(kArrowPage)},
};

// Creates one control under parent according to its kind, then names and places it from the chosen
// size's column. makePanelSet calls it only when that size has a name.
QWidget* makePanelControl(const PanelControl& c, bool large, QWidget* parent)
{
    QWidget* w = nullptr;
    const QString caption = QString::fromUtf8(c.caption);
    switch (c.kind) {
    case Kind::Edit: {
        auto* e = new QLineEdit(parent);
        e->setReadOnly(true);  // written only by the program; a press opens the parameter dialog
        // Qt keeps 2 px of its own inside the frame on each side; the designed boxes give the text
        // the whole inside, which the longest category ("内击式直流电铃") needs in the small box.
        e->setTextMargins(-2, 0, -2, 0);
        w = e;
        break;
    }
    case Kind::Line: {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        w = f;
        break;
    }
    case Kind::List: {
        w = new QListWidget(parent);
        w->hide();  // shown beside its label while the user picks from it
        break;
    }
    case Kind::Canvas:
        w = new BackImageWidget(parent);
        break;
    case Kind::Spin:
        w = new Spinner(parent);
        break;
    // Some parts' help is longer than the box at the window's smallest height: it scrolls.
    case Kind::Help:
        w = new ScrollingLabel(caption, parent);
        break;
    // The remaining kinds (Caption, Title, Heading, Value, Drop, Step, Picture, Strip) are QLabels
    // showing the caption; Caption and Strip keep the default look.
    default: {
        auto* l = new QLabel(caption, parent);
        switch (c.kind) {
        case Kind::Title:
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            l->setStyleSheet(QStringLiteral("background:#8b5a2b;color:white;"));
            break;
        case Kind::Heading:
            l->setAlignment(Qt::AlignCenter);
            break;
        case Kind::Value:
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Sunken);
            break;
        case Kind::Drop:
            l->setAlignment(Qt::AlignCenter);
            break;
        case Kind::Step:
            // The two signs stand together at the box's right end, clear of the position written
            // from its left: centred, the small set's − touched the last digit of "100".
            l->setAlignment((caption == QStringLiteral("－") ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            l->hide();  // shown only while a rheostat is shown
            break;
        case Kind::Picture:
            l->setScaledContents(true);
            break;
        default:
            break;
        }
        w = l;
        break;
    }
    }
    // The name and geometry are set for every kind. handlesOf and PanelSteps find controls by
    // exactly this name.
    w->setObjectName(QString::fromUtf8(large ? c.largeName : c.smallName));
    w->setGeometry(large ? c.large : c.small);
    return w;
}

// The large set's drop-down marks stand over the right end of their value labels: the text (a long
// font name) is cut where the mark begins instead of running under it.
void keepValueClearOfMark(QLabel* value, const QRect& mark)
{
    // Returns when the control before the mark is not a QLabel (qobject_cast gives null) or when
    // the two do not overlap, as in the small set.
    if (!value || !value->geometry().intersects(mark))
        return;
    // Example from the large font-name value: right() is 57 + 134 - 1 = 190, the mark's left edge
    // is 164, so covered is 190 - 164 + 1 = 27 px.
    const int covered = value->geometry().right() - mark.left() + 1;
    // The contents rect already loses the frame width on the right, so taking it off the margin
    // makes the text end at x 163, just left of the mark.
    value->setContentsMargins(0, 0, covered - value->frameWidth(), 0);
}

// A control of the set by the name the tables above give it.
template <typename W>
W* named(const QTabWidget* tabs, const char* stem, const QString& size)
{
    // findChild searches every descendant of tabs, so controls inside holders and group boxes are
    // found. It gives null when no widget of type W has the name.
    return tabs->findChild<W*>(QString::fromUtf8(stem) + size);
}

// The handles of a built set.
PanelSet handlesOf(QTabWidget* tabs, const std::array<QGroupBox*, 3>& groups, bool large)
{
    // The tables' names end in one of these two suffixes, so the stem plus the suffix rebuilds the
    // full name.
    const QString size = large ? QStringLiteral("大") : QStringLiteral("小");
    PanelSet set;
    set.tabs = tabs;
    set.pageGroups = groups;
    // In kPages order, so colourStrips[i] belongs to pageGroups[i].
    const char* const strips[] = {"实物元件彩条框", "实物注释彩条框", "实物箭头彩条框"};
    for (size_t page = 0; page < std::size(strips); ++page)
        set.colourStrips[page] = named<QLabel>(tabs, strips[page], size);
    set.partHelp = named<QWidget>(tabs, "说明标签", size);
    set.arrowTypeSpinner = named<Spinner>(tabs, "实物箭类调节器", size);
    set.arrowHeadSpinner = named<Spinner>(tabs, "实物箭刃调节器", size);
    set.arrowHeadEdit = named<QLineEdit>(tabs, "实物箭刃编辑框", size);
    set.arrowShaftEdit = named<QLineEdit>(tabs, "实物箭柄编辑框", size);
    // The part page's group box comes first; the captions, the heading and the help text are
    // appended after it in this list's order.
    set.hoverResetControls = {groups[0]};
    for (const char* caption :
         {"名称标签", "类别标签", "电压标签", "触点位标签", "额压标签", "额流标签", "元件说明标签", "说明标签"})
        set.hoverResetControls += named<QWidget>(tabs, caption, size);
    set.resistanceCaption = named<QWidget>(tabs, "电阻标签", size);
    return set;
}

}  // namespace

// Builds the whole set under parent and returns its handles; Qt parenting makes the parent own
// every widget made here.
PanelSet makePanelSet(QRect geometry, bool large, QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(large ? QStringLiteral("实物选择夹大") : QStringLiteral("实物选择夹小"));
    tabs->setDocumentMode(true);
    // The pages are switched by the tools, never by hand; the page's group box fills the set.
    tabs->tabBar()->hide();
    // The strips end exactly at the group's foot: 482 + 24 = 506 in the small set and 470 + 36 =
    // 506 in the large.
    const QSize groupSize(large ? 197 : 132, 506);
    std::array<QGroupBox*, 3> groups{};
    // Ties the table to the three-slot groups array here and to PanelSet's arrays.
    static_assert(std::size(kPages) == 3);
    // Runs 1 to 3; it gives both the groups index (title - 1) and the hidden tab's text.
    int title = 1;
    for (const PanelPage& page : kPages) {
        // The holder has no parent until addTab reparents it into the tab widget.
        auto* holder = new QWidget;
        auto* group = new QGroupBox(holder);
        groups[title - 1] = group;
        group->setObjectName(QString::fromUtf8(large ? page.largeGroup : page.smallGroup));
        group->setGeometry(QRect(QPoint(0, 0), groupSize));
        // Tracks the last control built, so a Drop can trim the Value just before it; a skipped
        // entry leaves it unchanged.
        QWidget* previous = nullptr;
        for (size_t i = 0; i < page.count; ++i) {
            if ((large ? page.controls[i].largeName : page.controls[i].smallName) == nullptr)
                continue;
            QWidget* control = makePanelControl(page.controls[i], large, group);
            if (page.controls[i].kind == Kind::Drop)
                keepValueClearOfMark(qobject_cast<QLabel*>(previous), control->geometry());
            previous = control;
        }
        tabs->addTab(holder, QString::number(title++));
    }
    tabs->setGeometry(geometry);
    // The handles are found by name once every page is built, so every control already exists when
    // it is looked up.
    return handlesOf(tabs, groups, large);
}

}  // namespace qm
