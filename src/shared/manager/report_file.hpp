#pragma once

#include <optional>
#include <string>

#include "platform/error.hpp"
#include "platform/files.hpp"

namespace tirn {

/// A report on disk, measured for the menus and the viewer.
struct ReportFile {
    std::string folder;
    std::string name;
    int line_count = 0;
    int longest_line = 0;  // characters
    bool stamped = false;  // it holds the completion stamp of the run that wrote it

    std::string path() const { return folder + name; }
};

/// Nothing when the file cannot be read.
std::optional<ReportFile> scan_report(const Files& files, std::string folder, std::string name);

/// What `read` gives, or nothing when it fails: to a manager, an unreadable file is an absent one.
template <class Read>
auto if_readable(const Read& read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace tirn
