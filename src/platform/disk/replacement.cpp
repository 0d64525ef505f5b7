#include "platform/disk/replacement.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/disk/native_path.hpp"

namespace tirn::disk {
namespace {

constexpr char draft_mark[] = ".~";
constexpr char journal_name[] = ".registrazione";

}  // namespace

Draft::Draft(std::string_view path, std::string target)
    : path_(path),
      target_(std::move(target)),
      draft_(target_ + draft_mark + std::to_string(::getpid())) {}

Draft::~Draft() {
    if (!draft_.empty()) {
        ::unlink(draft_.c_str());
    }
}

void Draft::write(std::string_view bytes, const std::function<std::string()>& next_part) const {
    if (is_folder(target_)) {
        throw Error(ErrorNumber::file_access, path_);
    }
    Descriptor file(::open(draft_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    bool sound = file && write_all(file.number(), bytes);
    for (std::string part; sound && next_part && !(part = next_part()).empty();) {
        sound = write_all(file.number(), part);
    }
    if (!sound || !file.close()) {
        throw failure(path_, target_);
    }
}

void Draft::put_in_place() {
    if (std::rename(draft_.c_str(), target_.c_str()) != 0) {
        throw failure(path_, target_);
    }
    draft_.clear();
}

std::string Draft::name() const {
    return name_of(draft_);
}

Journal::Journal(std::string_view folder, std::string native)
    : folder_(folder),
      native_(std::move(native)),
      lock_(::open(native_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    ::flock(lock_.number(), LOCK_EX);  // a disk without locks does without
}

bool Journal::is_left_in(const std::string& native) {
    return is_present(native + journal_name);
}

void Journal::commit(const std::vector<std::unique_ptr<Draft>>& drafts) const {
    std::string names;
    for (const auto& draft : drafts) {
        names += draft->name() + '/';
    }
    Draft journal(folder_, native_ + journal_name);
    journal.write(names);
    journal.put_in_place();
    for (const auto& draft : drafts) {
        draft->keep();
    }
}

void Journal::carry_out() const {
    const auto path = native_ + journal_name;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string names;
    if (!file && errno == ENOENT) {
        return;
    }
    if (!file || !read_all(file.number(), names)) {
        throw failure(folder_ + journal_name, native_);
    }
    for (std::size_t start = 0, end; (end = names.find('/', start)) != names.npos;
         start = end + 1) {
        put_in_place(names.substr(start, end - start));
    }
    ::unlink(path.c_str());
}

/// A draft that is missing is in place already.
void Journal::put_in_place(const std::string& draft) const {
    const auto target = draft.substr(0, draft.rfind(draft_mark));
    if (std::rename((native_ + draft).c_str(), (native_ + target).c_str()) != 0 &&
        errno != ENOENT) {
        throw failure(folder_ + target, native_);
    }
}

}  // namespace tirn::disk
