#include "model/files.h"

namespace qm {

QString defaultPassPhrase()
{
    // Seven GBK symbols from four rows of the symbol area, so that no key byte folds to zero.
    return QStringLiteral("★⑦＃◆┳※⑩");
}

}  // namespace qm
