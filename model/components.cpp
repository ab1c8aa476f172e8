/*
 * Keeps every part kind's facts in one table built on first use and derives from it what a new
 * part record gets. Lookups go by kind text or by id, the latter after removing the ideal prefix
 * and taking the longest matching stem. initComponent resets the record, names it from stem and
 * serial, numbers its label past the labels already in the list and applies the kind's defaults;
 * switchLampCategory rewrites a lamp's id, the document's counters, its wire ends and its defaults
 * together. The remaining helpers query wires by terminal text and turn test-wire lengths into
 * clip offsets.
 */
#include "model/components.h"

#include <climits>
#include <cmath>

#include "model/kind_rules.h"

namespace qm {

namespace {

// Ideal meter ids carry this in front; realMeterId removes every occurrence of it, wherever it
// stands.
const QString kIdealPrefix = QStringLiteral("理想");

// Positional builder; the argument order is the column order named in the table's comment.
KindInfo row(const QString& kind, const QString& stem, const QString& letters, int slot, bool oneInstance, int dx,
             int dy, int boardShape, int boardSlot)
{
    KindInfo k;
    k.kind = kind;
    k.idStem = stem;
    k.labelLetters = letters;
    k.slot = slot;
    k.oneInstance = oneInstance;
    k.placeDx = dx;
    k.placeDy = dy;
    k.boardFirstShape = boardShape;
    k.boardSlot = boardSlot;
    return k;
}

QList<KindInfo> buildKindTable()
{
    // kind, id stem, label letters, slot, one per experiment, placement offset,
    // board shape code, board slot
    QList<KindInfo> t{
        row(kind::PowerSource, QStringLiteral("电源"), QStringLiteral("电源"), 1, true, 110, 17, 1, 1),
        row(kind::Switch, QStringLiteral("开关"), QStringLiteral("S"), 2, false, 77, 40, 5, 2),
        row(kind::DoubleThrow, QStringLiteral("双掷开关"), QStringLiteral("S"), 12, false, 103, 40, 9, 12),
        row(kind::Lamp, QStringLiteral("电灯"), QStringLiteral("L"), 3, false, 77, 57, 21, 3),
        row(kind::TemperatureLamp, QStringLiteral("温变电灯"), QStringLiteral("L"), 16, true, 77, 57, 21, 0),
        row(kind::Bell, QStringLiteral("电铃"), QStringLiteral("HA"), 13, false, 77, 61, 23, 13),
        row(kind::Resistor, QStringLiteral("电阻"), QStringLiteral("R"), 4, false, 75, 23, 25, 4),
        row(kind::Rheostat, QStringLiteral("变阻器"), QStringLiteral("RP"), 5, false, 104, 37, 29, 5),
        row(kind::ResistanceBox, QStringLiteral("电阻箱"), QStringLiteral("R"), 10, false, 88, 56, 27, 10),
        row(kind::Motor, QStringLiteral("电动机"), QStringLiteral("M"), 6, false, 83, 59, 33, 6),
        row(kind::Diode, QStringLiteral("二极管"), QStringLiteral("D"), 14, true, 50, 79, 47, 14),
        row(kind::TerminalPost, QStringLiteral("接线柱"), QString(), 15, false, 50, 22, 0, 0),
        // The single-range meters are not placed from the parts box; they share the
        // dual-range kinds' stems, slots, offsets and board symbols.
        row(kind::AmmeterSingle, QStringLiteral("电流表"), QStringLiteral("A"), 7, false, 74, 90, 39, 7),
        row(kind::AmmeterDual, QStringLiteral("电流表"), QStringLiteral("A"), 7, false, 74, 90, 39, 7),
        row(kind::VoltmeterSingle, QStringLiteral("电压表"), QStringLiteral("V"), 8, false, 74, 90, 43, 8),
        row(kind::VoltmeterDual, QStringLiteral("电压表"), QStringLiteral("V"), 8, false, 74, 90, 43, 8),
        row(kind::Galvanometer, QStringLiteral("电流计"), QStringLiteral("G"), 9, false, 74, 90, 35, 9),
        row(kind::Multimeter, QStringLiteral("多用表"), QString(), 11, true, 70, 126, 0, 0),
        // The board draws the test wire and the flask's heater as resistors.
        row(kind::TestBench, QStringLiteral("电阻测试台"), QStringLiteral("RX"), 17, false, 289, 24, 25, 0),
        row(kind::Flask, QStringLiteral("电热烧瓶"), QStringLiteral("R"), 18, false, 60, 315, 25, 0),
    };
    // Derived from the stem, so both ammeter kinds, both voltmeter kinds and the galvanometer
    // start ideal; only the power source is one per board.
    for (KindInfo& k : t) {
        k.idealByDefault = k.idStem == QStringLiteral("电流表") || k.idStem == QStringLiteral("电压表") ||
                           k.idStem == QStringLiteral("电流计");
        k.boardOneInstance = k.kind == kind::PowerSource;
    }
    return t;
}

// The number spelled by the whole text, or -1 when it is not plain decimal digits or
// would leave no room to count one further.
int plainNumber(QStringView digits)
{
    if (digits.isEmpty())
        return -1;
    // Checking after every digit keeps one count of room: "2147483646" gives 2147483646,
    // "2147483647" gives -1. Leading zeros are accepted, so "007" gives 7.
    long long n = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
        if (n >= INT_MAX)
            return -1;
    }
    return int(n);
}

}  // namespace

