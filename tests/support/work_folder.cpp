/*
 * Gives a test a temporary folder of its own, filled from the source tree, and runs commands in
 * it. run, printed_text and printed_page all go through shell, which catches both output streams
 * in files inside the folder and reads them back. Each call therefore overwrites the captured
 * output of the one before, while the returned SuiteRun keeps its own strings.
 */
#include "support/work_folder.hpp"

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text.hpp"
#include "shared/chain/configuration_file.hpp"

namespace tirn::testing {
namespace {

namespace fs = std::filesystem;

std::string make_temporary_folder() {
    std::string path = fs::temp_directory_path() / "tirnXXXXXX";
    // mkdtemp replaces the six X's in place, so path holds the real name afterwards.
    if (::mkdtemp(path.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    return path;
}

// Overwriting lets a later copy, such as the examples, replace files that are already in the
// folder.
void copy_from_source(std::string_view folder, const std::string& target) {
    fs::copy(fs::path(TIRN_SOURCE_FOLDER) / folder, target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

template <class Change>
void configure(const Files& files, Change change) {
    for (const Package package : {Package::frames, Package::beams}) {
        auto configuration = read_configuration(files, package);
        change(configuration);
        write_configuration(files, package, configuration);
    }
}

}  // namespace

std::string program_folder() {
    return TIRN_PROGRAM_FOLDER;
}

std::string source_file(std::string_view path) {
    std::ifstream file(fs::path(TIRN_SOURCE_FOLDER) / path);
    if (!file) {
        throw std::runtime_error("no source file " + std::string(path));
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

// The defaults must be copied first, because configure reads each package's configuration, changes
// it and writes it back.
WorkFolder::WorkFolder() : path_(make_temporary_folder()), files_(path_) {
    copy_from_source("defaults", path_);
    configure(files_, [](Configuration& settings) { settings.program_folder = program_folder(); });
}

WorkFolder::~WorkFolder() {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WorkFolder::add_examples() const {
    copy_from_source("examples", path_);
}

void WorkFolder::route(int graphics_routing, int print_routing) const {
    configure(files_, [=](Configuration& settings) {
        settings.graphics_routing = static_cast<GraphicsRouting>(graphics_routing);
        settings.print_routing = static_cast<PrintRouting>(print_routing);
    });
}

std::string WorkFolder::read(std::string_view file) const {
    return from_cp437(files_.read(file));
}

void WorkFolder::write(std::string_view file, std::string_view text) const {
    files_.write(file, to_cp437(text));
}

std::string WorkFolder::printed_text() const {
    return shell(R"(for pdf in stampe/*.pdf; do pdftotext -layout "$pdf" -; done)").transcript;
}

double PrintedPage::longest_line(bool across) const {
    int longest = 0;
    for (int line = 0; line < (across ? height : width); ++line) {
        int run = 0;
        for (int place = 0; place < (across ? width : height); ++place) {
            // A single blank dot ends a run, and each new line starts again from 0. A longest run
            // of 250 dots gives 25 mm.
            run = (across ? is_ink(place, line) : is_ink(line, place)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest / dots_per_mm;
}

PrintedPage WorkFolder::printed_page(int number) const {
    const auto page = std::to_string(number);
    // At 254 dots to the inch of 25.4 mm, the image has the 10 dots to the millimetre that
    // PrintedPage counts on.
    const auto image =
        shell("pdftoppm -gray -r 254 -f " + page + " -l " + page + " $(ls stampe/*.pdf | tail -1)")
            .transcript;
    // A PGM: P5, the width and height, the greatest value, and the dots.
    std::istringstream header(image);
    std::string magic;
    PrintedPage printed;
    int greatest = 0;
    header >> magic >> printed.width >> printed.height >> greatest;
    // Reading stops right after the greatest value, so one more byte, the separator, is skipped.
    // With no output tellg gives -1, the offset becomes 0, and the check below throws.
    printed.dots = image.substr(static_cast<std::size_t>(header.tellg()) + 1);
    if (magic != "P5" ||
        printed.dots.size() != static_cast<std::size_t>(printed.width) * printed.height) {
        throw std::runtime_error("no page " + page);
    }
    return printed;
}

SuiteRun WorkFolder::shell(const std::string& command) const {
    // The parentheses make the redirections cover the whole command, even one of several parts. A
    // command that did not exit normally gives status -1.
    const int result =
        std::system(("cd '" + path_ + "' && (" + command + ") >.output 2>.errors").c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, files_.read(".output"),
            files_.read(".errors")};
}

SuiteRun WorkFolder::run(std::string_view program, std::string_view keys) const {
    // Keys go through a file, so they need no shell quoting, and the program meets the end of its
    // input after the last one. A run cut off by timeout gives status 124.
    files_.write(".keys", keys);
    // A sanitizer's finding must not pass for the suite's own status 1.
    return shell(
        "ASAN_OPTIONS=exitcode=99 UBSAN_OPTIONS=exitcode=99 SHELL=/bin/true "
        "timeout 120 '" +
        program_folder() + '/' + std::string(program) + "' <.keys");
}

}  // namespace tirn::testing
