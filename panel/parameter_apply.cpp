/*
 * Writes the value chosen or typed in the parameter dialog into the selected part, for the
 * parameter kind recorded in the dialog state. applyParameter collects the dialog's answer and
 * apply dispatches by kind and by how the value came: a list item, a common value or typed text.
 * The helpers write the component's fields, copy the text into both panel sizes' boxes, rename
 * meters as they become ideal or real, and move test-bench clips. Each path compares with the old
 * value, text or rating saved in the state to decide on an undo snapshot, then has the session
 * solve or redraw. A refusal keeps the dialog open for another entry.
 */
#include "panel/parameter_apply.h"

#include <QRegularExpression>
#include <cmath>

#include "model/components.h"
#include "model/edit_limits.h"
#include "model/field_ranges.h"
#include "model/undo.h"
#include "panel/panel_content.h"
#include "panel/panel_neighbours.h"
#include "panel/settings_panel.h"
#include "render/experiment_session.h"

namespace qm {

namespace {

const QString kVoltageStem = QStringLiteral("电压编辑框");
const QString kResistanceStem = QStringLiteral("电阻值编辑框");
const QString kRatedVoltageStem = QStringLiteral("额压编辑框");
const QString kRatedCurrentStem = QStringLiteral("额流编辑框");
const QString kNameStem = QStringLiteral("名称编辑框");
const QString kIdealMark = QStringLiteral("理想");

bool isZeroText(const QString& t) { return t == QLatin1String("0") || t == QStringLiteral("≈0"); }
bool isInfiniteText(const QString& t) { return t == QStringLiteral("∞") || t == QStringLiteral("无穷大"); }
bool isNameKind(const QString& k) { return k == param::PartName || k == param::BoardPartName; }
bool isMeterResistance(const QString& k)
{
    return k == param::VoltmeterResistance || k == param::GalvanometerResistance || k == param::AmmeterResistance;
}
bool isLampPair(const QString& k)
{
    return k == param::ColdResistance || k == param::LampResistance || k == param::LampRatedVoltage;
}

// The value of the common item at p, -1 none.
double pick(const std::initializer_list<double>& values, int p)
{
    return p >= 0 && p < int(values.size()) ? values.begin()[p] : 0;
}

}  // namespace

// Reads an optional sign, then digits with an optional point or a point followed by digits, then
// an optional exponent, all at the start of the text; the rest is ignored. "12.5Ω" gives 12.5,
// ".5" gives 0.5, "abc" gives 0, and "1e999" overflows to infinity and so gives 0.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(0).toDouble();
    return std::isfinite(v) ? v : 0;  // an overflowing exponent is no number a part can take
}

