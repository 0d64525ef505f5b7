#include "support/work_folder.hpp"

#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "platform/text.hpp"
#include "shared/chain/configuration_file.hpp"

namespace tirn::testing {
namespace {

namespace fs = std::filesystem;

std::string make_temporary_folder() {
    std::string path = fs::temp_directory_path() / "tirnXXXXXX";
    if (::mkdtemp(path.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    return path;
}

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

WorkFolder::WorkFolder() : path_(make_temporary_folder()), files_(path_) {
    copy_from_source("defaults", path_);
    configure(files_, [](Configuration& settings) { settings.program_folder = program_folder(); });
}

WorkFolder::~WorkFolder() {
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

SuiteRun WorkFolder::shell(const std::string& command) const {
    const int result =
        std::system(("cd '" + path_ + "' && (" + command + ") >.output 2>.errors").c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, files_.read(".output"),
            files_.read(".errors")};
}

SuiteRun WorkFolder::run(std::string_view program, std::string_view keys) const {
    files_.write(".keys", keys);
    // A sanitizer's finding must not pass for the suite's own status 1.
    return shell(
        "ASAN_OPTIONS=exitcode=99 UBSAN_OPTIONS=exitcode=99 SHELL=/bin/true "
        "timeout 120 '" +
        program_folder() + '/' + std::string(program) + "' <.keys");
}

}  // namespace tirn::testing
