/*
 * Keeps bytes in memory behind a descriptor that stays open across an exec, so the next program
 * can reach them by its number. The first write creates the memory and the destructor closes the
 * descriptor. Reads use explicit offsets and leave the file position alone, while writes set it
 * first.
 */
#include "platform/hand_over/inherited_memory.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor.hpp"
#include "platform/error.hpp"

namespace tirn {
namespace {

// Reads errno, so no call that may change it can come between the failing one and this.
Error failure() {
    return error_from_errno(errno, "memoria comune dei programmi");
}

int create_memory() {
#ifdef MFD_CLOEXEC
    return ::memfd_create("tirn", 0);
#else
    const auto name = "/tirn." + std::to_string(::getpid());
    const int descriptor = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    // The name goes at once, so the memory lasts only while something still refers to it. shm_open
    // sets FD_CLOEXEC, which would close the descriptor at an exec, so the flag is cleared.
    if (descriptor >= 0) {
        ::shm_unlink(name.c_str());
        ::fcntl(descriptor, F_SETFD, 0);
    }
    return descriptor;
#endif
}

}  // namespace

InheritedMemory::~InheritedMemory() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

MemoryContents InheritedMemory::read() const {
    MemoryContents contents;
    struct stat status {};
    if (descriptor_ < 0) {
        return contents;
    }
    if (::fstat(descriptor_, &status) != 0) {
        throw failure();
    }
    contents.size = static_cast<std::size_t>(status.st_size);
    contents.bytes = std::make_unique_for_overwrite<char[]>(contents.size);
    std::size_t done = 0;
    while (done < contents.size) {
        // A read may give fewer bytes than asked for, so the loop goes on from `done`; an
        // interrupted one is repeated.
        const auto count = ::pread(descriptor_, contents.bytes.get() + done, contents.size - done,
                                   static_cast<off_t>(done));
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0) {
            contents.size = done;  // the memory is shorter than it was a moment ago
        } else if (errno != EINTR) {
            throw failure();
        }
    }
    return contents;
}

std::string InheritedMemory::read(std::size_t offset, std::size_t count) const {
    struct stat status {};
    // The offset is checked first, so that the subtraction cannot wrap. Of 10 bytes, offset 8
    // leaves 2, and a count of 3 gives an empty string.
    if (::fstat(descriptor_, &status) != 0 || offset > static_cast<std::size_t>(status.st_size) ||
        count > static_cast<std::size_t>(status.st_size) - offset) {
        return "";
    }
    std::string bytes(count, '\0');
    const auto got = ::pread(descriptor_, bytes.data(), count, static_cast<off_t>(offset));
    return got == static_cast<ssize_t>(count) ? bytes : "";
}

void InheritedMemory::assign(std::string_view bytes) {
    write_at(SEEK_SET, bytes);
    // Cuts off what is left of longer contents: 4 bytes written over 10 leave 6 old ones behind
    // them.
    if (::ftruncate(descriptor_, static_cast<off_t>(bytes.size())) != 0) {
        throw failure();
    }
}

void InheritedMemory::append(std::string_view bytes) {
    write_at(SEEK_END, bytes);
}

void InheritedMemory::write_at(int origin, std::string_view bytes) {
    if (descriptor_ < 0) {
        descriptor_ = create_memory();
    }
    if (descriptor_ < 0 || ::lseek(descriptor_, 0, origin) < 0 || !write_all(descriptor_, bytes)) {
        throw failure();
    }
}

}  // namespace tirn
