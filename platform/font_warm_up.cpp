/*
 * Runs FcInit on a thread started at construction; join() or the destructor waits, joining once.
 */
#include "platform/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace qm {

FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { join(); }

void FontConfigWarmUp::join()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace qm
