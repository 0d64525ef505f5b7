#pragma once

#include <string>
#include <string_view>

namespace tirn {

/// An open POSIX file, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    /// False, with `errno` set, when the last of the data could not be stored.
    bool close();

private:
    int number_;
};

/// False, with `errno` set, when not every byte could be written: `ETIMEDOUT` when a descriptor
/// that does not block took none for `patience_ms` (none for ever when it is negative).
bool write_all(int descriptor, std::string_view bytes, int patience_ms = -1);

/// The content of a regular file from its start; false, with `errno` set, on failure.
bool read_all(int descriptor, std::string& bytes);
/// The same for its next few thousand bytes; none at its end.
bool read_block(int descriptor, std::string& bytes);

}  // namespace tirn
