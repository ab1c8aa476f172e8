#include "app/parts_box.h"

#include <algorithm>

namespace qm {

int partsBoxRows(int canvasHeight, int entryCount)
{
    // Integer division truncates toward zero, as the layout always did; a canvas under
    // 160 pixels simply has no rows.
    return std::clamp((canvasHeight - 160) / 24, 0, entryCount);
}

}  // namespace qm
