#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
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

/// A folder by its native path, which ends with a slash, and the names of the files in it as they
/// stand on disk.
struct FolderFiles {
    std::string native;
    std::vector<std::string> names;
};

FolderFiles files_in(std::string_view folder, const std::string& spelled) {
    FolderFiles found;
    bool readable = false;
    found.native = on_disk(spelled, [&](const std::string& path) {
        found.names.clear();
        return readable = read_file_names(path + '/', found.names);
    });
    if (!readable) {
        throw failure(folder, found.native + '/');
    }
    found.native += '/';
    return found;
}

/// Those of `names` that match a pattern.
std::vector<std::string> matching(std::vector<std::string> names, std::string_view pattern) {
    std::erase_if(names, [&](const std::string& name) {
        return name.starts_with('.') || !matches_dos_pattern(pattern, name);
    });
    return names;
}

/// What stands under a name, as the system follows it: a file, a folder or nothing.
struct Found {
    std::optional<struct stat> status;

    bool is_file() const { return status && !S_ISDIR(status->st_mode); }
    bool is_folder() const { return status && S_ISDIR(status->st_mode); }
};

Found found_on_disk(const std::string& spelled) {
    struct stat status {};
    bool stands = false;
    on_disk(spelled,
            [&](const std::string& path) { return stands = ::stat(path.c_str(), &status) == 0; });
    return {stands ? std::optional(status) : std::nullopt};
}

/// Opens a file to read, as `read_all` and `read_block` want it: its native path and descriptor.
std::pair<std::string, int> open_to_read(std::string_view path, const std::string& spelled) {
    int opened = -1;
    auto native = on_disk(spelled, [&](const std::string& name) {
        opened = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        return opened >= 0;
    });
    if (opened < 0) {
        throw failure(path, native);
    }
    return {std::move(native), opened};
}

