/*
 * Connects the colour strips and the arrow shaft spinner on both panel sets (names suffixed 小 and
 * 大) to the shared settings, the session and the panel neighbours. The constructor installs itself
 * as event filter on every strip it finds, skipping any that are missing. A left press on a strip
 * becomes pickColourFromStrip, and a move over a part strip becomes a hint. Picking a colour and
 * stepping the shaft width both end by redrawing the two arrow previews from the settings: a
 * colour pick draws over the old preview, while a width change wipes it first.
 */
#include "panel/colour_strips.h"

#include "panel/panel_neighbours.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextEdit>
#include <cmath>

#include "platform/back_image_widget.h"
#include "platform/canvas.h"
#include "render/pictures.h"
#include "platform/settings_store.h"
#include "platform/spinner.h"
#include "drawing/drawing.h"
#include "render/experiment_session.h"
#include "render/hint_texts.h"
#include "panel/settings_panel.h"

namespace qm {

namespace {

const QString kSmall = QStringLiteral("小");
const QString kLarge = QStringLiteral("大");
const char* const kStrips[] = {"实物元件彩条框", "实物注释彩条框", "实物箭头彩条框"};
const QString kPartStrip = QStringLiteral("实物元件彩条框");
const QString kShaftBox = QStringLiteral("实物箭柄编辑框");
const QString kShaftSpinner = QStringLiteral("实物箭粗调节器");

}  // namespace

const QString& arrowUsageText()
{
    static const QString text = QStringLiteral(
        "  画箭头：单击箭头按钮，在实验区按下并拖动鼠标即可画箭头。\n"
        "  结束画箭头：右击实验区可停止画箭头，并切换到选择工具。\n"
        "  画箭头前，可在箭头设置面板中预设箭头类型、箭刃长、箭柄粗细，点击彩条可预设箭头颜色。");
    return text;
}

// Half the head length, floored, minus 3: a head of 20 allows 7, a head of 15 gives floor(7.5) − 3
// = 4, and any head of 7 or less gives 0 or below.
int arrowShaftCap(int headLength) { return int(std::floor(headLength / 2.0)) - 3; }

void drawArrowPreviews(QWidget* root, const SettingsValues& settings, int colour, bool clearFirst)
{
    const std::pair<const char*, int> previews[] = {{"实物箭头画板小", 48}, {"实物箭头画板大", 90}};
    for (auto [name, dx] : previews) {
        auto* preview = root->findChild<BackImageWidget*>(QString::fromUtf8(name));
        // A panel set without this preview canvas is skipped.
        if (!preview)
            continue;
        PainterCanvas canvas(preview->width(), preview->height(), true);
        // Without clearFirst the old picture is copied onto the new canvas first, so the arrow is
        // drawn over it; a null back image is not copied.
        if (!clearFirst && !preview->backImage().isNull())
            canvas.drawPicture(0, 0, preview->backImage());
        drawArrow(canvas, settings.arrowType, colour, settings.arrowHeadLength, settings.arrowShaftWidth, 0, 16, dx, 0);
        // The finished image replaces the widget's back image before present shows it.
        preview->backImage() = *canvas.image();
        preview->present();
    }
}

ColourStrips::ColourStrips(QWidget* root, ColourStripBindings bindings, ExperimentSession& session,
                           PanelNeighbours& neighbours, QObject* parent)
    : QObject(parent), root_(root), b_(bindings), session_(session), neighbours_(neighbours)
{
    PanelTwins(root_).setText(QStringLiteral("箭头说明标签"), arrowUsageText());
    // Filters go on all three strips of both sizes, since any of them picks a colour on a press.
    for (const char* strip : kStrips)
        for (const QString& s : {kSmall, kLarge})
            if (QWidget* w = find(QString::fromUtf8(strip) + s))
                w->installEventFilter(this);
    for (const QString& s : {kSmall, kLarge}) {
        // Only part strips track the mouse, because eventFilter gives hints only for them, and
        // without tracking moves arrive only while a button is held.
        if (QWidget* w = find(kPartStrip + s))
            w->setMouseTracking(true);  // its hover explains the strip
        if (auto* spinner = qobject_cast<Spinner*>(find(kShaftSpinner + s)))
            connect(spinner, &Spinner::stepped, this, [this, s](int step) {
                // The shaft box of the same size is looked up when the step arrives, so the value
                // typed since construction is used.
                auto* box = qobject_cast<QLineEdit*>(find(kShaftBox + s));
                setArrowShaftFromSpinner(step, box ? box->text() : QString());
            });
    }
}

QWidget* ColourStrips::find(const QString& name) const { return root_->findChild<QWidget*>(name); }

void ColourStrips::pickColourFromStrip(int x, int y)
{
    // The large or small strip picture is chosen by largePanel being 1, to match the panel set on
    // screen.
    const QImage& strip = b_.pictures->colourStrip(b_.settings->largePanel == 1);
    // A press on the strip's frame edge, outside the picture, keeps the colour.
    if (!strip.valid(x, y))
        return;
    neighbours_.pickColour(bgrFromColour(strip.pixelColor(x, y)));
    const QString tool = neighbours_.currentTool();
    // With the wire, note or arrow tool current, that tool stays; any other tool switches to the
    // colour tool, and the parts palette is refreshed.
    if (tool != QStringLiteral("导线") && tool != QStringLiteral("注释") && tool != QStringLiteral("箭头")) {
        neighbours_.chooseColourTool();
        session_.refreshPartPalette();  // no parts-box entry is the colour tool
    }
    drawArrowPreviews(root_, *b_.settings, neighbours_.currentColour(), false);
}

void ColourStrips::setArrowShaftFromSpinner(int step, const QString& shaftText)
{
    const int cap = arrowShaftCap(b_.settings->arrowHeadLength);
    // The box value plus the step, then clamped. With a cap of 7, a box reading 7 stepped by +1
    // stays 7; a box reading 1 stepped by −1 gives 0, which becomes 1.
    int d = settingNumber(shaftText) + step;
    d = d <= 0 ? 1 : std::min(d, cap);
    b_.settings->arrowShaftWidth = d;
    PanelTwins(root_).setText(kShaftBox, QString::number(d));
    // The new width is stored under its key straight away, then both previews are redrawn from
    // scratch at that width.
    storeSetting(*b_.store, *b_.settings, QStringLiteral("SWJBC"));
    drawArrowPreviews(root_, *b_.settings, neighbours_.currentColour(), true);
    // The hint tells the user the cap that was just applied for the current head length.
    session_.setHint(QStringLiteral("当前箭刃长对应的箭柄粗上限值为") + QString::number(cap) + QStringLiteral("。"));
}

void ColourStrips::onColourStripHover() { session_.setHint(colourStripHint(neighbours_.currentTool())); }

bool ColourStrips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QPoint p = press->position().toPoint();
            pickColourFromStrip(p.x(), p.y());
            // A left press is consumed so the strip itself does not act on it; other buttons pass
            // on.
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && watched->objectName().startsWith(kPartStrip)) {
        onColourStripHover();
    }
    return false;
}

}  // namespace qm
