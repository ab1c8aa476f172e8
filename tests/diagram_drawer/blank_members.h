// Pair templates drawn whole at their own size, in units of 96 x 56 px from (30, 30) so quarter
// and eighth units land on whole pixels, with members that take room but draw nothing.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "drawer_rig.h"

namespace qm {

inline constexpr int kUnitWidth = 96;
inline constexpr int kUnitHeight = 56;

// A member that takes room but draws nothing: a code no template knows.
inline const QString kBlank = QStringLiteral("?");

// The part 拟组件9 entered by mark.
inline void drawWhole(DrawerRig& rig, const QString& mark, double width, double height)
{
    rig.draw(QStringLiteral("拟组件9") + mark, 30, 30, width * kUnitWidth, height * kUnitHeight);
}

// 拟组件9 of the code over blank members of one grid unit, except those given a width of their
// own; the first and the last stand for three-terminal parts facing "左" and "右".
inline void fillBlankRig(DrawerRig& rig, char16_t code, int count, double width, double height,
                         const QList<std::pair<int, double>>& wide = {})
{
    QStringList members;
    for (int i = 1; i <= count; ++i) {
        double memberWidth = 1;
        for (const auto& [place, w] : wide)
            if (place == i)
                memberWidth = w;
        rig.virtualParts << virtualRecord(QStringLiteral("拟组件%1").arg(i), kBlank, {}, memberWidth, 1);
        members << QStringLiteral("拟组件%1").arg(i) + (i == 1 || i == count ? "○" : "∧");
    }
    rig.virtualParts << virtualRecord("拟组件9", kindCodeText(code), members, width, height, {"左", "右"});
}

}  // namespace qm
