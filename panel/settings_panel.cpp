/*
 * Writes the selected part into both sets of part-page controls and keeps them in step with the
 * wiring and the state picture. PanelTwins resolves a stem to its "小" and "大" controls under one
 * root, and every write here goes through it, so both sets get the same texts, enabled states and
 * pictures. showComponentSettings selects a part and passes its PanelContent to write.
 * refreshPanelAfterEdit adjusts parts after the wiring changes. The event filter on the state
 * pictures turns a double click into a toggle of hidden values and a mouse move into a hint.
 */
#include "panel/settings_panel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include "model/components.h"
#include "render/pictures.h"
#include "render/experiment_session.h"

namespace qm {

namespace {

// Suffixes of the two sets' control names; for step labels they are prefixes instead.
const QString kSmall = QStringLiteral("小");
const QString kLarge = QStringLiteral("大");
const QString kHelpStem = QStringLiteral("说明标签");
const QString kStatePictureStem = QStringLiteral("实物问对框");
const QString kResistanceStem = QStringLiteral("电阻值编辑框");

QString joinedHelp(const QStringList& lines)
{
    // The lines are CR LF separated in the design; the label breaks lines at LF.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// A null control is ignored. Text edits and line edits use their own setters; any other widget
// gets the "text" property, which a QLabel has, while a widget without one only gains a dynamic
// property.
void setControlText(QWidget* control, const QString& text)
{
    if (!control)
        return;
    if (auto* edit = qobject_cast<QTextEdit*>(control)) {
        edit->setPlainText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
        // Without this a long value would show its end, where the cursor is left after setText.
        line->setCursorPosition(0);  // a value too long for its box shows its beginning
    } else {
        control->setProperty("text", text);
    }
}

// The reading counterpart of setControlText: plain text for a text edit, the "text" property
// otherwise, and an empty string for null.
QString controlText(const QWidget* control)
{
    if (!control)
        return QString();
    if (auto* edit = qobject_cast<const QTextEdit*>(control))
        return edit->toPlainText();
    return control->property("text").toString();
}

const std::array<QString, kPanelBoxCount>& panelBoxStems()
{
    // Built once; the order must match PanelBox, since callers index it with int(PanelBox::...)
    // and write pairs it with content.enabled and content.texts by position.
    static const std::array<QString, kPanelBoxCount> stems = {
        QStringLiteral("名称编辑框"),   QStringLiteral("类别编辑框"), QStringLiteral("电压编辑框"), kResistanceStem,
        QStringLiteral("触点位编辑框"), QStringLiteral("额压编辑框"), QStringLiteral("额流编辑框")};
    return stems;
}

const std::array<QString, 5>& panelCaptionStems()
{
    // Order matches content.captions indices 0 to 4 in writeTexts.
    static const std::array<QString, 5> stems = {QStringLiteral("电压标签"), QStringLiteral("电阻标签"),
                                                 QStringLiteral("触点位标签"), QStringLiteral("额压标签"),
                                                 QStringLiteral("额流标签")};
    return stems;
}

std::array<QWidget*, 2> PanelTwins::both(const QString& stem) const
{
    // findChild searches all descendants by object name; index 0 is always the small twin and
    // index 1 the large one, and either may be null.
    return {root_->findChild<QWidget*>(stem + kSmall), root_->findChild<QWidget*>(stem + kLarge)};
}

std::array<QWidget*, 2> PanelTwins::bothPrefixed(const QString& stem) const
{
    return {root_->findChild<QWidget*>(kSmall + stem), root_->findChild<QWidget*>(kLarge + stem)};
}

void PanelTwins::setText(const QString& stem, const QString& text) const
{
    for (QWidget* w : both(stem))
        setControlText(w, text);
}

void PanelTwins::setResistanceColour(bool red) const
{
    // Only the open state: a colour for every state would keep a closed box looking live.
    const QString sheet =
        red ? QStringLiteral(":enabled{color:rgb(255,0,0);}") : QStringLiteral(":enabled{color:black;}");
    for (QWidget* w : both(kResistanceStem))
        if (w)
            w->setStyleSheet(sheet);
}

void PanelTwins::setEnabled(const QString& stem, bool enabled) const
{
    for (QWidget* w : both(stem))
        if (w)
            w->setEnabled(enabled);
}

SettingsPanel::SettingsPanel(QWidget* root, ExperimentDocument& experiment, PictureCache& pictures,
                             ExperimentSession& session, QObject* parent)
    : QObject(parent), twins_(root), experiment_(experiment), session_(session)
{
    // Both images are fetched once; ParameterOpeners compares the shown label against
    // shownPicture_ to learn whether values are shown.
    shownPicture_ = pictures.statePicture(true);
    hiddenPicture_ = pictures.statePicture(false);
    for (QWidget* picture : twins_.both(kStatePictureStem))
        if (picture) {
            // Mouse tracking delivers MouseMove without a button held, which the hover hint in
            // eventFilter relies on.
            picture->setMouseTracking(true);
            picture->installEventFilter(this);
        }
}

void SettingsPanel::setBoard(BoardDocument* board, BoardPartPage* page)
{
    board_ = board;
    boardPage_ = page;
}

void SettingsPanel::showComponentSettings(int target, int n)
{
    // Any target other than 1 or 2 is ignored.
    if (target == 1)
        showExperimentPart(n);
    else if (target == 2)
        showBoardPart(n);
}

void SettingsPanel::showExperimentPart(int n)
{
    if (!experiment_.componentList.valid1(n))
        return;  // callers pass a valid index; a stale one must not read another record
    // The selection is stored before writing, so togglePartValueHidden and the openers later act
    // on this part.
    experiment_.selectedComponent = n;
    const Component& part = experiment_.componentList.at1(n);
    write(panelContentOf(part, experiment_.hasTemperatureLamp, isComponentWired(experiment_.wireList, part.id)));
}

// The one place that writes a part into the panel: both twins get every value.
void SettingsPanel::write(const PanelContent& content)
{
    // Enabled states are written first, then texts, then the state picture.
    for (int b = 0; b < kPanelBoxCount; ++b)
        twins_.setEnabled(panelBoxStems()[b], content.enabled[b]);
    writeTexts(content);
    setStatePicture(content.valuesShown);
}

void SettingsPanel::writeTexts(const PanelContent& content)
{
    // An empty text entry leaves that box's current text as it is.
    for (int b = 0; b < kPanelBoxCount; ++b)
        if (content.texts[b])
            twins_.setText(panelBoxStems()[b], *content.texts[b]);
    for (int r = 0; r < 5; ++r)
        twins_.setText(panelCaptionStems()[r], content.captions[r]);
    twins_.setResistanceColour(content.resistanceRed);
    // The step labels are named "小"/"大" + stem, hence bothPrefixed; they show or hide together.
    for (const QString& step : {QStringLiteral("减标签"), QStringLiteral("加标签")})
        for (QWidget* w : twins_.bothPrefixed(step))
            if (w)
                w->setVisible(content.stepsVisible);
    setHelp(content.help);
}

void SettingsPanel::emptyPanel()
{
    // Every box is opened here because writeTexts applies no enabled states from
    // emptyPanelContent.
    for (const QString& stem : panelBoxStems())
        twins_.setEnabled(stem, true);
    // With no pixmap, hovering shows no hint and ParameterOpeners reads the values as hidden.
    for (QWidget* w : twins_.both(kStatePictureStem))
        if (auto* label = qobject_cast<QLabel*>(w))
            label->clear();
    writeTexts(emptyPanelContent());
}

void SettingsPanel::setHelp(const QStringList& lines) { twins_.setText(kHelpStem, joinedHelp(lines)); }

void SettingsPanel::setStatePicture(bool valuesShown)
{
    // One pixmap is converted and given to both labels.
    const QPixmap picture = QPixmap::fromImage(valuesShown ? shownPicture_ : hiddenPicture_);
    for (QWidget* w : twins_.both(kStatePictureStem))
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setPixmap(picture);
}

void SettingsPanel::showBoardPart(int n)
{
    // The board selection changes even while no board page is set; only the display needs the
    // page.
    if (!board_ || !board_->boardParts.valid1(n))
        return;
    board_->boardSelectedPart = n;
    if (!boardPage_)
        return;
    const Component& part = board_->boardParts.at1(n);
    const QString usage = boardPage_->usageHint();
    const auto lead = boardPartHelpLead(part.kind);
    // The help is the kind's lead line, a newline, then the usage text; a kind with no lead gets
    // the usage alone.
    boardPage_->showPart(part.label, boardPartCategory(part.kind), lead ? *lead + QLatin1Char('\n') + usage : usage);
}

void SettingsPanel::showContactTexts(const QString& text) { twins_.setText(QStringLiteral("触点位编辑框"), text); }
void SettingsPanel::setContactBoxEnabled(bool enabled) { twins_.setEnabled(QStringLiteral("触点位编辑框"), enabled); }
void SettingsPanel::setKindBoxEnabled(bool enabled) { twins_.setEnabled(QStringLiteral("类别编辑框"), enabled); }

void SettingsPanel::showPage(int page)
{
    for (QWidget* set : twins_.both(QStringLiteral("实物选择夹")))
        if (auto* tabs = qobject_cast<QTabWidget*>(set))
            tabs->setCurrentIndex(page);
}

void SettingsPanel::setColourStripCursor(int page, const QCursor& cursor)
{
    // Pages 0, 1 and 2 pick the part, note and arrow strips.
    static const char* const strips[] = {"实物元件彩条框", "实物注释彩条框", "实物箭头彩条框"};
    for (QWidget* strip : twins_.both(QString::fromUtf8(strips[page])))
        if (strip)
            strip->setCursor(cursor);
}

void SettingsPanel::refreshPanelAfterEdit()
{
    // Dual meters are updated whether selected or not; other parts only when selected, and then
    // only their enabled boxes.
    for (int i = 1; i <= experiment_.componentList.size(); ++i) {
        Component& c = experiment_.componentList.at1(i);
        const bool selected = i == experiment_.selectedComponent;
        if (c.kind == kind::AmmeterDual || c.kind == kind::VoltmeterDual)
            followDualMeterWiring(c, selected);
        else if (selected)
            enableBoxesByWiring(c);
    }
}

void SettingsPanel::followDualMeterWiring(Component& c, bool selected)
{
    const QList<Wire>& wires = experiment_.wireList;
    const bool ammeter = c.kind == kind::AmmeterDual;
    // With no wire on the id + mark::Positive terminal, the model falls back to state 0 and the
    // high range, 3 A for the ammeter and 15 V for the voltmeter; the panel text changes only if
    // the meter is selected.
    if (isTerminalWired(wires, c.id + mark::Positive) == 0) {
        c.state = 0;
        if (ammeter)
            c.currentRange = 3.0;
        else
            c.voltageRating = 15.0;
        if (selected) {
            setHelp(ammeter ? unwiredDualAmmeterHelp() : unwiredDualVoltmeterHelp());
            twins_.setText(panelBoxStems()[int(ammeter ? PanelBox::RatedCurrent : PanelBox::RatedVoltage)],
                           ammeter ? QStringLiteral("3") : QStringLiteral("15"));
        }
    }
    // The kind box is open only while the meter has no wire at all.
    if (selected)
        twins_.setEnabled(panelBoxStems()[int(PanelBox::Category)], isComponentWired(wires, c.id) == 0);
}

void SettingsPanel::enableBoxesByWiring(const Component& c)
{
    const bool unwired = isComponentWired(experiment_.wireList, c.id) == 0;
    const auto& stems = panelBoxStems();
    // Matched by id rather than kind, so only this one source and diode are affected.
    if (c.id == QStringLiteral("电源1")) {
        twins_.setEnabled(stems[int(PanelBox::Category)], unwired);
        twins_.setEnabled(stems[int(PanelBox::Contact)], unwired);
        // The voltage box follows the wiring only for a state above 0; at state 0 it keeps what
        // write set.
        if (c.state > 0)
            twins_.setEnabled(stems[int(PanelBox::Voltage)], unwired);
    } else if (c.id == QStringLiteral("二极管1")) {
        twins_.setEnabled(stems[int(PanelBox::Contact)], unwired);
    } else if (c.kind == kind::AmmeterSingle || c.kind == kind::VoltmeterSingle) {
        twins_.setEnabled(stems[int(PanelBox::Category)], unwired);
    }
}

void SettingsPanel::togglePartValueHidden()
{
    const int n = experiment_.selectedComponent;
    if (!experiment_.componentList.valid1(n))
        return;
    Component& part = experiment_.componentList.at1(n);
    const QString& k = part.kind;
    // These kinds have no values to hide: the picture is forced to shown and the flag cleared.
    if (k == kind::Switch || k == kind::DoubleThrow || k == kind::TerminalPost || k == kind::Multimeter ||
        k == kind::Flask) {
        setStatePicture(true);
        part.valueHidden = 0;
        return;
    }
    // Any nonzero flag becomes 0 and 0 becomes 1; the full redisplay then rebuilds the panel,
    // picture included.
    part.valueHidden = part.valueHidden != 0 ? 0 : 1;
    showComponentSettings(1, n);
}

void SettingsPanel::onStatePictureHover(QWidget* picture)
{
    auto* label = qobject_cast<QLabel*>(picture);
    if (!label || label->pixmap().isNull())
        return;
    session_.setHint(kStatePictureHint);
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed only on the two state pictures, so a double click on either toggles
    // the selected part; the event still goes on to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick)
        togglePartValueHidden();
    else if (event->type() == QEvent::MouseMove)
        onStatePictureHover(qobject_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

}  // namespace qm
