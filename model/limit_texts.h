// How the messages name each limit of model/field_ranges.h, in one table: a file's message says
// what the file passed, an editor's refusal what the edit would pass.
#pragma once

#include <QString>

#include "model/field_ranges.h"

namespace qm {

// A limit passed, such as "元件超过 5000 个": no sentence, a part of one.
QString limitText(Limit which);
// The refusal of an edit that would pass the limit, a sentence: "元件数已达上限 5000 个，不能再添加元件。".
// Empty for a limit the editors never meet (the boxes hold each text within its own).
QString limitRefusal(Limit which);

}  // namespace qm
