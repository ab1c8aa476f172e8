// What a value box shows stays clear of the labels laid over it or set beside it, in both panel
// sizes: the rheostat's − and + over its contact position, the state picture over the name, the
// captions left of their boxes, the drop-down marks and the spinners right of theirs. Measured on
// the pixels the group box draws: the ink of the box's text and the ink of the label must not touch.
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>
#include <set>

#include "panel/panel_content.h"
#include "panel_fixture.h"

namespace qm::test {
namespace {

// The pixels that differ between two pictures of the same area.
class Ink {
public:
    Ink(const QImage& before, const QImage& after) : width_(before.width()), height_(before.height())
    {
        const QImage a = before.convertToFormat(QImage::Format_RGB32);
        const QImage b = after.convertToFormat(QImage::Format_RGB32);
        set_.resize(size_t(width_) * size_t(height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    set_[size_t(y) * size_t(width_) + size_t(x)] = true;
                    box_ |= QRect(x, y, 1, 1);
                }
    }
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && set_[size_t(y) * size_t(width_) + size_t(x)];
    }
    QRect bounds() const { return box_; }
    // Whether a pixel of this ink lies on or next to (8 neighbours) a pixel of the other.
    bool touches(const Ink& other) const
    {
        for (int y = box_.top(); y <= box_.bottom(); ++y)
            for (int x = box_.left(); x <= box_.right(); ++x)
                if (at(x, y))
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (other.at(x + dx, y + dy))
                                return true;
        return false;
    }

private:
    int width_;
    int height_;
    std::vector<bool> set_;
    QRect box_;
};

std::string describe(const QRect& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) +
           ".." + std::to_string(r.bottom());
}

// A value box and a label over or beside it. The small set's names are stem + "小" (or "小" + stem
// for the step labels), the large set's the same with "大".
struct Pair {
    int page;
    const char* box;
    const char* label;
    bool prefixed;  // the label's size comes first in its name
};

// clang-format off
const Pair kPairs[] = {
    {0, "名称编辑框", "名称标签", false},     {0, "名称编辑框", "实物问对框", false},
    {0, "类别编辑框", "类别标签", false},     {0, "电压编辑框", "电压标签", false},
    {0, "电阻值编辑框", "电阻标签", false},   {0, "触点位编辑框", "触点位标签", false},
    {0, "触点位编辑框", "减标签", true},      {0, "触点位编辑框", "加标签", true},
    {0, "额压编辑框", "额压标签", false},     {0, "额流编辑框", "额流标签", false},
    {1, "实物字体名标签", "实物字体名下拉标签", false}, {1, "实物字体大小标签", "实物字大小下拉标签", false},
    {1, "粗体标签", "粗体项目标签", false},   {1, "倾斜标签", "倾斜项目标签", false},
    {1, "下划线标签", "下划线项目标签", false},
    {2, "实物箭刃编辑框", "类别标签", false}, {2, "实物箭刃编辑框", "实物箭刃调节器", false},
    {2, "实物箭柄编辑框", "电压标签", false}, {2, "实物箭柄编辑框", "实物箭粗调节器", false},
};
// clang-format on

class ValueClearanceTest : public ProgramFontPanelTest {
protected:
    QWidget* named(const char* stem, bool prefixed, const QString& size)
    {
        const QString s = QString::fromUtf8(stem);
        return control(prefixed ? size + s : s + size);
    }
    // The captions of the note and arrow pages carry plain numbered names.
    QWidget* labelOf(const Pair& p, const QString& size)
    {
        static const std::map<std::string, std::array<const char*, 2>> numbered = {
            {"类别标签", {"类别标签2", "类别标签5"}}, {"电压标签", {"电压标签2", "电压标签3"}}};
        if (numbered.contains(p.label) && p.page == 2)
            return control(QString::fromUtf8(numbered.at(p.label)[size == QStringLiteral("小") ? 0 : 1]));
        return named(p.label, p.prefixed, size);
    }

