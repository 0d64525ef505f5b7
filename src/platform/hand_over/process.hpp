#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/console/standard_console.hpp"
#include "platform/hand_over/archive.hpp"
#include "platform/hand_over/huge_page_heap.hpp"
#include "platform/hand_over/inherited_memory.hpp"
#include "platform/machine.hpp"

namespace tirn {

/// The running program as a link of the chain: the real machine, taken over from the previous
/// program with its screen, its unread keys and its open print job, and passed on to the next.
class Process {
public:
    Process();

    /// Whether a program of the suite started this one.
    bool was_handed_over() const { return memory_.descriptor() >= 0; }

    /// Takes the machine over, from the user or from the previous program, and gives the bytes
    /// that the latter packed for this one (none from the user). They last as long as the process.
    std::string_view start();
    Machine& machine() { return machine_; }

    /// Becomes the program at `path`, which finds in `start` what `pack_cargo` packs. Returns only
    /// by throwing an `Error` that names it.
    [[noreturn]] void hand_over(std::string_view path,
                                const std::function<void(Packer&)>& pack_cargo);

    /// Gives the terminal back and lists the documents that were printed. With `keep_text`, what
    /// the dialog area says stays in view; `complaint`, unless empty, goes to standard error.
    void end(bool keep_text, const std::string& complaint);

private:
    HugePageHeap heap_;
    InheritedMemory memory_;
    MemoryContents handed_over_;  // the sealed bytes that the previous program left
    StandardConsole console_;
    SystemClock clock_;
    Machine machine_;
};

}  // namespace tirn
