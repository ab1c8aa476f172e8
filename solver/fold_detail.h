// Internal to the fold rules.
#pragma once

#include <QString>

namespace qm::detail {

// The part name of a terminal text: the text less its one end mark, its last character. Stands
// in until the model's componentNameOfTerminal is available.
inline QString partNameOfTerminal(const QString& terminal)
{
    return terminal.chopped(terminal.isEmpty() ? 0 : 1);
}

}  // namespace qm::detail
