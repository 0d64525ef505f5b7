#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.hpp"

// Paths as the operating system wants them. Only `Files` and its parts deal in these.

namespace tirn::disk {

bool is_present(const std::string& path);
bool is_folder(const std::string& path);

/// Up to the last slash, which stays.
std::string folder_of(const std::string& path);
std::string name_of(const std::string& path);

/// How the native `folder` is reached from the native `start`: empty when they are one, and
/// otherwise ending with a slash.
std::string path_between(const std::string& start, const std::string& folder);

/// False when the folder cannot be read.
bool read_names(const std::string& folder, std::vector<std::string>& names);
/// The same without the names of folders; `folder` ends with a slash.
bool read_file_names(const std::string& folder, std::vector<std::string>& names);

/// A path of the suite with slashes, from where it starts; names are as they were typed.
std::string spelled(const std::string& start_folder, std::string_view path);

/// The one of `names`, those of a folder, that is `name` as it stands on disk: `name` itself when
/// it is there, else one that differs from it in case or in what the code page of the configuration
/// file did to its accents, else `name`.
std::string name_among(const std::vector<std::string>& names, const std::string& name);

/// The path with each name as it stands on disk.
std::string resolved(const std::string& path);

/// Calls `call` with the path as it is spelled, and only when nothing answers to that, with the
/// path as it stands on disk in other letters. Nearly every path is spelled as on disk, so that the
/// call itself tells what a search beforehand would. Gives the path of the last call; `errno` is
/// that of its failure.
template <class Call>
std::string on_disk(const std::string& spelled, Call call) {
    if (call(spelled) || errno != ENOENT) {
        return spelled;
    }
    const int missing = errno;
    auto native = resolved(spelled);
    if (native == spelled) {
        errno = missing;
    } else {
        call(native);
    }
    return native;
}

/// The file that stands under the name of `path` in small letters or in capitals, where they differ
/// from it, if one does: the search for a new result's older file, which spares a folder of
/// thousands of results the reading of all its names. Should one in mixed case be missed, the new
/// file hides it and `Files::remove` takes both.
std::optional<std::string> other_spelling(const std::string& path);

/// The error of the system call that has just failed, a missing folder told from a missing file.
/// It names the `path` that the user knows.
Error failure(std::string_view path, const std::string& native);

}  // namespace tirn::disk
