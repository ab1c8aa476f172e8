// What the program asks of the C library at its start: a block of a few megabytes comes from the
// heap, and the heap keeps it when it is freed, for the next gesture to take without fresh pages.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/freed_memory.h"

#if defined(__SANITIZE_ADDRESS__)
#define QM_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QM_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace qm::test {
namespace {

void* volatile heldBlock = nullptr;  // the block escapes, so the compiler keeps its allocation

TEST(FreedMemory, ABlockOfAFewMegabytesComesFromTheHeapAndStaysThereFreed)
{
#ifdef QM_SANITIZER_ALLOCATOR
    GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's";
#endif
    keepFreedMemory();
    // Far above glibc's own first thresholds (128 KB), below the program's.
    constexpr std::size_t size = std::size_t(7) << 19;
    static_assert(size < kHeapBlockLimit && size < kKeptFreeMemory);
    const struct mallinfo2 before = mallinfo2();
    heldBlock = std::malloc(size);
    ASSERT_NE(heldBlock, nullptr);
    std::memset(heldBlock, 1, size);
    const struct mallinfo2 held = mallinfo2();
    std::free(heldBlock);
    heldBlock = nullptr;
    const struct mallinfo2 freed = mallinfo2();

    EXPECT_EQ(held.hblkhd, before.hblkhd) << "the block had a mapping of its own";
    EXPECT_GE(held.uordblks, before.uordblks + size) << "the block did not come from the heap";
    EXPECT_EQ(freed.arena, held.arena) << "the heap gave the freed block back";
}

}  // namespace
}  // namespace qm::test
