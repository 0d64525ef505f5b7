#include "platform/disk/replacement.hpp"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "platform/disk/native_path.hpp"

namespace tirn::disk {
namespace {

constexpr char draft_mark[] = ".~";
constexpr char journal_name[] = ".registrazione";

// The journal holds the names of the drafts, each followed by a slash. Then come the obsolete
// files, each after a NUL and a mark that says whether it may stay; neither a slash nor a NUL is
// ever part of a name. A journal without a NUL puts drafts in place and deletes nothing.
constexpr char end_of_draft = '/';
constexpr char start_of_obsolete = '\0';
constexpr char must_go = '!';
constexpr char may_stay = '?';

/// Brings what was written to an open file, or to the names of a folder, to the disk.
bool reaches_disk(int descriptor) {
    return ::fsync(descriptor) == 0 || errno == EINVAL;  // a disk that cannot do it does without
}

bool folder_reaches_disk(const std::string& folder) {
    const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened && reaches_disk(opened.number());
}

/// The process that writes a draft, from its name: "X.~1234" is that of process 1234.
std::optional<pid_t> writer_of(const std::string& name) {
    const auto mark = name.rfind(draft_mark);
    const auto digits = mark == std::string::npos ? "" : name.substr(mark + 2);
    if (digits.empty() || digits.size() > 9 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(digits));
}

bool is_running(pid_t process) {
    return process == ::getpid() || ::kill(process, 0) == 0 || errno != ESRCH;
}

/// Gives `draft` the name `target` unless something stands under it, which `errno` then tells with
/// `EEXIST`. The rename itself says so, which spares a look beforehand, except on a disk that
/// cannot refuse a name in the rename.
bool rename_unless_taken(const std::string& draft, const std::string& target) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        return false;
    }
#endif
    if (is_present(target)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(draft.c_str(), target.c_str()) == 0;
}

}  // namespace

Draft::Draft(std::string_view path, std::string target, Survives survives)
    : path_(path),
      target_(std::move(target)),
      draft_(target_ + draft_mark + std::to_string(::getpid())),
      survives_(survives) {}

Draft::~Draft() {
    if (!draft_.empty()) {
        ::unlink(draft_.c_str());
    }
}

void Draft::write(std::string_view bytes, const std::function<std::string()>& next_part) {
    int opened = -1;
    draft_ = on_disk(draft_, [&](const std::string& draft) {
        opened = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        return opened >= 0;
    });
    target_ = folder_of(draft_) + name_of(target_);  // beside it, in a folder spelled otherwise
    Descriptor file(opened);
    bool sound = file && write_all(file.number(), bytes);
    for (std::string part; sound && next_part && !(part = next_part()).empty();) {
        sound = write_all(file.number(), part);
    }
    if (sound && survives_ == Survives::power_cut) {
        sound = reaches_disk(file.number());
    }
    if (!sound || !file.close()) {
        throw failure(path_, target_);
    }
}

void Draft::replace_older() {
    // Looked for first: on a disk blind to case, the draft in place would answer to it.
    const auto older = other_spelling(target_);
    if (!rename_unless_taken(draft_, target_)) {
        if (errno != EEXIST || ::unlink(target_.c_str()) != 0) {
            throw failure(path_, target_);  // a folder in the way
        }
        put_in_place();
        return;
    }
    draft_.clear();
    if (older && std::rename(target_.c_str(), older->c_str()) != 0) {
        const int reason = errno;  // a folder in the way, which the new file must not stand beside
        ::unlink(target_.c_str());
        errno = reason;
        throw failure(path_, target_);
    }
    target_ = older.value_or(target_);
}

void Draft::put_in_place() {
    if (std::rename(draft_.c_str(), target_.c_str()) != 0) {
        throw failure(path_, target_);
    }
    draft_.clear();
    if (survives_ == Survives::power_cut && !folder_reaches_disk(folder_of(target_))) {
        throw failure(path_, target_);
    }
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

void Journal::commit(const std::vector<std::unique_ptr<Draft>>& drafts,
                     const std::vector<Obsolete>& obsolete) const {
    std::string entries;
    for (const auto& draft : drafts) {
        entries += draft->name() + end_of_draft;
    }
    for (const auto& [path, stays] : obsolete) {
        entries += start_of_obsolete;
        entries += stays ? may_stay : must_go;
        entries += path;
    }
    Draft journal(folder_, native_ + journal_name);
    journal.write(entries);
    journal.put_in_place();
    for (const auto& draft : drafts) {
        draft->keep();
    }
}

void Journal::carry_out() const {
    const auto path = native_ + journal_name;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string entries;
    if (!file && errno == ENOENT) {
        return;
    }
    if (!file || !read_all(file.number(), entries)) {
        throw failure(folder_ + journal_name, native_);
    }
    const std::size_t drafts_end = std::min(entries.find(start_of_obsolete), entries.size());
    for (std::size_t start = 0, end; (end = entries.find(end_of_draft, start)) < drafts_end;
         start = end + 1) {
        put_in_place(entries.substr(start, end - start));
    }
    for (std::size_t start = drafts_end; start < entries.size();) {
        const std::size_t end =
            std::min(entries.find(start_of_obsolete, start + 1), entries.size());
        if (end > start + 2) {
            remove({entries.substr(start + 2, end - start - 2), entries[start + 1] == may_stay});
        }
        start = end;
    }
    ::unlink(path.c_str());
    if (lock_ && !reaches_disk(lock_.number())) {
        throw failure(folder_, native_);
    }
}

void Journal::remove_abandoned_drafts() const {
    std::vector<std::string> names;
    read_names(native_, names);
    for (const std::string& name : names) {
        if (const auto writer = writer_of(name); writer && !is_running(*writer)) {
            ::unlink((native_ + name).c_str());  // one that stays is only untidy
        }
    }
}

/// A file that is missing is gone already.
void Journal::remove(const Obsolete& file) const {
    const auto native = file.path.starts_with('/') ? file.path : native_ + file.path;
    if (::unlink(native.c_str()) != 0 && errno != ENOENT && !file.may_stay) {
        throw failure(folder_ + file.path, native);
    }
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
