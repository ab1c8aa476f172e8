// Internal to the fold rules.
#pragma once

#include <QString>

namespace qm::detail {

// The part name of a terminal text: the text less its last two GBK bytes, i.e. less its one
// double-byte end mark. Stands in until the model's componentNameOfTerminal is available.
inline QString partNameOfTerminal(const QString& terminal)
{
    int bytes = 0;
    qsizetype end = terminal.size();
    while (end > 0 && bytes < 2) {
        --end;
        bytes += terminal.at(end).unicode() < 0x80 ? 1 : 2;
    }
    return terminal.left(end);
}

}  // namespace qm::detail
