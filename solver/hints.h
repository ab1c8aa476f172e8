// The hints a solve leaves for the hint box.
//
// Circuit hints (about the circuit as a whole) all contain "回路", "畅通" or "短接", so the hint box can
// hide them on request; hints about single parts and meters contain none of these words and always
// show.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/document.h"

namespace qm {

inline const QString kHintCircuitClosed = QStringLiteral("提示：电路畅通。");
inline const QString kHintNoClosedPath = QStringLiteral("提示：电路没有形成闭合回路，电路中没有电流。");
inline const QString kHintNoSource = QStringLiteral("提示：电路中没有接入电源，不能形成有电流的回路。");
inline const QString kHintSourceShortedIdeal = QStringLiteral("提示：电源两极被短接，电流无穷大，电源会被烧坏！");
inline const QString kHintUnsolvable = QStringLiteral("提示：元件参数异常，无法求解电路，请检查各元件的参数。");

QString hintSourceShorted(double shortCurrent);  // a source with internal resistance, shorted
QString hintLampBurnt(const QString& lampName);
QString hintOverRange(const QString& meterName);
QString hintReversed(const QString& meterName);
QString hintProbesReversed();  // the multimeter on a volt or current range, read backwards
QString hintOhmsInLiveCircuit();

// The name a hint gives a part: its label (its id without one) after the meter's or lamp's word.
QString partName(const Component& c);

// A hint about one part, kept as what it says of which part: its text names the part as the parts
// are when it is composed, so a part renamed since the solve is named as the canvas shows it.
struct PartHint {
    enum class Kind { LampBurnt, OverRange, Reversed, ProbesReversed, OhmsInLiveCircuit };
    Kind kind = Kind::OverRange;
    QString partId;

    bool operator==(const PartHint&) const = default;
};

// The hints' texts with the parts' present names; a hint whose part is gone says nothing.
QStringList partHintTexts(const QList<PartHint>& hints, const OneBasedList<Component>& parts);

// The hints of one solve, by kind.
struct CircuitHints {
    QString failure;  // the circuit could not be solved
    QStringList shorts;  // shorted sources
    QList<PartHint> burns;  // lamps burnt in this solve
    QList<PartHint> meters;  // meters over range or reversed, the ohmmeter on a live circuit
    QString circuit;  // closed, open or without a source; may be empty

    bool operator==(const CircuitHints&) const = default;
};

// The hint text: the most pressing kind of hint present (failure, then shorted sources, burnt lamps,
// meters, the state of the circuit), its hints joined by CR LF, parts named as `parts` has them.
// One text never mixes circuit hints with part hints, so hiding the circuit hints never hides a
// meter's warning.
QString composeHintText(const CircuitHints& hints, const OneBasedList<Component>& parts);

}  // namespace qm
