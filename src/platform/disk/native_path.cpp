/*
 * Turns the suite's paths into native ones and finds files whose names on disk differ from what
 * was typed in case or encoding. A path is first given its slashes and starting folder by spelled;
 * resolved then corrects it folder by folder, and reads a folder's names only where the name as
 * given is not present.
 */
#include "platform/disk/native_path.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "platform/text.hpp"

namespace tirn::disk {
namespace {

std::string name_on_disk(const std::string& folder, const std::string& name) {
    std::vector<std::string> names;
    read_names(folder, names);
    return name_among(names, name);
}

}  // namespace

std::string name_among(const std::vector<std::string>& names, const std::string& name) {
    // An exact match wins over the looser ones, so "Data" is not taken for "DATA" when both exist.
    if (std::ranges::find(names, name) != names.end()) {
        return name;
    }
    const auto wanted = upper_case(to_cp437(name));
    const auto found = std::ranges::find_if(names, [&](const std::string& candidate) {
        // The candidate is compared both as it stands and converted, since its bytes may already
        // be in the code page. Of several matches the first in the list wins.
        return upper_case(candidate) == wanted || upper_case(to_cp437(candidate)) == wanted;
    });
    return found == names.end() ? name : *found;
}

bool is_present(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool is_folder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string folder_of(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string name_of(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string path_between(const std::string& start, const std::string& folder) {
    std::error_code error;
    const auto way = std::filesystem::relative(folder, start, error).native();
    // On an error or an empty result, the absolute path serves instead.
    if (error || way.empty()) {
        return std::filesystem::absolute(folder, error).native();
    }
    return way == "." ? "" : way.ends_with('/') ? way : way + '/';
}

std::string spelled(const std::string& start_folder, std::string_view path) {
    // System calls stop at a NUL and would act on a shorter path than the one given; the error
    // names the part before it.
    if (path.find('\0') != std::string_view::npos) {
        throw Error(ErrorNumber::path_not_found, std::string(path.substr(0, path.find('\0'))));
    }
    std::string native(path);
    std::ranges::replace(native, '\\', '/');
    if (native.starts_with('/')) {
        return native;
    }
    // An empty start folder becomes ".", so "A\B" gives "./A/B".
    return (start_folder.empty() ? "." : start_folder) + '/' + native;
}

namespace {

/// Hands each entry of a folder to `take`; false when the folder cannot be read.
template <class Take>
bool read_entries(const std::string& folder, Take take) {
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::opendir(folder.c_str()), ::closedir);
    if (!stream) {
        return false;
    }
    while (const dirent* entry = ::readdir(stream.get())) {
        take(*entry);
    }
    return true;
}

/// The folder tells the kind of most of its entries; that of a link, or of any entry on a disk that
/// does not tell, is asked of the entry.
bool is_folder_entry(const std::string& folder, const dirent& entry) {
    switch (entry.d_type) {
        case DT_DIR: return true;
        case DT_LNK:
        case DT_UNKNOWN: return is_folder(folder + entry.d_name);
        default: return false;
    }
}

}  // namespace

bool read_names(const std::string& folder, std::vector<std::string>& names) {
    // Includes "." and ".."; read_file_names drops them because they are folders.
    return read_entries(folder, [&](const dirent& entry) { names.emplace_back(entry.d_name); });
}

bool read_file_names(const std::string& folder, std::vector<std::string>& names) {
    return read_entries(folder, [&](const dirent& entry) {
        if (!is_folder_entry(folder, entry)) {
            names.emplace_back(entry.d_name);
        }
    });
}

std::string resolved(const std::string& path) {
    if (path.empty() || is_present(path)) {
        return path;
    }
    // The slash is taken off so that the last folder is looked up as a name like any other, and is
    // then put back.
    if (path.ends_with('/')) {
        return resolved(path.substr(0, path.size() - 1)) + '/';
    }
    // The folder is corrected first, because the name can only be sought in a folder that exists
    // under its real spelling. For "./data/X", "./data/" might become "./DATA/" before "X" is
    // looked for.
    const auto folder = resolved(folder_of(path));
    const auto name = name_of(path);
    return folder + (is_present(folder + name) ? name : name_on_disk(folder, name));
}

std::optional<std::string> other_spelling(const std::string& path) {
    const auto folder = folder_of(path);
    const auto name = name_of(path);
    auto small = name;
    std::ranges::transform(small, small.begin(), [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    });
    for (const auto& variant : {small, upper_case(name)}) {
        // For "Res.Dat" this tries "res.dat" and then "RES.DAT". A variant equal to the name
        // itself is passed over.
        if (variant != name && is_present(folder + variant)) {
            return folder + variant;
        }
    }
    return std::nullopt;
}

Error failure(std::string_view path, const std::string& native) {
    // Must be read first, since the stat inside is_folder may overwrite it.
    const int code = errno;
    if (code == ENOENT && !is_folder(folder_of(native))) {
        return {ErrorNumber::path_not_found, std::string(path)};
    }
    return error_from_errno(code, std::string(path));
}

}  // namespace tirn::disk
