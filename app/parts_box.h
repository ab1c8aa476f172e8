// The parts box: the entries of its buttons, the page shown and the current tool.
#pragma once

#include <QStringList>

namespace qm {

struct PartsBoxState {
    QStringList paletteKinds;  // filled at start-up with the 20 entries
    int paletteEntryCount = 0;
    int paletteOffset = 0;  // entries skipped before the first visible button
    QString currentTool;  // "" select, "导线", "删除元件及导线", "染色", "注释", "箭头" or a part kind
};

// Button rows that fit a canvas of that height: min(entries, (height - 160) div 24), never negative.
int partsBoxRows(int canvasHeight, int entryCount);

}  // namespace qm
