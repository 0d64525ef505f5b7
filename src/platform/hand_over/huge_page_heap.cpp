#include "platform/hand_over/huge_page_heap.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tirn {

HugePageHeap::HugePageHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge_page = 2 << 20;
    // Every block comes from the heap, and the heap never shrinks.
    ::mallopt(M_MMAP_THRESHOLD, 8 * huge_page);
    ::mallopt(M_TRIM_THRESHOLD, 8 * huge_page);

    // A block of two huge pages holds an aligned one that nothing has touched.
    void* const block = std::malloc(2 * huge_page);
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const auto aligned = (start / huge_page + 1) * huge_page;
    ::madvise(reinterpret_cast<void*>(aligned), huge_page, MADV_HUGEPAGE);
    std::free(block);
    filler_ = std::malloc(aligned - start);
#endif
}

HugePageHeap::~HugePageHeap() {
    std::free(filler_);
}

}  // namespace tirn
