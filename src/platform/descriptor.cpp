/*
 * Wraps POSIX reads and writes so that callers see whole results instead of partial ones, with the
 * reason for a failure left in errno. Both readers first insist on a regular file.
 */
#include "platform/descriptor.hpp"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tirn {
namespace {

/// Sets `errno` when it is not.
bool is_regular_file(int descriptor, struct stat& status) {
    if (::fstat(descriptor, &status) != 0) {
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        errno = EISDIR;
        return false;
    }
    return true;
}

}  // namespace

bool Descriptor::close() {
    // The number is given up before the call, so a later close or the destructor cannot close a
    // descriptor that has since been given the same number.
    return number_ < 0 || ::close(std::exchange(number_, -1)) == 0;
}

bool write_all(int descriptor, std::string_view bytes, int patience_ms) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EAGAIN) {
            pollfd room{descriptor, POLLOUT, 0};
            // The patience starts afresh at each wait, so it limits a standstill and not the whole
            // write.
            if (::poll(&room, 1, patience_ms) == 0) {
                errno = ETIMEDOUT;
                return false;
            }
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool read_all(int descriptor, std::string& bytes) {
    struct stat status {};
    if (!is_regular_file(descriptor, status)) {
        return false;
    }
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto count =
            ::pread(descriptor, &bytes[done], bytes.size() - done, static_cast<off_t>(done));
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0) {
            // The file has shrunk since fstat: with 100 bytes expected and 60 found, the size
            // becomes 60, which also ends the loop.
            bytes.resize(done);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool read_block(int descriptor, std::string& bytes) {
    struct stat status {};
    if (!is_regular_file(descriptor, status)) {
        return false;
    }
    bytes.resize(8192);
    const auto count = ::read(descriptor, bytes.data(), bytes.size());
    bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return count >= 0;
}

}  // namespace tirn
