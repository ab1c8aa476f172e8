/*
 * Fixes glibc's mapping and trim thresholds to the header's constants through mallopt.
 */
#include "platform/freed_memory.h"

#include <malloc.h>

namespace qm {

void keepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, int(kHeapBlockLimit));
    mallopt(M_TRIM_THRESHOLD, int(kKeptFreeMemory));
}

}  // namespace qm
