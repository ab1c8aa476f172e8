// A benchmark keeps freed memory as the program does (platform/freed_memory.h), so it times what
// the program does; QM_GLIBC_MALLOC_DEFAULTS=1 leaves glibc's own thresholds, for comparison. The
// page faults of a run tell the two apart: fresh pages cost one each.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "platform/freed_memory.h"

namespace qm::bench {

inline void keepFreedMemoryAsTheProgramDoes()
{
    if (const char* defaults = std::getenv("QM_GLIBC_MALLOC_DEFAULTS"); defaults && *defaults == '1') {
        std::printf("glibc's own malloc thresholds (QM_GLIBC_MALLOC_DEFAULTS=1)\n");
        return;
    }
    keepFreedMemory();
}

inline long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

}  // namespace qm::bench
