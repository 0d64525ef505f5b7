#include "platform/printer/port.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/descriptor.hpp"
#include "platform/error.hpp"
#include "platform/signals.hpp"

namespace tirn {
namespace {

/// How long a printer may take no byte before it counts as faulty: one that is off line, or a pipe
/// that nobody reads, would otherwise hold the suite until Ctrl-C.
constexpr int patience_ms = 5000;

}  // namespace

void Port::send(const Files& files, std::string_view device, std::string_view bytes) {
    if (descriptor_ < 0) {
        // Without O_NONBLOCK, a printer that is switched off would hold the suite for ever.
        descriptor_ = ::open(files.native_path(device).c_str(),
                             O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY, 0666);
    }
    if (descriptor_ < 0) {
        throw Error(ErrorNumber::device_fault, std::string(device));
    }
    const IgnoredSignal reader_gone(SIGPIPE);
    if (!write_all(descriptor_, bytes, patience_ms)) {
        const bool is_full = errno == ENOSPC;
        close();
        throw Error(is_full ? ErrorNumber::out_of_paper : ErrorNumber::device_fault,
                    std::string(device));
    }
    // A plain file is not held: the user may move it away at any time.
    if (struct stat status{}; ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
        close();
    }
}

void Port::close() {
    if (descriptor_ >= 0) {
        ::close(std::exchange(descriptor_, -1));
    }
}

}  // namespace tirn
