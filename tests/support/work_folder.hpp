#pragma once

#include <string>
#include <string_view>

#include "platform/files.hpp"

namespace tirn::testing {

/// What a run of the real executables left behind.
struct SuiteRun {
    int status = -1;         // 0 after K10, 1 after a fatal error, 2 at the end of the keys
    std::string transcript;  // standard output
    std::string errors;      // standard error
};

/// A page of a PDF at 10 dots to the millimetre, black on white.
struct PrintedPage {
    static constexpr double dots_per_mm = 10;

    int width = 0;  // dots
    int height = 0;
    std::string dots;  // a byte each, row by row

    bool is_ink(int x, int y) const {
        return static_cast<unsigned char>(dots[static_cast<std::size_t>(y) * width + x]) < 128;
    }
    /// The longest straight run of ink along a row, or down a column, in mm.
    double longest_line(bool across) const;
};

/// A temporary work folder made from `defaults/`, with the folders dati, temp and relazioni, and
/// configured for the programs of this build. Paths are relative to it.
class WorkFolder {
public:
    WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    ~WorkFolder();

    const std::string& path() const { return path_; }
    const Files& files() const { return files_; }

    /// Adds the files of `examples/`.
    void add_examples() const;
    /// Sets the routings of both packages, by their numbers in the configuration file.
    void route(int graphics_routing, int print_routing) const;

    bool has(std::string_view file) const { return files_.exists(file); }
    /// A text file as UTF-8.
    std::string read(std::string_view file) const;
    void write(std::string_view file, std::string_view text) const;
    /// The text of every PDF that the printer has made, in order.
    std::string printed_text() const;
    /// A page of the last PDF, counted from 1.
    PrintedPage printed_page(int number) const;

    /// Runs a shell command here.
    SuiteRun shell(const std::string& command) const;
    /// Starts a real program here with `keys` piped to it; "\n" is Enter.
    SuiteRun run(std::string_view program, std::string_view keys) const;

private:
    std::string path_;
    Files files_;
};

/// The folder of the real executables.
std::string program_folder();

/// A file of the source tree, such as a document, as it stands.
std::string source_file(std::string_view path);

}  // namespace tirn::testing
