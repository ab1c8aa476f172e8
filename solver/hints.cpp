/*
 * Turns a solve's hints into the hint box's text: fixed Chinese messages, some filled in with a
 * current or a part's name, and a composition that shows only the most pressing kind of hint
 * present. Part hints carry only ids, and each id is turned into a name when the text is composed.
 */
#include "solver/hints.h"

#include <algorithm>

namespace qm {

QString hintSourceShorted(double shortCurrent)
{
    // Four significant digits in the shortest form, so 12.3456 prints as 12.35.
    return QStringLiteral("提示：电源两极被短接，短路电流达%1A，电源会发热损坏！")
        .arg(QString::number(shortCurrent, 'g', 4));
}

QString hintLampBurnt(const QString& lampName)
{
    return QStringLiteral("提示：%1两端电压超过额定电压的1.2倍，灯丝已烧断。").arg(lampName);
}

QString hintOverRange(const QString& meterName)
{
    return QStringLiteral("提示：%1的示数超过量程，指针已打到头，请换用更大的量程。").arg(meterName);
}

QString hintReversed(const QString& meterName)
{
    return QStringLiteral("提示：%1的正负接线柱接反了，指针反向偏转。").arg(meterName);
}

QString hintProbesReversed() { return QStringLiteral("提示：多用表的正负表笔接反了，指针反向偏转。"); }

QString hintOhmsInLiveCircuit()
{
    return QStringLiteral("提示：多用表的欧姆挡不能测量带电的元件，请先断开电源再测电阻，现在的读数不可信。");
}

QString partName(const Component& c)
{
    // The label comes first, and an empty label falls back to the id.
    const QString& name = c.label.isEmpty() ? c.id : c.label;
    if (c.kind == kind::AmmeterSingle || c.kind == kind::AmmeterDual)
        return QStringLiteral("电流表") + name;
    if (c.kind == kind::VoltmeterSingle || c.kind == kind::VoltmeterDual)
        return QStringLiteral("电压表") + name;
    if (c.kind == kind::Galvanometer)
        return QStringLiteral("电流计") + name;
    // The multimeter is named by its word alone, without its label or id.
    if (c.kind == kind::Multimeter)
        return QStringLiteral("多用表");
    if (c.kind == kind::Lamp || c.kind == kind::TemperatureLamp)
        return QStringLiteral("电灯") + name;
    return name;
}

QStringList partHintTexts(const QList<PartHint>& hints, const OneBasedList<Component>& parts)
{
    QStringList texts;
    for (const PartHint& hint : hints) {
        // Finds the first part with the hint's id, searching the whole list again for each hint.
        const auto part =
            std::find_if(parts.begin(), parts.end(), [&](const Component& c) { return c.id == hint.partId; });
        if (part == parts.end())
            continue;
        switch (hint.kind) {
        case PartHint::Kind::LampBurnt:
            texts << hintLampBurnt(partName(*part));
            break;
        case PartHint::Kind::OverRange:
            texts << hintOverRange(partName(*part));
            break;
        case PartHint::Kind::Reversed:
            texts << hintReversed(partName(*part));
            break;
        // These two hints name no part, but they are still dropped when the multimeter they came
        // from is gone.
        case PartHint::Kind::ProbesReversed:
            texts << hintProbesReversed();
            break;
        case PartHint::Kind::OhmsInLiveCircuit:
            texts << hintOhmsInLiveCircuit();
            break;
        }
    }
    return texts;
}

QString composeHintText(const CircuitHints& hints, const OneBasedList<Component>& parts)
{
    static const QString lineBreak = QStringLiteral("\r\n");
    if (!hints.failure.isEmpty())
        return hints.failure;
    if (!hints.shorts.isEmpty())
        return hints.shorts.join(lineBreak);
    // Burns come before meters. A group whose parts are all gone gives no text and lets the next
    // group, and then the circuit hint, through.
    for (const QList<PartHint>* group : {&hints.burns, &hints.meters}) {
        if (const QStringList texts = partHintTexts(*group, parts); !texts.isEmpty())
            return texts.join(lineBreak);
    }
    return hints.circuit;
}

}  // namespace qm
