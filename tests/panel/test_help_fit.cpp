// Every help text the panel shows can be read whole: in the small and the large panel, at the
// window's smallest height, each text fits its label, or the label scrolls to the rest.
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <set>

#include "panel/colour_strips.h"
#include "panel/note_font_page.h"
#include "panel/panel_steps.h"
#include "panel_fixture.h"
#include "platform/scrolling_label.h"

namespace qm::test {
namespace {

const QStringList& allKinds()
{
    // clang-format off
    static const QStringList kinds = {
        kind::PowerSource,   kind::Switch,          kind::DoubleThrow,  kind::Lamp,         kind::TemperatureLamp,
        kind::Bell,          kind::Resistor,        kind::Rheostat,     kind::ResistanceBox, kind::Motor,
        kind::Diode,         kind::TerminalPost,    kind::AmmeterSingle, kind::AmmeterDual, kind::VoltmeterSingle,
        kind::VoltmeterDual, kind::Galvanometer,    kind::Multimeter,   kind::TestBench,    kind::Flask};
    // clang-format on
    return kinds;
}

// The program's own font: the boxes were designed for it.
class HelpFitTest : public PanelTest {
protected:
    void SetUp() override
    {
        installProgramFont();
        PanelTest::SetUp();
    }
    void TearDown() override
    {
        app.reset();
        QApplication::setFont(previousFont_);
    }
    QFont previousFont_ = QApplication::font();

    // Each different help text of each kind, over its states, hidden values, wiring and a
    // temperature lamp beside it.
    std::vector<std::pair<QString, QString>> helpTexts()
    {
        std::vector<std::pair<QString, QString>> texts;
        std::set<QString> seen;
        for (const QString& k : allKinds()) {
            Component base;
            initComponent(k, doc().componentList, kExperimentMode, 1, 100, 100, base);
            for (int state = -1; state <= 8; ++state)
                for (int state2 : {0, 1})
                    for (int hidden : {0, 1})
                        for (int wired : {0, 1})
                            for (int lamp : {0, 1}) {
                                Component c = base;
                                c.state = state;
                                c.state2 = state2;
                                c.valueHidden = hidden;
                                const QString help = panelContentOf(c, lamp, wired).help.join(QLatin1Char('\n'));
                                if (seen.insert(help).second)
                                    texts.emplace_back(k + QStringLiteral(" state ") + QString::number(state), help);
                            }
        }
        return texts;
    }
    // True when the whole text can be read: it fits the label, or the label scrolls to its end
    // without cutting a line at the side.
    static bool readable(QWidget* control)
    {
        auto* area = qobject_cast<ScrollingLabel*>(control);
        if (!area)
            return false;
        area->ensurePolished();
        if (QLayout* layout = area->widget()->layout())
            layout->activate();
        QLabel* label = area->label();
        const int needed = label->heightForWidth(label->width());
        const int reachable = area->viewport()->height() + area->verticalScrollBar()->maximum();
        const bool scrolls = needed <= area->viewport()->height() || area->verticalScrollBar()->isVisibleTo(area);
        return label->width() <= area->viewport()->width() && needed <= reachable && scrolls;
    }
    static int needed(QWidget* control)
    {
        auto* area = qobject_cast<ScrollingLabel*>(control);
        return area ? area->label()->heightForWidth(area->label()->width()) : -1;
    }
    void toSize(int small)
    {
        window().setPanelSize(small);
        QApplication::processEvents();
    }
};

TEST_F(HelpFitTest, EveryKindsHelpTextCanBeReadWholeInBothPanelSizes)
{
    const auto texts = helpTexts();
    ASSERT_GT(texts.size(), allKinds().size());
    for (int small : {1, 0}) {
        toSize(small);
        const QString s = small ? QStringLiteral("小") : QStringLiteral("大");
        QWidget* label = control(QStringLiteral("说明标签") + s);
        ASSERT_TRUE(label);
        for (const auto& [what, text] : texts) {
            setControlText(label, text);
            QApplication::processEvents();
            EXPECT_TRUE(readable(label)) << s.toStdString() << " " << what.toStdString() << ": needs " << needed(label)
                                         << " of " << label->height();
        }
        for (const auto& [stem, text] : {std::pair{QStringLiteral("注释说明标签"), noteUsageText()},
                                         std::pair{QStringLiteral("箭头说明标签"), arrowUsageText()}}) {
            // Its page is shown, so the scroll bar it needs is laid out.
            control<QTabWidget>(QStringLiteral("实物选择夹") + s)
                ->setCurrentIndex(stem.startsWith(QStringLiteral("注释")) ? 1 : 2);
            QApplication::processEvents();
            QWidget* usage = control(stem + s);
            ASSERT_TRUE(usage);
            EXPECT_EQ(controlText(usage), text);
            EXPECT_TRUE(readable(usage)) << (stem + s).toStdString();
        }
    }
}

// The category box shows its longest name whole in both sizes.
TEST_F(HelpFitTest, TheLongestCategoryFitsItsBox)
{
    for (const QString& s : {QStringLiteral("小"), QStringLiteral("大")}) {
        auto* box = control<QLineEdit>(QStringLiteral("类别编辑框") + s);
        ASSERT_TRUE(box);
        box->setText(QStringLiteral("内击式直流电铃"));
        QStyleOptionFrame option;
        option.initFrom(box);
        option.rect = box->rect();
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const QMargins margins = box->textMargins();
        room = room.marginsRemoved(margins).adjusted(2, 0, -2, 0);  // the line edit's own 2 px each side
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room.width()) << s.toStdString();
    }
}

}  // namespace
}  // namespace qm::test
