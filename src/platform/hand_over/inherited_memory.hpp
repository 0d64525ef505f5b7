#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace tirn {

/// All the bytes of an `InheritedMemory`, in room that is not cleared before they are read into it:
/// they hold the state of the chain, which every program takes over as it starts.
struct MemoryContents {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;

    std::string_view view() const { return {bytes.get(), size}; }
};

/// Bytes without a name on any disk, which outlive an exec and vanish with the suite.
class InheritedMemory {
public:
    InheritedMemory() = default;
    /// Takes over the memory of which the previous program gave the `descriptor()`.
    explicit InheritedMemory(int descriptor) : descriptor_(descriptor) {}
    InheritedMemory(const InheritedMemory&) = delete;
    InheritedMemory& operator=(const InheritedMemory&) = delete;
    ~InheritedMemory();

    int descriptor() const { return descriptor_; }

    MemoryContents read() const;
    /// Nothing unless there are so many bytes from `offset` on.
    std::string read(std::size_t offset, std::size_t count) const;
    void assign(std::string_view bytes);
    void append(std::string_view bytes);

    auto fields() { return std::tie(descriptor_); }

private:
    void write_at(int origin, std::string_view bytes);

    int descriptor_ = -1;  // none until something is stored
};

}  // namespace tirn
