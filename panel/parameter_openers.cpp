/*
 * Turns left presses on the part page's boxes and captions into parameter edits. The constructor
 * tags each control of both panel sets with its Row and makes this object their event filter.
 * eventFilter sends a press, by that tag, to a press handler. The handler checks the selected
 * component and an enabled box, and an opener stores the parameter kind and old values in the
 * shared ParameterDialogState. Then open asks PanelNeighbours to show the dialog.
 */
#include "panel/parameter_openers.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "panel/panel_neighbours.h"
#include "panel/settings_panel.h"

namespace qm {

namespace {

// Suffix of the small set's control names; twinBoxEnabled uses it to tell which set a pressed
// control belongs to.
const QString kSmall = QStringLiteral("小");

// Which handler serves a control, by its name less the set's "小" or "大".
enum class Row { Contact, RatedValue, Voltage, RatedVoltage, Resistance, Name, Category };

// Pairs a control name stem with its handler row; both twins of the stem get the same row.
struct PressTarget {
    const char* stem;
    Row row;
};

// clang-format off
constexpr PressTarget kPressTargets[] = {
    {"触点位编辑框", Row::Contact},      {"触点位标签", Row::Contact},     {"额流编辑框", Row::RatedValue},
    {"额流标签", Row::RatedValue},       {"电压编辑框", Row::Voltage},     {"电压标签", Row::Voltage},
    {"额压编辑框", Row::RatedVoltage},   {"额压标签", Row::RatedVoltage}, {"电阻值编辑框", Row::Resistance},
    {"电阻标签", Row::Resistance},       {"名称编辑框", Row::Name},       {"类别编辑框", Row::Category},
};
// clang-format on

const QString kVoltageBox = QStringLiteral("电压编辑框");
// Box stems that are checked in the pressed control's own set rather than always in the small set.
const QString kResistanceBox = QStringLiteral("电阻值编辑框");

}  // namespace

ParameterOpeners::ParameterOpeners(QWidget* root, ExperimentDocument& experiment, ParameterDialogState& state,
                                   const SettingsPanel& panel, PanelNeighbours& neighbours, QObject* parent)
    : QObject(parent), root_(root), experiment_(experiment), state_(state), panel_(panel), neighbours_(neighbours)
{
    // Looks up stem + "小" and stem + "大" under root_; a control that is not found comes back null
    // and is skipped.
    const PanelTwins twins(root_);
    for (const PressTarget& target : kPressTargets)
        for (QWidget* control : twins.both(QString::fromUtf8(target.stem)))
            if (control) {
                // The row is kept as an int dynamic property on the control, so eventFilter reads
                // it back from the watched object alone.
                control->setProperty("qmPressRow", int(target.row));
                control->installEventFilter(this);
            }
}

bool ParameterOpeners::eventFilter(QObject* watched, QEvent* event)
{
    // Only left-button presses are handled; every other event goes to the base filter unchanged.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    auto* control = qobject_cast<QWidget*>(watched);
    // A press on a disabled control opens nothing.
    if (!control || !control->isEnabled())
        return false;
    switch (Row(control->property("qmPressRow").toInt())) {
    case Row::Contact:
        onContactBoxPressed();
        break;
    case Row::RatedValue:
        onRatedValueBoxPressed();
        break;
    case Row::Voltage:
        onVoltageBoxPressed(control);
        break;
    case Row::RatedVoltage:
        onRatedVoltageBoxPressed();
        break;
    case Row::Resistance:
        onResistanceBoxPressed(control);
        break;
    case Row::Name:
        onComponentNameBoxPressed();
        break;
    case Row::Category:
        onCategoryBoxPressed();
        break;
    }
    // Returning false leaves the press to the control itself, so the filter only observes it.
    return false;
}

// The component list is 1-based (valid1/at1); an out-of-range selectedComponent gives null, and
// every opener returns early on null.
Component* ParameterOpeners::selected()
{
    return experiment_.componentList.valid1(experiment_.selectedComponent)
               ? &experiment_.componentList.at1(experiment_.selectedComponent)
               : nullptr;
}

bool ParameterOpeners::smallBoxEnabled(const QString& stem) const
{
    // Index 0 is the "小" twin; SettingsPanel gives both twins the same enabled state, so the small
    // one stands for both.
    const QWidget* box = PanelTwins(root_).both(stem)[0];
    return box && box->isEnabled();
}

QString ParameterOpeners::smallCaption(const QString& stem) const
{
    return controlText(PanelTwins(root_).both(stem)[0]);
}

bool ParameterOpeners::twinBoxEnabled(QWidget* pressed, const QString& boxStem) const
{
    // A name ending in "小" picks index 0; any other name, or a null control, picks index 1, the
    // "大" twin.
    const bool small = pressed && pressed->objectName().endsWith(kSmall);
    const QWidget* box = PanelTwins(root_).both(boxStem)[small ? 0 : 1];
    return box && box->isEnabled();
}

bool ParameterOpeners::valuesShown() const
{
    const auto* picture = qobject_cast<const QLabel*>(PanelTwins(root_).both(QStringLiteral("实物问对框"))[0]);
    // No pixmap, as after emptyPanel clears the labels, counts as values hidden.
    if (!picture || picture->pixmap().isNull())
        return false;
    const QImage shown = picture->pixmap().toImage();
    // The reference image is converted to the shown image's format so that the comparison does not
    // fail on a format that differs after the pixmap round trip.
    return shown == panel_.valuesShownPicture().convertToFormat(shown.format());
}

void ParameterOpeners::open(const QString& kind)
{
    // The caller stores the old values and this stores the kind in state_ before the dialog is
    // asked to open.
    state_.parameterKind = kind;
    neighbours_.openParameterDialog();
}

// ---- Press handlers ----

void ParameterOpeners::onContactBoxPressed() { openPartStateDialog(); }
void ParameterOpeners::onRatedValueBoxPressed() { openRatedValueDialog(); }
void ParameterOpeners::onRatedVoltageBoxPressed() { openRatedVoltageParameter(); }

void ParameterOpeners::onVoltageBoxPressed(QWidget* pressed)
{
    // Unlike the contact, rated value and rated voltage rows, this checks the box in the same set
    // as the pressed control.
    if (twinBoxEnabled(pressed, kVoltageBox))
        openSourceDialog();
}

void ParameterOpeners::onResistanceBoxPressed(QWidget* pressed)
{
    if (twinBoxEnabled(pressed, kResistanceBox))
        openResistanceParameter();
}

void ParameterOpeners::onComponentNameBoxPressed()
{
    const Component* c = selected();
    // A part with an empty id gets no name or category editor.
    if (!c || c->id.isEmpty())
        return;
    state_.parameterOldText = c->label;
    open(param::PartName);
}

void ParameterOpeners::onCategoryBoxPressed()
{
    const Component* c = selected();
    if (!c || c->id.isEmpty())
        return;
    state_.parameterOldText = c->kind;
    open(param::Category);
}

// ---- Openers ----

void ParameterOpeners::openPartStateDialog()
{
    const Component* c = selected();
    if (!c || !smallBoxEnabled(QStringLiteral("触点位编辑框")))
        return;
    // Only lamps, temperature lamps and resistors have a part state editor.
    if (c->kind != kind::Lamp && c->kind != kind::TemperatureLamp && c->kind != kind::Resistor)
        return;
    state_.parameterOldValue = c->state;
    open(param::PartState);
}

void ParameterOpeners::openRatedValueDialog()
{
    const Component* c = selected();
    if (!c || !smallBoxEnabled(QStringLiteral("额流编辑框")))
        return;
    // The one box edits different parameters by its row's caption; a caption that matches none of
    // the three opens nothing.
    const QString caption = smallCaption(QStringLiteral("额流标签"));
    if (caption == QStringLiteral("额定电流(A)：")) {
        state_.parameterOldValue = c->currentRange;
        open(param::RatedCurrent);
    } else if (caption == QStringLiteral("额定功率(W)：")) {
        // Rated power takes its old value from extra; rated current and wire diameter take it from
        // currentRange.
        state_.parameterOldValue = c->extra;
        open(param::RatedPower);
    } else if (caption == QStringLiteral("直径（mm)：")) {
        state_.parameterOldValue = c->currentRange;
        open(param::WireDiameter);
    }
}

void ParameterOpeners::openSourceDialog()
{
    const Component* c = selected();
    if (!c)
        return;
    QString kind;
    // Source state 0 gives SourceVoltage, 1 to 4 give DryCells, and above 4 gives StorageCells;
    // for example state 3 opens DryCells, and a negative state also falls to DryCells.
    if (c->kind == kind::PowerSource)
        kind = c->state == 0 ? param::SourceVoltage : c->state <= 4 ? param::DryCells : param::StorageCells;
    else if (c->kind == kind::Diode)
        kind = param::DiodeColour;
    else if (c->kind == kind::TestBench)
        kind = param::WireMetal;
    else
        return;
    // The source, diode and test bench kinds all take value as the old value.
    state_.parameterOldValue = c->value;
    open(kind);
}

void ParameterOpeners::openRatedVoltageParameter()
{
    const Component* c = selected();
    if (!c || !smallBoxEnabled(QStringLiteral("额压编辑框")))
        return;
    const QString caption = smallCaption(QStringLiteral("额压标签"));
    if (caption == QStringLiteral("额定电压(V)：")) {
        // A lamp's old value is its resistance and a temperature lamp's is extra; other kinds
        // store only the rating.
        if (c->kind == kind::Lamp)
            state_.parameterOldValue = c->resistance;
        else if (c->kind == kind::TemperatureLamp)
            state_.parameterOldValue = c->extra;
        state_.parameterOldRating = c->voltageRating;
        // Lamps and temperature lamps get the lamp rated voltage kind; every other kind gets the
        // plain one.
        open(c->kind == kind::Lamp || c->kind == kind::TemperatureLamp ? param::LampRatedVoltage : param::RatedVoltage);
    } else if (caption == QStringLiteral("长度（cm)：")) {
        // With the length caption only the rating is stored before WireLength opens.
        state_.parameterOldRating = c->voltageRating;
        open(param::WireLength);
    }
}

void ParameterOpeners::openResistanceParameter()
{
    const Component* c = selected();
    // The resistance editor opens only while the state picture shows values; with values hidden
    // the press is ignored.
    if (!c || !valuesShown())
        return;
    const QString& k = c->kind;
    if (k == kind::ResistanceBox) {
        // A resistance box opens its own panel by id; no dialog state is written.
        neighbours_.showResistanceBoxPanel(c->id);
        return;
    }
    if (k == kind::TemperatureLamp) {
        state_.parameterOldValue = c->extra;
        state_.parameterOldRating = c->voltageRating;
        open(param::ColdResistance);
        return;
    }
    // All remaining kinds take resistance as the old value, and of these only lamps also carry the
    // voltage rating.
    state_.parameterOldValue = c->resistance;
    if (k == kind::Lamp)
        state_.parameterOldRating = c->voltageRating;
    if (k == kind::Galvanometer)
        open(param::GalvanometerResistance);
    else if (k == kind::AmmeterSingle || k == kind::AmmeterDual)
        open(param::AmmeterResistance);
    else if (k == kind::VoltmeterSingle || k == kind::VoltmeterDual)
        open(param::VoltmeterResistance);
    else if (k == kind::PowerSource)
        open(param::SourceResistance);
    else if (k == kind::Lamp)
        open(param::LampResistance);
    else
        open(param::Resistance);
}

}  // namespace qm
