#pragma once

namespace tirn {

/// Moves the heap onto one huge page, where the system has them. A program of a run lives for a
/// millisecond, and would spend most of it faulting its heap in, four kilobytes at a time.
class HugePageHeap {
public:
    HugePageHeap();
    HugePageHeap(const HugePageHeap&) = delete;
    ~HugePageHeap();

private:
    void* filler_ = nullptr;  // never touched; it takes up the heap as far as the huge page
};

}  // namespace tirn