const QList<KindInfo>& kindTable()
{
    // Built once on the first call; the entries never move afterwards, so pointers returned by the
    // lookups stay valid for the program's life.
    static const QList<KindInfo> table = buildKindTable();
    return table;
}

const KindInfo* kindInfo(const QString& kind)
{
    for (const KindInfo& k : kindTable())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

const KindInfo* kindInfoOfId(const QString& id)
{
    const QString bare = realMeterId(id);
    const KindInfo* best = nullptr;
    // Strictly longer wins, so among equal stems the first entry stays: a 电流表 id resolves to the
    // single-range ammeter entry, and 电阻测试台3 picks 电阻测试台 over 电阻.
    for (const KindInfo& k : kindTable())
        if (bare.startsWith(k.idStem) && (!best || k.idStem.size() > best->idStem.size()))
            best = &k;
    return best;
}

int serialOfId(const QString& id)
{
    const KindInfo* k = kindInfoOfId(id);
    if (!k)
        return 0;
    const QString bare = realMeterId(id);
    // A rest that is not plain digits gives -1, raised to 0: 理想电流表3 gives 3, 电阻x gives 0.
    return std::max(0, plainNumber(QStringView(bare).mid(k->idStem.size())));
}

int takeNextSerial(int& counter)
{
    // Saturates instead of overflowing; at INT_MAX every call returns INT_MAX.
    if (counter < INT_MAX)
        ++counter;
    return counter;
}

int experimentSlotOfId(const QString& id)
{
    const KindInfo* k = kindInfoOfId(id);
    return k ? k->slot : 0;
}

int boardSlotOfId(const QString& id)
{
    const KindInfo* k = kindInfoOfId(id);
    return k ? k->boardSlot : 0;
}

const QList<double>& zeroErrorsOfNewMeter()
{
    static const QList<double> errors{-4.2, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
    return errors;
}

const QList<double>& zeroErrorsOnBecomingDual()
{
    static const QList<double> errors{-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};
    return errors;
}

double needleRestAngle(const ZeroingOptions& zeroing, const QList<double>& errors)
{
    // Without manual zeroing, a random source or any errors the needle rests at exactly 230.8.
    if (!zeroing.manualZeroing || !zeroing.randomInt || errors.isEmpty())
        return kNeedleRestAngle;
    // The clamp keeps a source that strays out of range inside the list; pick is 1-based, so pick
    // 3 of the new-meter list gives 230.8 - 3.0 = 227.8.
    const int pick = std::clamp(zeroing.randomInt(1, int(errors.size())), 1, int(errors.size()));
    return kNeedleRestAngle + errors.at(pick - 1);
}

namespace {

// One more than the highest number written right after the letters in a label of the list.
int nextLabelNumber(const QList<Component>& list, const QString& letters)
{
    // Labels whose rest is not plain digits give -1 and are ignored: L1, L3 and Lx give 4. Under
    // letters R, the labels RP1 and RX2 give -1 as well, while switches and double-throw switches
    // share S and so share numbering.
    int highest = 0;
    for (const Component& c : list)
        if (c.label.startsWith(letters))
            highest = std::max(highest, plainNumber(QStringView(c.label).mid(letters.size())));
    return highest + 1;
}

void setKindDefaults(Component& c, const ZeroingOptions& zeroing)
{
    // Only the fields named for the kind change; every other field keeps the value the caller
    // left.
    const QString& k = c.kind;
    if (k == kind::PowerSource) {
        c.state = 3;  // three dry cells
        c.value = 4.5;
    } else if (k == kind::Lamp) {
        c.resistance = 10.0;
        c.voltageRating = 6.0;
    } else if (k == kind::TemperatureLamp) {
        c.resistance = 10.0;
        c.extra = 10.0;  // cold resistance
        c.voltageRating = 6.0;
    } else if (k == kind::Bell) {
        c.resistance = 10.0;
        c.voltageRating = 6.0;
    } else if (k == kind::Resistor || k == kind::ResistanceBox || k == kind::Flask) {
        c.resistance = 10.0;
    } else if (k == kind::Rheostat) {
        c.resistance = 20.0;
        c.state = 50;
    } else if (k == kind::Motor) {
        c.voltageRating = 6.0;
        c.extra = 3.0;  // rated power
        // With 6 V rated and 3 W rated power this is 6 * 6 / 3 = 12 ohms.
        c.resistance = c.voltageRating * c.voltageRating / c.extra;
    } else if (k == kind::AmmeterSingle || k == kind::AmmeterDual || k == kind::VoltmeterSingle ||
               k == kind::VoltmeterDual || k == kind::Galvanometer) {
        if (k == kind::AmmeterSingle)
            c.currentRange = 1.0;
        else if (k == kind::AmmeterDual)
            c.currentRange = 3.0;
        else if (k == kind::VoltmeterSingle)
            c.voltageRating = 10.0;
        else if (k == kind::VoltmeterDual)
            c.voltageRating = 15.0;
        else
            c.currentRange = 0.003;
        c.state2 = 1;  // zero-screw picture
        c.value = needleRestAngle(zeroing, zeroErrorsOfNewMeter());
    } else if (k == kind::Multimeter) {
        c.state = 1;  // selector off
        // Probe positions are relative to c.x and c.y, so the caller must set the position before
        // this runs, as initComponent does.
        c.probe1X = c.x - 1;
        c.probe1Y = c.y + 348;
        c.probe2X = c.x + 77;
        c.probe2Y = c.y + 348;
    } else if (k == kind::TestBench) {
        c.value = 1;  // nickel-chromium
        c.voltageRating = 50.0;
        c.currentRange = 0.5;
        c.state = 106;
        // Clip 2 lands at 106 + lround(50 * 5.8625) + 29 = 106 + 293 + 29 = 428.
        c.state2 = testBoardClip2Offset(50, c.state);
        // Metal 1, 50 cm, 0.5 mm gives 1e-6 * 0.5 / (π * 0.0005² / 4), about 2.55 ohms.
        c.resistance = wireResistance(1, c.voltageRating, c.currentRange);
        c.valueHidden = 1;
    }
}

}  // namespace

void initComponent(const QString& kindText, const QList<Component>& list, int mode, int serial, int x, int y,
                   Component& out, const ZeroingOptions& zeroing)
{
    // Clears everything first, so no field of the record's earlier contents survives.
    out = Component{};
    out.kind = kindText;
    out.x = x;
    out.y = y;
    const KindInfo* info = kindInfo(kindText);
    // An unknown kind keeps an id of the raw kind text plus serial and no label or defaults.
    if (!info) {
        out.id = kindText + QString::number(serial);
        return;
    }
    const bool board = mode != kExperimentMode;
    out.id = (info->idealByDefault ? kIdealPrefix : QString()) + info->idStem + QString::number(serial);
    // The power source is labelled with its letters alone, not numbered.
    if (kindText == kind::PowerSource)
        out.label = info->labelLetters;
    else if (!info->labelLetters.isEmpty())
        out.label = info->labelLetters + QString::number(nextLabelNumber(list, info->labelLetters));
    out.labelIsAscii = isAsciiText(out.label);
    // A board symbol has no needle to set off zero.
    setKindDefaults(out, board ? ZeroingOptions{} : zeroing);
    if (board) {
        out.picture = info->boardFirstShape;
        // None of the table's first shape codes is one stateOfShapeCode maps to 1 or 3, so a new
        // board symbol starts in state 0.
        out.state = stateOfShapeCode(out.picture);
    }
}

// The kind must be in the table: the lookup result is dereferenced unchecked.
int& kindCounterOf(ExperimentDocument& doc, const QString& kind) { return doc.kindCounter(kindInfo(kind)->slot); }

qsizetype wireEndsNaming(const QList<Wire>& wires, const QString& id)
{
    // Counts wire ends, not wires: a wire with both ends on the part's two marks counts 2.
    qsizetype n = 0;
    for (const QString& m : {mark::Positive, mark::Negative}) {
        const QString t = id + m;
        for (const Wire& w : wires)
            n += (w.startTerminal == t ? 1 : 0) + (w.endTerminal == t ? 1 : 0);
    }
    return n;
}

void renameWireTerminals(QList<Wire>& wires, const QString& id, const QString& newId)
{
    // Only terminals with the positive or negative mark are renamed.
    for (const QString& m : {mark::Positive, mark::Negative}) {
        const QString from = id + m, to = newId + m;
        for (Wire& w : wires) {
            if (w.startTerminal == from)
                w.startTerminal = to;
            if (w.endTerminal == from)
                w.endTerminal = to;
        }
    }
}

void takeCategoryDefaults(Component& c, const QString& newKind)
{
    // The fresh record gets defaults without zeroing; id, label, position, picture and value of c
    // stay as they were.
    Component fresh;
    fresh.kind = newKind;
    setKindDefaults(fresh, {});
    c.kind = newKind;
    c.resistance = fresh.resistance;
    c.state = fresh.state;
    c.valueHidden = fresh.valueHidden;
    // A meter takes the one range its kind sets; the other range field stays as it was.
    if (newKind == kind::AmmeterSingle || newKind == kind::AmmeterDual) {
        c.currentRange = fresh.currentRange;
    } else if (newKind == kind::VoltmeterSingle || newKind == kind::VoltmeterDual) {
        c.voltageRating = fresh.voltageRating;
    } else {
        // Other kinds take both fields, so a lamp turned temperature lamp gains extra 10, the cold
        // resistance.
        c.voltageRating = fresh.voltageRating;
        c.extra = fresh.extra;
    }
}

QString lampCategoryId(const ExperimentDocument& doc, const Component& lamp)
{
    // The temperature lamp is always the first of its kind; a normal lamp takes the next number.
    if (lamp.kind == kind::Lamp)
        return kindInfo(kind::TemperatureLamp)->idStem + QStringLiteral("1");
    // The counter is copied, so this only proposes an id: with the lamp counter at 2 it gives 电灯3,
    // and switchLampCategory then advances the real counter to 3.
    const KindInfo& normal = *kindInfo(kind::Lamp);
    int counter = doc.kindCounter(normal.slot);
    return normal.idStem + QString::number(takeNextSerial(counter));
}

QString lampCategoryKind(const Component& lamp) { return lamp.kind == kind::Lamp ? kind::TemperatureLamp : kind::Lamp; }

void switchLampCategory(ExperimentDocument& doc, Component& lamp)
{
    const bool toTemperature = lamp.kind == kind::Lamp;
    // Id and kind are worked out before takeCategoryDefaults changes lamp.kind, since both read
    // the old kind.
    const QString newId = lampCategoryId(doc, lamp);
    const QString newKind = lampCategoryKind(lamp);
    doc.hasTemperatureLamp = toTemperature ? 1 : 0;
    // Only one temperature lamp exists, so its counter is simply 1 or 0 together with the flag.
    doc.kindCounter(kindInfo(kind::TemperatureLamp)->slot) = toTemperature ? 1 : 0;
    if (!toTemperature)
        takeNextSerial(doc.kindCounter(kindInfo(kind::Lamp)->slot));
    // Wires are renamed while lamp.id still holds the old id they are matched against.
    renameWireTerminals(doc.wireList, lamp.id, newId);
    lamp.id = newId;
    takeCategoryDefaults(lamp, newKind);
}

QString idealMeterId(const QString& id) { return kIdealPrefix + realMeterId(id); }

QString realMeterId(const QString& id)
{
    QString bare = id;
    return bare.remove(kIdealPrefix);
}

int isTerminalWired(const QList<Wire>& wires, const QString& terminal)
{
    for (const Wire& w : wires)
        if (w.startTerminal == terminal || w.endTerminal == terminal)
            return 1;
    return 0;
}

int isComponentWired(const QList<Wire>& wires, const QString& id)
{
    for (const Wire& w : wires)
        if ((!w.startTerminal.isEmpty() && componentNameOfTerminal(w.startTerminal) == id) ||
            (!w.endTerminal.isEmpty() && componentNameOfTerminal(w.endTerminal) == id))
            return 1;
    return 0;
}

int isAsciiText(const QString& text)
{
    // Checks UTF-16 units, so any character outside the basic plane gives 0; an empty text gives
    // 1.
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return 0;
    return 1;
}

QString componentNameOfTerminal(const QString& terminal)
{
    qsizetype n = terminal.size();
    if (n == 0)
        return QString();
    // A mark outside the basic plane takes two UTF-16 units.
    if (n >= 2 && terminal.at(n - 1).isLowSurrogate() && terminal.at(n - 2).isHighSurrogate())
        return terminal.left(n - 2);
    return terminal.left(n - 1);
}

double wireResistance(int metal, double lengthCm, double diameterMm)
{
    // Resistance is resistivity times length over cross-section, with the length turned from cm to
    // m and the diameter from mm to m.
    static constexpr double resistivity[] = {1e-6, 5e-7, 9.78e-8, 2.83e-8, 1.75e-8};
    if (metal < 1 || metal > 5)
        return 0.0;
    // The negated test also catches a NaN diameter.
    if (!(diameterMm > 0.0))
        return kUnboundedReading;
    const double d = diameterMm / 1000.0;
    return resistivity[metal - 1] * (lengthCm / 100.0) / (3.1415926535 * d * d / 4.0);
}

// Scales by 5.8625 and rounds to nearest, halves away from zero: 50 cm gives 293.125, rounded to
// 293.
int lengthToPixels(int lengthCm) { return int(std::lround(lengthCm * 5.8625)); }

int testBoardClip2Offset(int lengthCm, int clip1Offset) { return clip1Offset + lengthToPixels(lengthCm) + 36 - 7; }

// Undoes the offset above: 428 for 50 cm gives 428 - 36 - 293 + 7 = 106.
int testBoardClip1Offset(int lengthCm, int clip2Offset) { return clip2Offset - 36 - lengthToPixels(lengthCm) + 7; }

int stateOfShapeCode(int code)
{
    switch (code) {
    case 6:
    case 8:
    case 10:
    case 13:
    case 16:
    case 19:
        return 1;
    case 11:
    case 14:
    case 17:
    case 20:
        return 3;
    default:
        return 0;
    }
}

}  // namespace qm
