/*
 * Maps the states and tools the repaint and editors report to the texts shown in the hint box and
 * the settings panel, and decides which part labels are drawn.
 */
#include "render/hint_texts.h"

#include "model/records.h"
#include "platform/settings_values.h"

namespace qm {

QString filterCircuitHint(int hidden, const QString& text)
{
    // Only the value 1 hides hints; any other value of hidden passes every text through unchanged.
    if (hidden == 1 && (text.contains(QStringLiteral("回路")) || text.contains(QStringLiteral("畅通")) ||
                        text.contains(QStringLiteral("短接"))))
        return kCircuitHintsHiddenText;
    return text;
}

QString colourStripHint(const QString& currentTool)
{
    if (currentTool == QStringLiteral("导线"))
        return QStringLiteral("当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
    if (currentTool == QStringLiteral("注释"))
        return QStringLiteral("当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。");
    if (currentTool == QStringLiteral("箭头"))
        return QStringLiteral("当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。");
    return QStringLiteral(
        "颜料刷子用法：点击右下角彩条选取颜色，指针变成颜料刷子后，"
        "点击实验区的导线、文字注释或箭头，即可把它染成所选颜色。右击实验区可结束染色。");
}

QString lampStateText(int state)
{
    // Only 7 and -1 have their own text; every other state, 0 included, reads as normal.
    if (state == 7)
        return QStringLiteral("断路");
    if (state == -1)
        return QStringLiteral("短路");
    return QStringLiteral("正常");
}

bool partLabelShown(const QString& kind, const QString& partLabelVisibility)
{
    if (partLabelVisibility == kLabelsNone)
        return false;
    // This setting hides only the labels of the power-source kind; every other kind keeps its
    // label.
    if (partLabelVisibility == kLabelsNoSource)
        return kind != kind::PowerSource;
    return true;
}

}  // namespace qm
