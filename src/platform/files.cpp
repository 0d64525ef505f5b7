#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include "platform/descriptor.hpp"
#include "platform/disk/dos_pattern.hpp"
#include "platform/disk/native_path.hpp"
#include "platform/disk/replacement.hpp"
#include "platform/error.hpp"
#include "platform/signals.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

using namespace disk;

constexpr char end_of_file_mark = 26;

/// The names, as they stand on disk, of the files in a native folder that match a pattern.
std::vector<std::string> matching_files(std::string_view folder, const std::string& native,
                                        std::string_view pattern) {
    std::vector<std::string> names;
    if (!read_names(native, names)) {
        throw failure(folder, native);
    }
    std::erase_if(names, [&](const std::string& name) {
        return name.starts_with('.') || !matches_dos_pattern(pattern, name) ||
               is_folder(native + name);
    });
    return names;
}

bool is_among(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::any_of(
        names, [&](const std::string& kept) { return upper_case(kept) == upper_case(name); });
}

bool has_number_extension(std::string_view name) {
    const auto point = name.find('.');
    return point != name.npos && point + 1 < name.size() &&
           std::ranges::all_of(name.substr(point + 1), [](char c) { return c >= '0' && c <= '9'; });
}

/// What `outdated` names, by the paths from the native folder `start`. The new files, by their
/// names on disk, are spared in every folder, which may be `start` under another name; a second
/// spelling of one of them is not.
std::vector<Obsolete> obsolete_files(const Files& files, const std::string& start,
                                     const std::vector<OutdatedFiles>& outdated,
                                     const std::vector<std::string>& new_names) {
    std::vector<Obsolete> obsolete;
    for (const OutdatedFiles& group : outdated) {
        const auto native = files.native_path(group.folder) + '/';
        std::vector<std::string> names;
        try {
            names = matching_files(group.folder, native, group.pattern);
        } catch (const Error&) {
            if (!group.may_stay) {
                throw;
            }
        }
        const auto way = path_between(start, native);
        for (const std::string& name : names) {
            if (group.takes(name) && std::ranges::find(new_names, name) == new_names.end()) {
                obsolete.push_back({way + name, group.may_stay});
            }
        }
    }
    return obsolete;
}

}  // namespace

bool OutdatedFiles::takes(std::string_view name) const {
    return !is_among(spared, name) && (!numbered_only || has_number_extension(name));
}

std::string Files::native_path(std::string_view path) const {
    return resolved(spelled(start_folder_, path));
}

bool Files::exists(std::string_view path) const {
    const auto native = native_path(path);
    return is_present(native) && !is_folder(native);
}

bool Files::is_folder(std::string_view path) const {
    return disk::is_folder(native_path(path));
}

std::optional<std::int64_t> Files::modification_time(std::string_view path) const {
    struct stat status {};
    if (::stat(native_path(path).c_str(), &status) != 0 || S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    constexpr std::int64_t nanoseconds_per_second = 1'000'000'000;
    return std::int64_t{status.st_mtim.tv_sec} * nanoseconds_per_second + status.st_mtim.tv_nsec;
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

void Files::write(std::string_view path, std::string_view bytes, Survives survives) const {
    // What the user keeps is replaced under its own name, whatever the case of its letters.
    Draft draft(path, resolved(spelled(start_folder_, path)), survives);
    draft.write(bytes);
    draft.put_in_place();
}

void Files::write_in_parts(std::string_view path,
                           const std::function<std::string()>& next_part) const {
    Draft draft(path, resolved_for_writing(spelled(start_folder_, path)), Survives::kill);
    draft.write("", next_part);
    draft.put_in_place();
}

void Files::write_together(std::string_view folder, const std::vector<FileContent>& files,
                           const std::vector<OutdatedFiles>& outdated) const {
    const auto native = native_path(folder) + '/';
    const Journal journal(folder, native);
    const Uninterrupted meanwhile;
    journal.carry_out();
    // Each replaces the file that is there under whatever spelling, and none stands beside it.
    std::vector<std::string> present;
    read_names(native, present);
    std::vector<std::string> targets;
    std::vector<std::string> new_names;
    for (const FileContent& file : files) {
        new_names.push_back(name_among(present, file.name));
        targets.push_back(native + new_names.back());
    }
    const auto obsolete = obsolete_files(*this, native, outdated, new_names);
    std::vector<std::unique_ptr<Draft>> drafts;
    for (std::size_t k = 0; k < files.size(); ++k) {
        drafts.push_back(std::make_unique<Draft>(std::string(folder) + files[k].name, targets[k]));
        drafts.back()->write(files[k].bytes);
    }
    journal.commit(drafts, obsolete);
    journal.carry_out();
}

void Files::finish_interrupted_write(std::string_view folder) const {
    const auto native = native_path(folder) + '/';
    if (Journal::is_left_in(native)) {
        Journal(folder, native).carry_out();
    }
}

void Files::remove_abandoned_drafts(std::string_view folder) const {
    const auto native = native_path(folder) + '/';
    const Journal journal(folder, native);
    journal.carry_out();
    journal.remove_abandoned_drafts();
}

void Files::write_result(std::string_view path, std::string_view bytes) const {
    const auto target = resolved_for_writing(spelled(start_folder_, path));
    Draft draft(path, target, Survives::kill);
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
    return remove_outdated({std::string(folder), std::string(pattern), spared});
}

int Files::remove_outdated(const OutdatedFiles& group) const {
    const auto& folder = group.folder;
    const auto native = native_path(folder) + '/';
    int removed = 0;
    for (const auto& name : matching_files(folder, native, group.pattern)) {
        if (!group.takes(name)) {
            continue;
        }
        if (::unlink((native + name).c_str()) != 0 && errno != ENOENT) {
            throw failure(std::string(folder) + name, native + name);
        }
        ++removed;
    }
    return removed;
}

void Files::remove(const std::vector<OutdatedFiles>& outdated) const {
    for (const OutdatedFiles& group : outdated) {
        try {
            remove_outdated(group);
        } catch (const Error&) {
            if (!group.may_stay) {
                throw;
            }
        }
    }
}

}  // namespace tirn
