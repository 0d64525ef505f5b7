#include "platform/files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/descriptor.hpp"
#include "platform/error.hpp"
#include "platform/signals.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr char end_of_file_mark = 26;

// Native paths

bool is_present(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool is_folder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// Up to the last slash, which stays.
std::string folder_of(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string name_of(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

/// A path of the suite with slashes, from where it starts; names are as they were typed.
std::string spelled(const std::string& start_folder, std::string_view path) {
    if (path.find('\0') != std::string_view::npos) {
        throw Error(ErrorNumber::path_not_found, std::string(path.substr(0, path.find('\0'))));
    }
    std::string native(path);
    std::ranges::replace(native, '\\', '/');
    if (native.starts_with('/')) {
        return native;
    }
    return (start_folder.empty() ? "." : start_folder) + '/' + native;
}

/// False when the folder cannot be read.
bool read_names(const std::string& folder, std::vector<std::string>& names) {
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(folder.c_str()), ::closedir);
    if (!stream) {
        return false;
    }
    while (const dirent* entry = ::readdir(stream.get())) {
        names.emplace_back(entry->d_name);
    }
    return true;
}

/// The name on disk that differs from `name` at most in case, or in what the code page of the
/// configuration file did to its accents; `name` itself when there is none.
std::string name_on_disk(const std::string& folder, const std::string& name) {
    std::vector<std::string> names;
    read_names(folder, names);
    const auto wanted = upper_case(to_cp437(name));
    const auto found = std::ranges::find_if(names, [&](const std::string& candidate) {
        return upper_case(candidate) == wanted || upper_case(to_cp437(candidate)) == wanted;
    });
    return found == names.end() ? name : *found;
}

std::string resolved(const std::string& path) {
    if (path.empty() || is_present(path)) {
        return path;
    }
    if (path.ends_with('/')) {
        return resolved(path.substr(0, path.size() - 1)) + '/';
    }
    const auto folder = resolved(folder_of(path));
    const auto name = name_of(path);
    return folder + (is_present(folder + name) ? name : name_on_disk(folder, name));
}

/// As `resolved`, without searching a folder of thousands of results for each new one. Should a
/// name in mixed case be missed, the new file hides it and `remove` takes both.
std::string resolved_for_writing(const std::string& path) {
    if (is_present(path)) {
        return path;
    }
    const auto folder = resolved(folder_of(path));
    const auto name = name_of(path);
    auto small = name;
    std::ranges::transform(small, small.begin(), [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    });
    for (const auto& variant : {small, upper_case(name)}) {
        if (variant != name && is_present(folder + variant)) {
            return folder + variant;
        }
    }
    return folder + name;
}

/// The error of the system call that has just failed, a missing folder told from a missing file.
Error failure(std::string_view path, const std::string& native) {
    const int code = errno;
    if (code == ENOENT && !is_folder(folder_of(native))) {
        return {ErrorNumber::path_not_found, std::string(path)};
    }
    return error_from_errno(code, std::string(path));
}

// DOS patterns

bool part_matches(std::string_view pattern, std::string_view part) {
    for (const char wanted : pattern) {
        if (wanted == '*') {
            return true;
        }
        if (wanted != '?' && !part.starts_with(wanted)) {
            return false;
        }
        part.remove_prefix(part.empty() ? 0 : 1);
    }
    return part.empty();
}

std::string_view stem(std::string_view name) {
    return name.substr(0, name.find('.'));
}

std::string_view extension(std::string_view name) {
    return name.substr(std::min(stem(name).size() + 1, name.size()));
}

/// The names, as they stand on disk, of the files in a native folder that match a pattern.
std::vector<std::string> matching_files(std::string_view folder, const std::string& native,
                                        std::string_view pattern) {
    std::vector<std::string> names;
    if (!read_names(native, names)) {
        throw failure(folder, native);
    }
    const auto wanted = upper_case(pattern);
    std::erase_if(names, [&](const std::string& name) {
        const auto capitals = upper_case(name);
        return name.starts_with('.') || !part_matches(stem(wanted), stem(capitals)) ||
               !part_matches(extension(wanted), extension(capitals)) || is_folder(native + name);
    });
    return names;
}

// Replacing

constexpr char draft_mark[] = ".~";

/// A new file beside the one that it will replace. It vanishes unless it is put in place.
class Draft {
public:
    Draft(std::string_view path, std::string target)
        : path_(path),
          target_(std::move(target)),
          draft_(target_ + draft_mark + std::to_string(::getpid())) {}
    Draft(const Draft&) = delete;
    ~Draft() {
        if (!draft_.empty()) {
            ::unlink(draft_.c_str());
        }
    }

    void write(std::string_view bytes, const std::function<std::string()>& next_part = {}) const {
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

    void put_in_place() {
        if (std::rename(draft_.c_str(), target_.c_str()) != 0) {
            throw failure(path_, target_);
        }
        draft_.clear();
    }

    std::string name() const { return name_of(draft_); }
    /// From now on it is up to the journal that lists it.
    void keep() { draft_.clear(); }

private:
    std::string path_;
    std::string target_;
    std::string draft_;
};

/// Lists the drafts of a folder that are complete and must all be put in place. Should the process
/// be killed between two of them, the journal is left, and the next one does the rest.
class Journal {
public:
    /// Waits for any other process that has the journal of this folder in hand.
    Journal(std::string_view folder, std::string native)
        : folder_(folder),
          native_(std::move(native)),
          lock_(::open(native_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        ::flock(lock_.number(), LOCK_EX);  // a disk without locks does without
    }

    static bool is_left_in(const std::string& native) { return is_present(native + name); }

    void commit(const std::vector<std::unique_ptr<Draft>>& drafts) const {
        std::string names;
        for (const auto& draft : drafts) {
            names += draft->name() + '/';
        }
        Draft journal(folder_, native_ + name);
        journal.write(names);
        journal.put_in_place();
        for (const auto& draft : drafts) {
            draft->keep();
        }
    }

    void carry_out() const {
        const Descriptor file(::open((native_ + name).c_str(), O_RDONLY | O_CLOEXEC));
        std::string names;
        if (!file && errno == ENOENT) {
            return;
        }
        if (!file || !read_all(file.number(), names)) {
            throw failure(folder_ + name, native_);
        }
        for (std::size_t start = 0, end; (end = names.find('/', start)) != names.npos;
             start = end + 1) {
            put_in_place(names.substr(start, end - start));
        }
        ::unlink((native_ + name).c_str());
    }

private:
    static constexpr char name[] = ".registrazione";

    /// A draft that is missing is in place already.
    void put_in_place(const std::string& draft) const {
        const auto target = draft.substr(0, draft.rfind(draft_mark));
        if (std::rename((native_ + draft).c_str(), (native_ + target).c_str()) != 0 &&
            errno != ENOENT) {
            throw failure(folder_ + target, native_);
        }
    }

    std::string folder_;
    std::string native_;
    Descriptor lock_;
};

}  // namespace

std::string Files::native_path(std::string_view path) const {
    return resolved(spelled(start_folder_, path));
}

bool Files::exists(std::string_view path) const {
    const auto native = native_path(path);
    return is_present(native) && !is_folder(native);
}

void Files::check_folder(std::string_view folder) const {
    const auto native = native_path(folder);
    if (folder.empty() || !is_folder(native)) {
        throw Error(ErrorNumber::path_not_found, std::string(folder));
    }
    if (::access(native.c_str(), X_OK) != 0) {
        throw failure(folder, native);
    }
}

void Files::make_folder(std::string_view folder) const {
    const auto native = native_path(folder);
    if (::mkdir(native.c_str(), 0777) != 0 && errno != EEXIST) {
        throw failure(folder, native);
    }
}

std::string Files::read(std::string_view path) const {
    const auto native = native_path(path);
    const Descriptor file(::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    std::string bytes;
    if (!file || !read_all(file.number(), bytes)) {
        throw failure(path, native);
    }
    return bytes;
}

void Files::for_each_line(std::string_view path,
                          const std::function<bool(std::string_view)>& visit) const {
    const auto native = native_path(path);
    const Descriptor file(::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const auto visit_bytes = [&](std::string_view line) {
        line.remove_suffix(line.ends_with('\r') ? 1 : 0);
        return visit(from_cp437(line));
    };
    std::string rest;
    std::string block;
    do {
        if (!file || !read_block(file.number(), block)) {
            throw failure(path, native);
        }
        for (const char byte : block) {
            if (byte != '\n') {
                rest += byte;
            } else if (!visit_bytes(std::exchange(rest, {}))) {
                return;
            }
        }
    } while (!block.empty());
    rest.resize(rest.find_last_not_of(end_of_file_mark) + 1);
    if (!rest.empty()) {
        visit_bytes(rest);
    }
}

void Files::write(std::string_view path, std::string_view bytes) const {
    Draft draft(path, resolved_for_writing(spelled(start_folder_, path)));
    draft.write(bytes);
    draft.put_in_place();
}

void Files::write_in_parts(std::string_view path,
                           const std::function<std::string()>& next_part) const {
    Draft draft(path, resolved_for_writing(spelled(start_folder_, path)));
    draft.write("", next_part);
    draft.put_in_place();
}

void Files::write_together(std::string_view folder, const std::vector<FileContent>& files) const {
    const auto native = native_path(folder) + '/';
    const Journal journal(folder, native);
    const Uninterrupted meanwhile;
    journal.carry_out();
    std::vector<std::unique_ptr<Draft>> drafts;
    for (const auto& [name, bytes] : files) {
        drafts.push_back(std::make_unique<Draft>(std::string(folder) + name,
                                                 resolved_for_writing(native + name)));
        drafts.back()->write(bytes);
    }
    journal.commit(drafts);
    journal.carry_out();
}

void Files::finish_interrupted_write(std::string_view folder) const {
    const auto native = native_path(folder) + '/';
    if (Journal::is_left_in(native)) {
        Journal(folder, native).carry_out();
    }
}

void Files::write_result(std::string_view path, std::string_view bytes) const {
    const auto target = resolved_for_writing(spelled(start_folder_, path));
    Draft draft(path, target);
    draft.write(bytes);
    ::unlink(target.c_str());
    draft.put_in_place();
}

void Files::append(std::string_view path, std::string_view bytes) const {
    const auto native = native_path(path);
    Descriptor file(::open(native.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (!file || !write_all(file.number(), bytes) || !file.close()) {
        throw failure(path, native);
    }
}

std::vector<std::string> Files::list(std::string_view folder, std::string_view pattern) const {
    auto names = matching_files(folder, native_path(folder) + '/', pattern);
    for (auto& name : names) {
        name = upper_case(name);
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

int Files::remove(std::string_view folder, std::string_view pattern,
                  const std::vector<std::string>& spared) const {
    const auto native = native_path(folder) + '/';
    int removed = 0;
    for (const auto& name : matching_files(folder, native, pattern)) {
        if (std::ranges::any_of(
                spared, [&](const auto& kept) { return upper_case(kept) == upper_case(name); })) {
            continue;
        }
        if (::unlink((native + name).c_str()) != 0 && errno != ENOENT) {
            throw failure(std::string(folder) + name, native + name);
        }
        ++removed;
    }
    return removed;
}

}  // namespace tirn
