#include "app/parts_box.h"

#include <algorithm>

namespace qm {

QStringList defaultPaletteKinds()
{
    return {QStringLiteral("电源"), QStringLiteral("开关"), QStringLiteral("双掷"), QStringLiteral("电灯"),
            QStringLiteral("电铃"), QStringLiteral("电阻"), QStringLiteral("电阻箱"), QStringLiteral("变阻器"),
            QStringLiteral("电动机"), QStringLiteral("流计单"), QStringLiteral("流表双"), QStringLiteral("压表双"),
            QStringLiteral("多用表"), QStringLiteral("二极管"), QStringLiteral("接线柱"), QStringLiteral("温变电灯"),
            QStringLiteral("电阻测试"), QStringLiteral("电热烧瓶"), QStringLiteral("注释"), QStringLiteral("箭头")};
}

int partsBoxRows(int canvasHeight, int entryCount)
{
    // Integer division truncates toward zero, as the layout always did; a canvas under
    // 160 pixels simply has no rows.
    return std::clamp((canvasHeight - 160) / 24, 0, entryCount);
}

}  // namespace qm