/// Whether the file under a native path holds `bytes` and nothing else.
bool holds(const std::string& native, std::string_view bytes) {
    const Descriptor file(::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    std::string held;
    return file && read_all(file.number(), held) && held == bytes;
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

/// A file that a group of `OutdatedFiles` names, by its name on disk in the group's native folder.
struct OutdatedFile {
    const OutdatedFiles* group;
    std::string native_folder;
    std::string name;

    std::string native() const { return native_folder + name; }
};

/// What `outdated` names. A folder that several groups name is read once, before anything goes.
std::vector<OutdatedFile> outdated_files(const std::string& start_folder,
                                         const std::vector<OutdatedFiles>& outdated) {
    std::map<std::string, FolderFiles> read;  // by `folder`
    std::vector<OutdatedFile> found;
    for (const OutdatedFiles& group : outdated) {
        auto folder = read.find(group.folder);
        if (folder == read.end()) {
            try {
                folder = read.emplace(group.folder,
                                      files_in(group.folder, spelled(start_folder, group.folder)))
                             .first;
            } catch (const Error&) {
                if (!group.may_stay) {
                    throw;
                }
                continue;
            }
        }
        const auto& [native, names] = folder->second;
        for (const std::string& name : matching(names, group.pattern)) {
            if (group.takes(name)) {
                found.push_back({&group, native, name});
            }
        }
    }
    return found;
}

/// Deletes them now, and says how many went; one that is missing is gone already.
int remove_now(const std::vector<OutdatedFile>& outdated) {
    for (const OutdatedFile& file : outdated) {
        if (::unlink(file.native().c_str()) != 0 && errno != ENOENT && !file.group->may_stay) {
            throw failure(file.group->folder + file.name, file.native());
        }
    }
    return static_cast<int>(outdated.size());
}

}  // namespace

bool OutdatedFiles::takes(std::string_view name) const {
    return !is_among(spared, name) && (!numbered_only || has_number_extension(name));
}

std::string Files::native_path(std::string_view path) const {
    return resolved(spelled(start_folder_, path));
}

bool Files::exists(std::string_view path) const {
    return found_on_disk(spelled(start_folder_, path)).is_file();
}

bool Files::is_folder(std::string_view path) const {
    return found_on_disk(spelled(start_folder_, path)).is_folder();
}

void Files::check_folder(std::string_view folder) const {
    if (folder.empty()) {
        throw Error(ErrorNumber::path_not_found, "");
    }
    // Only within a folder that may be entered can its name "." be reached.
    bool enterable = false;
    const auto native = on_disk(spelled(start_folder_, folder), [&](const std::string& path) {
        return enterable = ::access((path + "/.").c_str(), F_OK) == 0;
    });
    if (!enterable && (errno == ENOENT || errno == ENOTDIR)) {
        throw Error(ErrorNumber::path_not_found, std::string(folder));
    }
    if (!enterable) {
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
    const auto [native, opened] = open_to_read(path, spelled(start_folder_, path));
    const Descriptor file(opened);
    std::string bytes;
    if (!read_all(file.number(), bytes)) {
        throw failure(path, native);
    }
    return bytes;
}

void Files::for_each_line(std::string_view path,
                          const std::function<bool(std::string_view)>& visit) const {
    const auto [native, opened] = open_to_read(path, spelled(start_folder_, path));
    const Descriptor file(opened);
    const auto visit_bytes = [&](std::string_view line) {
        line.remove_suffix(line.ends_with('\r') ? 1 : 0);
        return visit(from_cp437(line));
    };
    std::string rest;
    std::string block;
    do {
        if (!read_block(file.number(), block)) {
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
    auto target = resolved(spelled(start_folder_, path));
    // A file that holds the bytes already is left as it is: renamed over it, its copy would be
    // written at once. Only what a power cut may take is spared so; what must survive one may be
    // on its way to the disk still.
    if (survives == Survives::kill && holds(target, bytes)) {
        return;
    }
    Draft draft(path, std::move(target), survives);
    draft.write(bytes);
    draft.put_in_place();
}

void Files::write_in_parts(std::string_view path,
                           const std::function<std::string()>& next_part) const {
    Draft draft(path, spelled(start_folder_, path), Survives::kill);
    draft.write("", next_part);
    draft.replace_older();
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
        // A folder in the way would stop the journal at each later try: it stops the write here.
        if (disk::is_folder(targets.back())) {
            throw Error(ErrorNumber::file_access, std::string(folder) + file.name);
        }
    }
    // The new files, by their names on disk, are spared in every folder, which may be this one
    // under another name; a second spelling of one of them is not.
    std::vector<Obsolete> obsolete;
    std::string folder_seen;
    std::string way;
    for (const OutdatedFile& file : outdated_files(start_folder_, outdated)) {
        if (std::ranges::find(new_names, file.name) != new_names.end()) {
            continue;
        }
        if (file.native_folder != folder_seen) {
            folder_seen = file.native_folder;
            way = path_between(native, folder_seen);
        }
        obsolete.push_back({way + file.name, file.group->may_stay});
    }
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
    Draft draft(path, spelled(start_folder_, path), Survives::kill);
    draft.write(bytes);
    draft.replace_older();
}

void Files::append(std::string_view path, std::string_view bytes) const {
    // Only a file that is missing under every spelling is created.
    int opened = -1;
    auto native = on_disk(spelled(start_folder_, path), [&](const std::string& name) {
        opened = ::open(name.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        return opened >= 0;
    });
    if (opened < 0 && errno == ENOENT) {
        opened = ::open(native.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    }
    Descriptor file(opened);
    if (!file || !write_all(file.number(), bytes) || !file.close()) {
        throw failure(path, native);
    }
}

std::vector<std::string> Files::list(std::string_view folder, std::string_view pattern) const {
    auto names = matching(files_in(folder, spelled(start_folder_, folder)).names, pattern);
    for (auto& name : names) {
        name = upper_case(name);
    }
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

int Files::remove(std::string_view folder, std::string_view pattern,
                  const std::vector<std::string>& spared) const {
    return remove_now(
        outdated_files(start_folder_, {{std::string(folder), std::string(pattern), spared}}));
}

void Files::remove(const std::vector<OutdatedFiles>& outdated) const {
    remove_now(outdated_files(start_folder_, outdated));
}

}  // namespace tirn