    // Every pair of the shown page, with the texts the panel holds now. Failures name `what`.
    void checkPairs(int page, const QString& size, const std::string& what)
    {
        for (const Pair& p : kPairs) {
            if (p.page != page)
                continue;
            QWidget* box = named(p.box, false, size);
            QWidget* label = labelOf(p, size);
            ASSERT_TRUE(box && label) << p.box << " / " << p.label;
            const std::string where = size.toStdString() + " " + p.box + " / " + p.label + " (" + what + ")";
            if (controlText(box).isEmpty() || label->isHidden())
                continue;
            QWidget* group = box->parentWidget();
            ASSERT_EQ(group, label->parentWidget()) << where;
            const bool wasHidden = label->isHidden();
            const QString text = controlText(box);
            // The two controls and a pixel round them, in the group box's pixels.
            const QRect area = box->geometry().united(label->geometry()).adjusted(-1, -1, 1, 1);
            label->hide();
            const QImage withText = group->grab(area).toImage();
            setControlText(box, QString());
            const QImage without = group->grab(area).toImage();
            label->show();
            const QImage withLabel = group->grab(area).toImage();
            setControlText(box, text);
            label->setHidden(wasHidden);
            const Ink boxInk(without, withText);
            const Ink labelInk(without, withLabel);
            ASSERT_FALSE(boxInk.bounds().isEmpty()) << where;
            if (labelInk.bounds().isEmpty())
                continue;  // an empty state picture
            ++checked[size + QString::fromUtf8(p.box) + QString::fromUtf8(p.label)];
            EXPECT_FALSE(boxInk.touches(labelInk))
                << where << ": \"" << text.toStdString() << "\" drawn at "
                << describe(boxInk.bounds().translated(area.topLeft())) << " touches the label's "
                << describe(labelInk.bounds().translated(area.topLeft()));
        }
    }
    // Every pair of the pages walked was weighed in both sizes at least once.
    void expectEveryPairChecked(std::initializer_list<int> pages)
    {
        for (const Pair& p : kPairs)
            for (const QString& size : {QStringLiteral("小"), QStringLiteral("大")}) {
                if (std::find(pages.begin(), pages.end(), p.page) == pages.end())
                    continue;
                EXPECT_GT(checked[size + QString::fromUtf8(p.box) + QString::fromUtf8(p.label)], 0)
                    << size.toStdString() << " " << p.box << " / " << p.label;
            }
    }
    std::map<QString, int> checked;

    void showPage(int page, const QString& size)
    {
        window().setPanelSize(size == QStringLiteral("小") ? 1 : 0);
        control<QTabWidget>(QStringLiteral("实物选择夹") + size)->setCurrentIndex(page);
        QApplication::processEvents();
    }
};

// Every kind over its states, positions and hidden values, as the panel shows it: the rheostat at
// 100 % reads "100" under its − sign.
TEST_F(ValueClearanceTest, PartPageTextsStayClearOfTheLabelsOverAndBesideTheirBoxes)
{
    std::set<QStringList> seen;
    for (const QString& k : experimentKinds()) {
        const int n = addPart(k);
        Component& c = doc().componentList.at1(n);
        const Component base = c;
        for (int state : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 88, 99, 100})
            for (int state2 : {0, 1})
                for (int hidden : {0, 1}) {
                    c = base;
                    c.state = state;
                    c.state2 = state2;
                    c.valueHidden = hidden;
                    panel().showComponentSettings(1, n);
                    const PanelView v = view(QStringLiteral("小"));
                    QStringList key = v.texts + v.captions;
                    key << (v.stepsVisible ? QStringLiteral("steps") : QString());
                    if (!seen.insert(key).second)
                        continue;
                    const std::string what = k.toStdString() + " state " + std::to_string(state);
                    for (const QString& size : {QStringLiteral("小"), QStringLiteral("大")}) {
                        showPage(0, size);
                        checkPairs(0, size, what);
                    }
                }
    }
    expectEveryPairChecked({0});
}

// The note page with each font the list offers and the largest size, and the arrow page as the
// program starts.
TEST_F(ValueClearanceTest, NoteAndArrowPageValuesStayClearOfTheirCaptionsAndMarks)
{
    for (const QString& size : {QStringLiteral("小"), QStringLiteral("大")}) {
        showPage(1, size);
        auto* list = control<QListWidget>(QStringLiteral("实物字体名列表框") + size);
        ASSERT_TRUE(list && list->count() > 0);
        QWidget* name = control(QStringLiteral("实物字体名标签") + size);
        QWidget* points = control(QStringLiteral("实物字体大小标签") + size);
        const QString shownName = controlText(name), shownPoints = controlText(points);
        setControlText(points, QStringLiteral("72"));
        for (int i = 0; i < list->count(); ++i) {
            setControlText(name, list->item(i)->text());
            checkPairs(1, size, list->item(i)->text().toStdString());
        }
        setControlText(name, shownName);
        setControlText(points, shownPoints);
        showPage(2, size);
        checkPairs(2, size, "start-up");
    }
    expectEveryPairChecked({1, 2});
}

// The measure sees ink that touches: a label drawn right against a box's text is caught, one a
// pixel further is not.
TEST_F(ValueClearanceTest, TheMeasureCatchesInkThatTouches)
{
    QImage blank(20, 5, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage text = blank, mark = blank, apart = blank;
    text.setPixel(5, 2, 0);
    mark.setPixel(6, 3, 0);
    apart.setPixel(7, 2, 0);
    EXPECT_TRUE(Ink(blank, text).touches(Ink(blank, mark)));
    EXPECT_FALSE(Ink(blank, text).touches(Ink(blank, apart)));
}

}  // namespace
}  // namespace qm::test
