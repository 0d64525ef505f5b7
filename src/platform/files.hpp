#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tirn {

/// What a file survives once it is in place. Every one survives a kill. What the user typed also
/// survives a power cut: its draft, and then the name in its folder, reach the disk before the
/// write returns. What a run can make again is spared that wait.
enum class Survives { kill, power_cut };

/// A file to be written.
struct FileContent {
    std::string name;
    std::string bytes;
};

/// The files of `folder` that match a pattern of `Files::list`: they came from the data that new
/// data replace, and go with them. The names in `spared` and the new files stay.
struct OutdatedFiles {
    std::string folder;
    std::string pattern;
    std::vector<std::string> spared = {};
    /// For what no calculation reads: a folder that cannot be read, or a file that cannot be
    /// deleted, is then no failure.
    bool may_stay = false;
    /// Only the names whose extension is a number: pictures and columns, not files of other data
    /// whose names the pattern happens to reach.
    bool numbered_only = false;

    /// Whether `name`, which matches the pattern, is one of them.
    bool takes(std::string_view name) const;
};

/// The disk. A path parts its names with `\` or `/`, matches them whatever their case, and when
/// relative starts from the folder in which the launcher was started. Failures throw `Error`.
class Files {
public:
    /// `start_folder` is a native path; empty for the current folder.
    explicit Files(std::string start_folder = "") : start_folder_(std::move(start_folder)) {}

    bool exists(std::string_view path) const;
    /// Whether what stands under the name is a folder.
    bool is_folder(std::string_view path) const;

    /// Throws `path_not_found`, or the reason why the folder cannot be entered.
    void check_folder(std::string_view folder) const;
    void make_folder(std::string_view folder) const;

    std::string read(std::string_view path) const;

    /// The lines of a text file as UTF-8, without their ends and without a closing Ctrl-Z, one at a
    /// time until `visit` gives false.
    void for_each_line(std::string_view path,
                       const std::function<bool(std::string_view)>& visit) const;

    /// Creates or replaces a file, under the spelling that it has on disk. An older one stays whole
    /// until the new one is. One that must survive a kill alone, and holds the bytes already, is
    /// left as it is.
    void write(std::string_view path, std::string_view bytes,
               Survives survives = Survives::power_cut) const;

    /// The same for a file too long to hold, such as a printed document, which is not waited for:
    /// `next_part` is called until it gives nothing.
    void write_in_parts(std::string_view path, const std::function<std::string()>& next_part) const;

    /// As `write` for files of one folder that belong together: all are replaced or none, and the
    /// `outdated` files go once they are, provided that `finish_interrupted_write` comes between a
    /// process killed here and the next reading.
    void write_together(std::string_view folder, const std::vector<FileContent>& files,
                        const std::vector<OutdatedFiles>& outdated = {}) const;
    void finish_interrupted_write(std::string_view folder) const;
    /// The same, and then deletes the drafts that writes killed on the way left behind: those of
    /// processes that have ended. For the launcher, before the first program reads `folder`.
    void remove_abandoned_drafts(std::string_view folder) const;

    /// As `write` for what a run can make again. The older file goes just before the new one takes
    /// its name, which spares the disk the immediate write that guards against a power cut; neither
    /// is waited for.
    void write_result(std::string_view path, std::string_view bytes) const;

    /// Adds to a file, creating it when it is missing.
    void append(std::string_view path, std::string_view bytes) const;

    /// The sorted names, in capitals, of the files in `folder` that match a DOS pattern: `X.*`
    /// also matches `X`, and `X*.` only names without an extension.
    std::vector<std::string> list(std::string_view folder, std::string_view pattern) const;

    /// Deletes what `list` would give, except the names in `spared`, and says how many went.
    int remove(std::string_view folder, std::string_view pattern,
               const std::vector<std::string>& spared = {}) const;
    /// Deletes the `outdated` files now, with no new data to go in their place.
    void remove(const std::vector<OutdatedFiles>& outdated) const;

    /// The path as the operating system wants it, in the case that its names have on disk.
    std::string native_path(std::string_view path) const;

private:
    std::string start_folder_;
};

}  // namespace tirn
