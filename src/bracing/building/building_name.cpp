#include "bracing/building/building_name.hpp"

#include <algorithm>

#include "platform/text.hpp"
#include "shared/chain/program.hpp"

namespace tirn::bracing {
namespace {

constexpr int name_length = 8;
constexpr std::string_view building_extension = ".RIX";

bool is_forbidden(char character) {
    constexpr char delete_code = 127;
    return static_cast<unsigned char>(character) < ' ' || character == delete_code ||
           std::string_view(R"(*?\/:"<>|)").find(character) != std::string_view::npos;
}

/// Whether a name starts with `prefix` and a job number.
bool is_numbered(std::string_view name, std::string_view prefix) {
    constexpr std::size_t digits = 4;
    return name.starts_with(prefix) && name.size() >= prefix.size() + digits &&
           name.find_first_not_of("0123456789", prefix.size()) >= prefix.size() + digits;
}

/// The folders of the configuration may all be one, so every file of the suite counts. Saving a
/// frame deletes whatever starts like its pictures, with "T" and its number.
bool belongs_to_suite(std::string_view name) {
    for (const auto settings : {"TIRN", "TIRN-PRO", "VEXARI", "ERROR"}) {
        if (name == settings) {
            return true;
        }
    }
    for (const auto prefix : {"TIRN", "TELO", "GENE", "PESI", "VEX-", "T"}) {
        if (is_numbered(name, prefix)) {
            return true;
        }
    }
    for (const int program :
         Range{static_cast<int>(Program::tirngogo), static_cast<int>(Program::vex_util)}) {
        if (name == program_name(static_cast<Program>(program))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> building_name_from(std::string_view answer) {
    std::string name(trimmed(answer.substr(0, answer.find('.'))));
    // The screen and the building file hold the name in code page 437, the disk as typed.
    if (name.empty() || text_width(name) > name_length || !is_in_cp437(name) ||
        std::any_of(name.begin(), name.end(), is_forbidden) || belongs_to_suite(upper_case(name))) {
        return std::nullopt;
    }
    return name;
}

std::string spelled_as_stored(const Files& files, const Configuration& folders,
                              const std::string& name) {
    const std::string path = files.native_path(folders.data_folder + building_file_name(name));
    const std::string file_name = path.substr(path.rfind('/') + 1);
    const std::string stored = file_name.substr(0, file_name.rfind('.'));
    return upper_case(stored) == upper_case(name) ? stored : name;
}

std::string building_file_name(std::string_view name) {
    return std::string(name).append(building_extension);
}

std::string building_name(const CommonState& state) {
    return state.job_name.substr(0, state.job_name.rfind('.'));
}

std::string building_path(const CommonState& state) {
    return state.data_folder + state.job_name;
}

std::string result_file_name(std::string_view folder, const CommonState& state,
                             std::string_view extension) {
    return std::string(folder) + building_name(state) + "." + std::string(extension);
}

}  // namespace tirn::bracing
