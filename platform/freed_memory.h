// How the C library hands freed memory back to the system.
#pragma once

#include <cstddef>

namespace qm {

// Blocks up to this size come from the heap, not from a mapping of their own.
inline constexpr std::size_t kHeapBlockLimit = std::size_t(4) << 20;
// Free memory the heap keeps at its top before it gives any back.
inline constexpr std::size_t kKeptFreeMemory = std::size_t(32) << 20;

// Keeps freed memory for the next gesture. By default glibc gives a freed top of heap above 128 KB
// back at once and moves its mapping threshold as blocks come and go, so the compressor's working
// memory of every undo snapshot, or a fold's lists, arrived as fresh pages each time, a page fault
// each. Fixed values keep the thresholds from drifting. Called first thing by the program and by
// the benchmarks that time what it does.
void keepFreedMemory();

}  // namespace qm
