// Readable failure messages for three-terminal records.
#pragma once

#include <ostream>

#include "model/records.h"

namespace qm {

inline void PrintTo(const ThreeTerminalUse& use, std::ostream* out)
{
    *out << '{' << use.name.toStdString() << " mode " << use.mode << " A " << use.variantA << " B " << use.variantB
         << '}';
}

}  // namespace qm
