#pragma once

#include <stdexcept>
#include <string>

namespace tirn {

/// The numbers that the user reads after "ERRORE".
enum class ErrorNumber {
    illegal_call = 5,
    overflow = 6,  ///< a number that is not finite was about to be printed or stored
    out_of_range = 9,
    damaged_file = 13,
    device_fault = 25,
    out_of_paper = 27,
    internal = 51,
    file_not_found = 53,
    input_output = 57,
    disk_full = 61,
    short_file = 62,
    permission_denied = 70,
    file_access = 75,
    path_not_found = 76,
};

/// A failed operation. `what()` is one Italian line for the user, and names the file if any.
class Error : public std::runtime_error {
public:
    /// `subject` is the path, device or value at fault, with any detail; it may be empty.
    Error(ErrorNumber number, const std::string& subject);

    ErrorNumber number() const { return number_; }
    bool is(ErrorNumber number) const { return number_ == number; }

private:
    ErrorNumber number_;
};

/// The error that a failed system call on `path` stands for.
Error error_from_errno(int code, const std::string& path);

/// Thrown where a key is awaited and none can ever come. Only `main` catches it.
struct EndOfInput {};

}  // namespace tirn
