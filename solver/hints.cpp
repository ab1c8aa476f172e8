#include "solver/hints.h"

namespace qm {

QString hintSourceShorted(double shortCurrent)
{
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

QString composeHintText(const CircuitHints& hints)
{
    static const QString lineBreak = QStringLiteral("\r\n");
    if (!hints.failure.isEmpty())
        return hints.failure;
    for (const QStringList* group : {&hints.shorts, &hints.burns, &hints.meters}) {
        if (!group->isEmpty())
            return group->join(lineBreak);
    }
    return hints.circuit;
}

}  // namespace qm
