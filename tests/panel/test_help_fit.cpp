// Every help text can be read to its end wherever it is shown: the part help of the small and the
// large panel at the window sizes a user can give the main window, the note and arrow usage beside
// it, and the board's part help at the board's smallest and a tall size. "Readable" is measured on
// what the screen shows: the rows of the label that no ancestor clips and no sibling covers, plus
// what its scroll bar (itself uncovered) can bring into them.
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <set>

#include "board/board_window.h"
#include "panel/colour_strips.h"
#include "panel/note_font_page.h"
#include "panel/panel_content.h"
#include "panel/panel_steps.h"
#include "panel_fixture.h"
#include "platform/scrolling_label.h"

namespace qm::test {
namespace {

// The part of the widget the screen shows, in its own coordinates: its rectangle clipped by every
// ancestor, less every visible sibling over it (a sibling of the widget itself counts on either side:
// a transparent label's text over a colour strip is not readable either) and less what covers an
// ancestor.
QRegion shownRegion(const QWidget* w)
{
    const QWidget* top = w->window();
    auto inTop = [top](const QWidget* c) { return QRect(c->mapTo(top, QPoint(0, 0)), c->size()); };
    QRegion region = inTop(w);
    for (const QWidget* c = w; c != top; c = c->parentWidget()) {
        const QWidget* parent = c->parentWidget();
        region &= inTop(parent);
        const QObjectList& siblings = parent->children();
        const qsizetype own = siblings.indexOf(const_cast<QWidget*>(c));
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(siblings[i]);
            if (!s || s == c || s->isWindow() || !s->isVisibleTo(top) || (c != w && i < own))
                continue;
            region -= inTop(s);
        }
    }
    return region.translated(-w->mapTo(top, QPoint(0, 0)));
}

// How many rows from the top of `rect` (in w's coordinates) are shown across its whole width.
int shownRows(const QWidget* w, const QRect& rect)
{
    const QRegion hidden = QRegion(rect) - shownRegion(w);
    return hidden.isEmpty() ? rect.height() : hidden.boundingRect().top() - rect.top();
}

struct Fit {
    int needed = 0;  // the text's height at the width it is laid out in
    int reachable = 0;  // the rows a reader can bring into view
    bool readable() const { return needed <= reachable; }
};

// A plain label shows the rows it has on screen; a scrolling one what its uncovered scroll bar brings
// into the uncovered top rows of its viewport.
Fit fitOf(QWidget* control)
{
    control->ensurePolished();
    if (auto* area = qobject_cast<ScrollingLabel*>(control)) {
        if (QLayout* layout = area->widget()->layout())
            layout->activate();
        QLabel* label = area->label();
        QWidget* viewport = area->viewport();
        const QRect view(viewport->mapTo(area, QPoint(0, 0)), viewport->size());
        int scroll = 0;
        QScrollBar* bar = area->verticalScrollBar();
        if (bar->isVisibleTo(area)) {
            const QRect barRect(bar->mapTo(area, QPoint(0, 0)), bar->size());
            if (shownRows(area, barRect) == barRect.height())
                scroll = bar->maximum();
        }
        const int needed = label->heightForWidth(label->width());
        if (label->width() > viewport->width())
            return {needed, 0};  // lines cut at the side
        return {needed, shownRows(area, view) + scroll};
    }
    auto* label = qobject_cast<QLabel*>(control);
    if (!label)
        return {1, 0};
    return {label->heightForWidth(label->width()), shownRows(label, label->rect())};
}

class HelpFitTest : public ProgramFontPanelTest {
protected:
    // Each different help text of each kind, over its states, hidden values, wiring and a
    // temperature lamp beside it.
    std::vector<std::pair<QString, QString>> helpTexts()
    {
        std::vector<std::pair<QString, QString>> texts;
        std::set<QString> seen;
        for (const QString& k : experimentKinds()) {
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
    void toSize(int small)
    {
        window().setPanelSize(small);
        QApplication::processEvents();
    }
    // The outer sizes a user can give the main window: the smallest it allows, the one the help
    // was reported cut at, and a maximised one on a common screen.
    static constexpr QSize kMainSizes[] = {{850, 650}, {1024, 730}, {1280, 900}};
};

TEST_F(HelpFitTest, EveryKindsHelpTextCanBeReadWholeInBothPanelsAtEveryWindowSize)
{
    const auto texts = helpTexts();
    ASSERT_GT(texts.size(), experimentKinds().size());
    for (const QSize outer : kMainSizes) {
        resizeClient(outer.width() - kDesignFrameWidth, outer.height() - kDesignFrameHeight);
        for (int small : {1, 0}) {
            toSize(small);
            const QString s = small ? QStringLiteral("小") : QStringLiteral("大");
            const std::string where =
                s.toStdString() + " at " + std::to_string(outer.width()) + "x" + std::to_string(outer.height());
            QWidget* label = control(QStringLiteral("说明标签") + s);
            ASSERT_TRUE(label && label->isVisible()) << where;
            for (const auto& [what, text] : texts) {
                setControlText(label, text);
                QApplication::processEvents();
                const Fit fit = fitOf(label);
                EXPECT_TRUE(fit.readable())
                    << where << " " << what.toStdString() << ": needs " << fit.needed << ", can show " << fit.reachable;
            }
            for (const auto& [stem, text] : {std::pair{QStringLiteral("注释说明标签"), noteUsageText()},
                                             std::pair{QStringLiteral("箭头说明标签"), arrowUsageText()}}) {
                // Its page is shown, so the scroll bar it needs is laid out.
                control<QTabWidget>(QStringLiteral("实物选择夹") + s)
                    ->setCurrentIndex(stem.startsWith(QStringLiteral("注释")) ? 1 : 2);
                QApplication::processEvents();
                QWidget* usage = control(stem + s);
                ASSERT_TRUE(usage && usage->isVisible()) << where;
                EXPECT_EQ(controlText(usage), text);
                const Fit fit = fitOf(usage);
                EXPECT_TRUE(fit.readable()) << where << " " << (stem + s).toStdString() << ": needs " << fit.needed
                                            << ", can show " << fit.reachable;
            }
            control<QTabWidget>(QStringLiteral("实物选择夹") + s)->setCurrentIndex(0);
        }
    }
}

// The board's part help shows the usage text, led by the kind's own line for some kinds, as the
// panel writes it when a part is chosen on the board.
TEST_F(HelpFitTest, EveryBoardPartsHelpCanBeReadWholeAtBothBoardSizes)
{
    BoardDocument& board = app->board();
    for (const QString& k : experimentKinds()) {
        Component c;
        initComponent(k, board.boardParts, kBoardMode, 1, 2, 2, c);
        board.boardParts.append(c);
    }
    app->openBoardWindow();
    BoardWindow* boardWindow = app->boardWindow();
    ASSERT_NE(boardWindow, nullptr);
    QWidget* help = boardWindow->findChild<QWidget*>(QStringLiteral("手绘元说明标签"));
    ASSERT_TRUE(help);
    std::set<QString> leads;
    // The smallest board the window allows, and a tall one.
    for (const QSize size : {QSize(840, 648), QSize(1280, 950)}) {
        boardWindow->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(boardWindow->size(), size);
        ASSERT_TRUE(help->isVisible());
        for (int n = 1; n <= board.boardParts.size(); ++n) {
            panel().showComponentSettings(2, n);
            QApplication::processEvents();
            const QString shown = controlText(help);
            ASSERT_TRUE(shown.endsWith(boardWindow->usageHint())) << shown.toStdString();
            if (const auto lead = boardPartHelpLead(board.boardParts.at1(n).kind))
                leads.insert(*lead);
            const Fit fit = fitOf(help);
            EXPECT_TRUE(fit.readable()) << size.width() << "x" << size.height() << " "
                                        << board.boardParts.at1(n).kind.toStdString() << ": needs " << fit.needed
                                        << ", can show " << fit.reachable;
        }
    }
    EXPECT_EQ(leads.size(), 3u);  // the switch's, the double-throw's and the rheostat's lines were shown
}

// The measure sees a sibling laid over a label's bottom rows: a label that fits on its own no
// longer does once a strip covers its last line.
TEST_F(HelpFitTest, TheMeasureCountsOnlyUncoveredRows)
{
    QWidget parent;
    parent.resize(200, 200);
    auto* label = new QLabel(QStringLiteral("一行\n两行\n三行"), &parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(0, 0, 150, 150);
    auto* strip = new QLabel(&parent);
    strip->hide();
    parent.show();
    const int needed = label->heightForWidth(150);
    EXPECT_TRUE(fitOf(label).readable());
    strip->setGeometry(0, needed - 5, 200, 40);
    strip->show();
    EXPECT_FALSE(fitOf(label).readable());
    EXPECT_EQ(fitOf(label).reachable, needed - 5);
    strip->lower();  // under the label, the label's text is still drawn on the strip
    EXPECT_FALSE(fitOf(label).readable());
    strip->setGeometry(0, needed, 200, 40);
    EXPECT_TRUE(fitOf(label).readable());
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