// Only ASCII a to z are raised; full-width and non-Latin letters stay as typed.
QString upperLatin(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

ParameterApplier::ParameterApplier(ExperimentDocument& experiment, BoardDocument& board, ParameterDialogState& state,
                                   QWidget* panelRoot, ExperimentSession& session, PanelNeighbours& neighbours)
    : experiment_(experiment), board_(board), state_(state), root_(panelRoot), session_(session),
      neighbours_(neighbours)
{}

void ParameterApplier::applyParameter(ParameterDialog& dialog)
{
    const ApplyOutcome outcome =
        apply({dialog.commonValueChosen(), dialog.typedValueChosen(), dialog.chosenPosition(), dialog.enteredText()});
    // An empty outcome, including the one returned when the part has gone, closes the dialog.
    if (!outcome.refused()) {
        dialog.closeDialog();
        return;
    }
    // A refusal without a title goes through the session's refusal step and a titled one gets a
    // message box; either way the dialog asks for the entry again.
    if (outcome.title.isEmpty())
        session_.refuseEdit(outcome.refusal);
    else
        neighbours_.inform(outcome.title, outcome.refusal);
    dialog.retryEntry();
}

Component* ParameterApplier::part()
{
    // The board's part name reads the board's selection; every other kind reads the experiment's.
    if (state_.parameterKind == param::BoardPartName)
        return board_.boardParts.valid1(board_.boardSelectedPart) ? &board_.boardParts.at1(board_.boardSelectedPart)
                                                                  : nullptr;
    return experiment_.componentList.valid1(experiment_.selectedComponent)
               ? &experiment_.componentList.at1(experiment_.selectedComponent)
               : nullptr;
}

ApplyOutcome ParameterApplier::apply(const ParameterInput& in)
{
    const QString& k = state_.parameterKind;
    Component* selected = part();
    if (!selected)
        return {};  // the part went while the dialog was open: nothing to write
    Component& c = *selected;

    // List kinds use only the position and ignore the common and typed flags.
    if (k == param::DryCells || k == param::StorageCells || k == param::WireMetal || k == param::DiodeColour ||
        k == param::PartState || k == param::Category)
        return applyListChoice(c, in.position);
    if (in.commonChosen) {
        if (ApplyOutcome refused = applyCommonChoice(c, in.position); refused.refused())
            return refused;
        session_.solveCircuit();
        session_.showComponentSettings();
        return {};
    }
    // An empty typed entry clears a name and is ignored for every other kind; with neither flag
    // set nothing is written.
    if (in.typedChosen && in.entered.isEmpty()) {
        if (isNameKind(k))
            setLabel(QString());
        return {};
    }
    if (!in.typedChosen)
        return {};
    // Text that is only blanks clears a name but is refused as bad input for a value.
    const QString t = withoutBlanks(in.entered);
    if (t.isEmpty()) {
        if (isNameKind(k)) {
            setLabel(QString());
            return {};
        }
        return {kBadInputText, kBadInputTitle};
    }
    if (isNameKind(k)) {
        const QString label = upperLatin(t);
        // A longer name may take all the texts together past what a file keeps.
        LimitUsage usage = k == param::BoardPartName ? limitUsage(board_) : limitUsage(experiment_);
        usage.text += label.size() - c.label.size();
        if (const QString refusal = limitRefusal(usage); !refusal.isEmpty())
            return editRefused(refusal);
        setLabel(label);
        return {};
    }
    // "0" and "≈0" are caught before parsing. "0.00" is not among them, parses to 0, fails the
    // test below and is refused as bad input.
    if (isZeroText(t))
        return applyZero(c);
    const double v = leadingNumber(t);
    // Only positive numbers go on; "-5" parses but gives v ≤ 1e-7.
    if (v > 1e-7)
        return applyTyped(c, t, v);
    // "∞" and "无穷大" parse to 0 and so arrive here; only a voltmeter's resistance takes them, and
    // it makes the meter ideal.
    if (isInfiniteText(t) && k == param::VoltmeterResistance) {
        if (const QString refusal = makeMeterIdeal(c); !refusal.isEmpty())
            return editRefused(refusal);
        applyInfinite(c);
        session_.solveCircuit();
        return {};
    }
    return {kBadInputText, kBadInputTitle};
}

// ---- Names ----

void ParameterApplier::setLabel(const QString& label)
{
    // apply has already found the part non-null before any path that reaches here.
    Component& c = *part();
    const QString before = c.label;
    c.label = label;
    c.labelIsAscii = isAsciiText(label);
    // The board compares with the label as it was before this call; the experiment compares with
    // the dialog's saved old text.
    if (state_.parameterKind == param::BoardPartName) {
        neighbours_.showBoardLabel(label);
        if (snapshotDue(before, label))
            neighbours_.pushBoardSnapshot();
        neighbours_.drawBoard();
        return;
    }
    setBoxes(kNameStem, label);
    if (snapshotDue(state_.parameterOldText, label))
        session_.pushExperimentSnapshot();
    session_.redrawExperiment(1);
}

// ---- List choices ----

ApplyOutcome ParameterApplier::applyListChoice(Component& c, int p)
{
    const QString& k = state_.parameterKind;
    if (k == param::Category)
        return applyCategory(c, p);
    if (k == param::DryCells || k == param::StorageCells)
        applyCells(c, p);
    else if (k == param::WireMetal)
        applyMetal(c, p);
    else if (k == param::DiodeColour)
        applyDiodeColour(c, p);
    else
        applyPartState(c, p);
    return {};
}

void ParameterApplier::applyCells(Component& c, int p)
{
    const bool dry = state_.parameterKind == param::DryCells;
    // Dry cells take 1 to 4 at 1.5 V each with state n; storage cells take 1 to 3 at 2 V each with
    // state n + 4. So p 2 gives 4.5 V and state 3 for dry cells, or 6 V and state 7 for storage
    // cells; the voltage box shows the count n.
    const int n = p + 1;
    if (n >= 1 && n <= (dry ? 4 : 3)) {
        c.value = dry ? n * 1.5 : n * 2.0;
        c.state = dry ? n : n + 4;
        setBoxes(kVoltageStem, QString::number(n));
    }
    snapshotIfChanged(state_.parameterOldValue, c.value);
    session_.redrawExperiment(0);
}

void ParameterApplier::applyDiodeColour(Component& c, int p)
{
    const QStringList colours = parameterItems(param::DiodeColour, c.kind);
    if (p >= 0 && p < colours.size()) {
        // The value holds the colour's index in the item list.
        c.value = p;
        setBoxes(kVoltageStem, colours.at(p));
    }
    snapshotIfChanged(state_.parameterOldValue, c.value);
    session_.redrawExperiment(0);
}

void ParameterApplier::applyPartState(Component& c, int p)
{
    const bool lamp = c.kind == kind::Lamp || c.kind == kind::TemperatureLamp;
    // Position 0 gives state 0 and position 2 gives -1; position 1 gives 1 for a resistor and 7
    // for either lamp kind, and otherwise leaves the state unchanged.
    if (p == 0)
        c.state = 0;
    else if (p == 1 && c.kind == kind::Resistor)
        c.state = 1;
    else if (p == 1 && lamp)
        c.state = 7;
    else if (p == 2)
        c.state = -1;
    snapshotIfChanged(state_.parameterOldValue, c.state);
    session_.showComponentSettings();
    session_.solveCircuit();
}

ApplyOutcome ParameterApplier::applyCategory(Component& c, int p)
{
    bool lampConverted = false;
    QString refusal;
    // Each reset gives the source the new state, state2 0, a value of 6 and resistance 0.
    const auto resetSource = [&](int state) {
        c.state = state;
        c.state2 = 0;
        c.value = 6.0;
        c.resistance = 0;
        session_.showComponentSettings();
    };
    // A meter changing its range kind is always ideal; its dial windows follow it, except that
    // a meter becoming single-range leaves the dial windows (they show dual-range meters only).
    const auto convertMeter = [&](const QString& newKind, bool single) {
        // The refusal is checked with the ideal id and the new kind before anything changes, so a
        // refused conversion leaves the meter untouched.
        refusal = renameRefusal(experiment_, c, idealMeterId(c.id), newKind);
        if (!refusal.isEmpty())
            return;
        if (single)
            neighbours_.closeDialWindowsOf(c.id);
        moveMeterId(c, idealMeterId(c.id));
        takeCategoryDefaults(c, newKind);
    };
    if (c.kind == kind::PowerSource) {
        // These state ranges match applyCells: 1 to 4 for dry cells, 5 and up for storage cells.
        // Choosing the category the source is already in resets nothing.
        if (p == 0 && (c.state < 1 || c.state > 4))
            resetSource(4);
        else if (p == 1 && c.state < 5)
            resetSource(7);
        else if (p == 2 && c.state > 0)
            resetSource(0);
    } else if (c.kind == kind::AmmeterSingle && p == 0) {
        convertMeter(kind::AmmeterDual, false);
    } else if (c.kind == kind::AmmeterDual && p == 1) {
        convertMeter(kind::AmmeterSingle, true);
    } else if (c.kind == kind::VoltmeterSingle && p == 0) {
        convertMeter(kind::VoltmeterDual, false);
    } else if (c.kind == kind::VoltmeterDual && p == 1) {
        convertMeter(kind::VoltmeterSingle, true);
    } else if ((c.kind == kind::Lamp && p == 1 && experiment_.hasTemperatureLamp == 0) ||
               (c.kind == kind::TemperatureLamp && p == 0)) {
        // Back to a normal lamp it takes the next lamp number, which may be past the last.
        refusal = renameRefusal(experiment_, c, lampCategoryId(experiment_, c), lampCategoryKind(c));
        if (refusal.isEmpty()) {
            switchLampCategory(experiment_, c);
            lampConverted = true;
        }
    }
    if (!refusal.isEmpty())
        return editRefused(refusal);
    // The snapshot compares the dialog's saved old text with the part's kind after the change.
    if (snapshotDue(state_.parameterOldText, c.kind))
        session_.pushExperimentSnapshot();
    // A lamp conversion solves the circuit again; every other change only redraws.
    if (lampConverted)
        session_.solveCircuit();
    else
        session_.redrawExperiment(0);
    session_.showComponentSettings();
    return {};
}

// ---- Meters ----

QString ParameterApplier::renameMeter(Component& c, const QString& newId)
{
    // An unchanged id is a no-op, and any refusal comes back before a wire is touched.
    if (newId == c.id)
        return QString();
    // A longer id may pass the file's limits, and another part may hold it already.
    if (QString refusal = renameRefusal(experiment_, c, newId, c.kind); !refusal.isEmpty())
        return refusal;
    moveMeterId(c, newId);
    return QString();
}

void ParameterApplier::moveMeterId(Component& c, const QString& newId)
{
    if (newId == c.id)
        return;
    // The wires and the dial windows are told while c.id still holds the old id, which both need
    // to find what to move.
    renameWireTerminals(experiment_.wireList, c.id, newId);
    neighbours_.meterRenamed(c.id, newId);
    c.id = newId;
}

QString ParameterApplier::makeMeterIdeal(Component& c)
{
    // An id that already holds the mark is left as it is.
    return c.id.contains(kIdealMark) ? QString() : renameMeter(c, kIdealMark + c.id);
}

QString ParameterApplier::makeMeterReal(Component& c)
{
    return c.id.contains(kIdealMark) ? renameMeter(c, realMeterId(c.id)) : QString();
}

// ---- Common values ----

ApplyOutcome ParameterApplier::applyCommonChoice(Component& c, int p)
{
    const QString& k = state_.parameterKind;
    // True for any of the five common positions.
    const bool chosen = p >= 0 && p < 5;
    if (isMeterResistance(k)) {
        if (const QString refusal = makeMeterIdeal(c); !refusal.isEmpty())
            return editRefused(refusal);
        // Every common choice for a meter's resistance makes the meter ideal with resistance 0,
        // whatever the position.
        c.resistance = 0;
        snapshotIfChanged(state_.parameterOldValue, c.resistance);
    } else if (k == param::SourceResistance || k == param::Resistance) {
        if (chosen) {
            if (k == param::SourceResistance)
                c.resistance = pick({0, 1, 2, 5, 10}, p);
            else if (c.kind == kind::Rheostat)
                c.resistance = pick({10, 20, 50, 100, 200}, p);
            else
                c.resistance = pick({1, 2, 5, 10, 20}, p);
        }
        snapshotIfChanged(state_.parameterOldValue, c.resistance);
    } else if (isLampPair(k)) {
        // A temperature lamp keeps this resistance in extra, other lamps in resistance. Position 0
        // gives 8 Ω at 2.5 V, position 1 gives 12 Ω at 3.8 V, and a snapshot follows if either
        // field changed.
        double& field = c.kind == kind::TemperatureLamp ? c.extra : c.resistance;
        if (p == 0 || p == 1) {
            field = pick({8.0, 12.0}, p);
            c.voltageRating = pick({2.5, 3.8}, p);
        }
        if (snapshotDue(state_.parameterOldValue, field) || snapshotDue(state_.parameterOldRating, c.voltageRating))
            session_.pushExperimentSnapshot();
    } else if (k == param::RatedVoltage) {
        if (chosen)
            c.voltageRating =
                c.kind == kind::VoltmeterSingle ? pick({10, 15, 30, 60, 300}, p) : pick({1.5, 3.0, 4.5, 6.0, 10}, p);
        snapshotIfChanged(state_.parameterOldRating, c.voltageRating);
    } else if (k == param::RatedCurrent) {
        if (chosen)
            c.currentRange = pick({0.003, 1, 3, 6, 10}, p);
        snapshotIfChanged(state_.parameterOldValue, c.currentRange);
    } else if (k == param::RatedPower) {
        if (chosen)
            c.extra = pick({1, 2, 3, 5, 10}, p);
        // A rating of no power would give no resistance at all; the part keeps its own.
        if (c.extra > 1e-7)
            c.resistance = c.voltageRating * c.voltageRating / c.extra;
        snapshotIfChanged(state_.parameterOldValue, c.extra);
    }
    return {};
}

// ---- Typed values ----

ApplyOutcome ParameterApplier::applyZero(Component& c)
{
    const QString& k = state_.parameterKind;
    if (k == param::GalvanometerResistance || k == param::AmmeterResistance || k == param::SourceResistance) {
        // A zero meter resistance makes the meter ideal and shows the ideal text, while a source
        // shows "0"; neither is coloured red.
        const bool meter = k != param::SourceResistance;
        if (const QString refusal = meter ? makeMeterIdeal(c) : QString(); !refusal.isEmpty())
            return editRefused(refusal);
        c.resistance = 0;
        setBoxes(kResistanceStem, meter ? kIdealAmmeterText : QStringLiteral("0"));
        setResistanceColour(false);
        snapshotIfChanged(state_.parameterOldValue, c.resistance);
        session_.solveCircuit();
        return {};
    }
    if (k == param::WireLength) {
        // A wire of no length: clip 2 comes to clip 1, which stays where it is.
        c.voltageRating = 0;
        c.resistance = 0;
        // Clip 2 goes to the offset of a wire of no length measured from clip 1's offset in state.
        moveClip(c, true, testBoardClip2Offset(0, c.state));
        snapshotIfChanged(state_.parameterOldRating, c.voltageRating);
        session_.showComponentSettings();
        session_.solveCircuit();
        return {};
    }
    static const QStringList noZero = {param::SourceVoltage,      param::Resistance,       param::ColdResistance,
                                       param::LampResistance,     param::LampRatedVoltage, param::RatedVoltage,
                                       param::RatedCurrent,       param::RatedPower,       param::WireDiameter,
                                       param::VoltmeterResistance};
    // These kinds need a positive value and are refused as out of range; any other kind is refused
    // as bad input.
    if (noZero.contains(k))
        return {kZeroText, kRangeTitle};
    return {kBadInputText, kBadInputTitle};
}

ApplyOutcome ParameterApplier::applyTyped(Component& c, const QString& t, double v)
{
    const QString& k = state_.parameterKind;
    if (k == param::WireLength)
        return applyLength(c, t, v);
    if (k == param::WireDiameter)
        return applyDiameter(c, v);
    if (isMeterResistance(k) || k == param::SourceResistance) {
        // A positive meter resistance makes the meter real again and turns the box red.
        if (const QString refusal = k != param::SourceResistance ? makeMeterReal(c) : QString(); !refusal.isEmpty())
            return editRefused(refusal);
        setBoxes(kResistanceStem, t);
        setResistanceColour(true);
        c.resistance = v;
        snapshotIfChanged(state_.parameterOldValue, c.resistance);
    } else if (k == param::Resistance || k == param::LampResistance || k == param::ColdResistance) {
        setBoxes(kResistanceStem, t);
        (k == param::ColdResistance ? c.extra : c.resistance) = v;
        snapshotIfChanged(state_.parameterOldValue, v);
    } else if (k == param::LampRatedVoltage || k == param::RatedVoltage) {
        setBoxes(kRatedVoltageStem, t);
        c.voltageRating = v;
        snapshotIfChanged(state_.parameterOldRating, c.voltageRating);
    } else if (k == param::RatedCurrent) {
        setBoxes(kRatedCurrentStem, t);
        c.currentRange = v;
        snapshotIfChanged(state_.parameterOldValue, c.currentRange);
    } else if (k == param::RatedPower) {
        setBoxes(kRatedCurrentStem, t);
        // The power is shown in the rated current box. v > 1e-7 rules out a zero divisor; for
        // example, 3.8 V at 2 W gives 14.44 / 2 = 7.22 Ω.
        c.resistance = c.voltageRating * c.voltageRating / v;
        c.extra = v;
        snapshotIfChanged(state_.parameterOldValue, c.extra);
    } else if (k == param::SourceVoltage) {
        setBoxes(kVoltageStem, t);
        c.value = v;
        snapshotIfChanged(state_.parameterOldValue, c.value);
    } else {
        return {kBadInputText, kBadInputTitle};  // a kind that takes no typed value
    }
    session_.solveCircuit();
    return {};
}

void ParameterApplier::applyInfinite(Component& c)
{
    // An ideal voltmeter is stored, like an ideal ammeter, as resistance 0 and marked by its box
    // text.
    c.resistance = 0;
    setBoxes(kResistanceStem, kIdealVoltmeterText);
    setResistanceColour(false);
    snapshotIfChanged(state_.parameterOldValue, c.resistance);
}

// ---- The test bench ----

void ParameterApplier::applyMetal(Component& c, int p)
{
    const QStringList metals = parameterItems(param::WireMetal, c.kind);
    if (p >= 0 && p < metals.size()) {
        // The metal is stored as its position plus one. The resistance follows from the metal, the
        // length held in voltageRating and the diameter held in currentRange.
        c.value = p + 1;
        c.resistance = wireResistance(int(c.value), c.voltageRating, c.currentRange);
        // The box is rewritten only while the value is not hidden, rounded to six decimals.
        if (c.valueHidden == 0)
            setBoxes(kResistanceStem, panelReal(std::round(c.resistance * 1e6) / 1e6));
        setBoxes(kVoltageStem, metals.at(p));
    }
    snapshotIfChanged(state_.parameterOldValue, c.value);
    session_.solveCircuit();
}

void ParameterApplier::moveClip(Component& c, bool second, int offset)
{
    int& field = second ? c.state2 : c.state;
    // The wires on the clip's terminal move by the difference before the offset is stored, so a
    // clip going from 40 to 55 moves its wires 15.
    neighbours_.moveClipWires(c.id + (second ? mark::Negative : mark::Positive), offset - field);
    field = offset;
}

// Clip 2 goes the whole centimetres of the length right of clip 1; past the bench's end clip 1
// gives way to the left.
void ParameterApplier::setLength(Component& c, double length)
{
    c.voltageRating = length;
    // For example, a length of 12.7 places clip 2 twelve centimetres from clip 1.
    const int whole = int(length);  // the fraction counts in the resistance, not in the picture
    int c2 = testBoardClip2Offset(whole, c.state);
    // Past the rightmost spot, clip 1 is recomputed from that spot and clip 2 is pinned there.
    if (c2 > kRightmostClip2Offset) {
        moveClip(c, false, testBoardClip1Offset(whole, kRightmostClip2Offset));
        c2 = kRightmostClip2Offset;
    }
    moveClip(c, true, c2);
}

ApplyOutcome ParameterApplier::applyLength(Component& c, const QString&, double v)
{
    // The 1e-7 tolerance lets a value equal to the longest wire pass.
    if (v - kLongestTestWire > 1e-7)
        return {kTooLongText, kRangeTitle};
    setLength(c, v);
    // The resistance uses the full length, fraction included.
    c.resistance = wireResistance(int(c.value), c.voltageRating, c.currentRange);
    session_.showComponentSettings();
    snapshotIfChanged(state_.parameterOldRating, c.voltageRating);
    session_.solveCircuit();
    return {};
}

ApplyOutcome ParameterApplier::applyDiameter(Component& c, double v)
{
    if (v - kThickestTestWire > 1e-7)
        return {kTooThickText, kRangeTitle};
    c.currentRange = v;
    c.resistance = wireResistance(int(c.value), c.voltageRating, c.currentRange);
    session_.showComponentSettings();
    snapshotIfChanged(state_.parameterOldValue, c.currentRange);
    session_.solveCircuit();
    return {};
}

// ---- Shared steps ----

void ParameterApplier::snapshotIfChanged(double before, double after)
{
    if (snapshotDue(before, after))
        session_.pushExperimentSnapshot();
}

void ParameterApplier::setBoxes(const QString& stem, const QString& text)
{
    // Without a panel root the boxes are left alone, while the part's fields are still written.
    if (root_)
        PanelTwins(root_).setText(stem, text);
}

void ParameterApplier::setResistanceColour(bool red)
{
    if (root_)
        PanelTwins(root_).setResistanceColour(red);
}

}  // namespace qm
