// Part kinds and new parts: the one table of per-kind facts, the defaults a new part
// gets, and the small queries on parts, terminals and wires that every editor uses.
#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "model/document.h"

namespace qm {

// Everything fixed per kind. Ammeters, voltmeters and their single- and dual-range
// kinds share an id stem and so a counter slot.
struct KindInfo {
    QString kind;  // one of the 20 kind texts
    QString idStem;  // the part name an id starts with (after any "理想")
    QString labelLetters;  // "" for parts without a label; the source's label is the letters alone
    int slot = 0;  // experiment counter slot 1-18
    bool oneInstance = false;  // at most one per experiment; its slot is 0 or 1
    bool idealByDefault = false;  // a new one is an ideal meter ("理想" before the stem)
    int placeDx = 0;  // the press point is this point of the new part's picture
    int placeDy = 0;
    int boardFirstShape = 0;  // shape code a new board symbol takes; 0 when the board has no symbol
    int boardSlot = 0;  // board counter slot 1-15; 0 when the board does not place the kind
    bool boardOneInstance = false;
};

// The 20 kinds, in the order of the kind texts.
const QList<KindInfo>& kindTable();
// The kind's entry, or nullptr for a text that is not a kind.
const KindInfo* kindInfo(const QString& kind);
// The entry whose id stem the id starts with once every "理想" is removed; the longest
// stem wins (电阻测试台 over 电阻箱 over 电阻). nullptr when none fits.
const KindInfo* kindInfoOfId(const QString& id);
// The serial number after the id's stem; 0 when the rest is not a plain decimal number.
int serialOfId(const QString& id);
// The serial a new part of a counted kind takes: one past the counter, which keeps it. The
// counter stops at INT_MAX instead of wrapping (a file's ids are held far below it).
int takeNextSerial(int& counter);
// Counter slots by id: 0 when the id names no counted kind.
int experimentSlotOfId(const QString& id);
int boardSlotOfId(const QString& id);

inline constexpr int kExperimentMode = 1;
inline constexpr int kBoardMode = 2;

// Uniform random integer in [low, high]; the program passes a real source, tests a fixed one.
using RandomInt = std::function<int(int low, int high)>;

// What a new meter's needle depends on: with manual zeroing on it rests off zero by an
// error drawn from a fixed list.
struct ZeroingOptions {
    bool manualZeroing = false;
    RandomInt randomInt;  // used only with manualZeroing; must be set then
};

inline constexpr double kNeedleRestAngle = 230.8;
// The zero-error lists: the one a new meter and a meter turned single-range draw from,
// and the one a meter turned dual-range draws from. They differ in their first entry.
const QList<double>& zeroErrorsOfNewMeter();
const QList<double>& zeroErrorsOnBecomingDual();
// 230.8, plus one error of the list when zeroing is manual.
double needleRestAngle(const ZeroingOptions& zeroing, const QList<double>& errors);

// Fills the whole record of a new part of the kind: id = stem + serial (ideal meters
// "理想" first), label = letters + one more than the highest number used after those
// letters in `list`, the kind's defaults, x and y. In board mode (any mode but 1) also the
// first shape code of the kind's symbol and the state of that code. A temperature lamp's
// caller sets the document's hasTemperatureLamp. An unknown kind gives a record with
// only id, kind and position.
void initComponent(const QString& kind, const QList<Component>& list, int mode, int serial, int x, int y,
                   Component& out, const ZeroingOptions& zeroing = {});

// A meter's id made ideal: every "理想" removed, one put in front (电流表1 → 理想电流表1).
QString idealMeterId(const QString& id);
// A meter's id made real: every "理想" removed.
QString realMeterId(const QString& id);

// 1 when a wire starts or ends at exactly that terminal text.
int isTerminalWired(const QList<Wire>& wires, const QString& terminal);
// 1 when a wire starts or ends at a terminal whose text less its last character is the id
// (meaningful for parts whose marks are one character).
int isComponentWired(const QList<Wire>& wires, const QString& id);
// 1 when every character is below 0x80, that is every GBK byte is.
int isAsciiText(const QString& text);
// The terminal text less its one mark character; "" stays "".
QString componentNameOfTerminal(const QString& terminal);

// Resistance in ohms of a test wire: metal 1-5, length in cm, diameter in mm. Another metal
// gives 0; a diameter not above 0 gives kUnboundedReading (no cross-section, no current).
double wireResistance(int metal, double lengthCm, double diameterMm);
// A length in whole centimetres as test-bench pixels, rounded.
int lengthToPixels(int lengthCm);
// Clip 2's x offset for a wire of that length with clip 1 at clip1Offset.
int testBoardClip2Offset(int lengthCm, int clip1Offset);
// Clip 1's x offset that puts clip 2 at clip2Offset; the inverse of the above.
int testBoardClip1Offset(int lengthCm, int clip2Offset);

// A board symbol's state for its shape code: 1 for a closed switch or a double-throw
// blade on its "左∧" throw, 3 for the blade on its "右∨" throw, else 0.
int stateOfShapeCode(int code);

}  // namespace qm
