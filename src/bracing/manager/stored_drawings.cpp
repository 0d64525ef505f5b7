/*
 * Gathers from the data folder what the pictures of one building need: the mass section, and the
 * structure made up of section library, building, drawing set-up and frames. Each file is read
 * through one helper that turns an error into a message and a false result, so that one bad file
 * does not stop the reading of the others. The two halves are independent, and either may be
 * absent from the result.
 */
#include "bracing/manager/stored_drawings.hpp"

#include "bracing/building/building_file.hpp"
#include "bracing/building/building_name.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/model/files/settings_files.hpp"
#include "shared/dialog/job_choice.hpp"

namespace tirn::bracing {
namespace {

/// Runs `read` on the path of a file of the data folder, and names the file if that fails.
bool try_read(Dialog& dialog, const std::string& name,
              const std::function<void(const std::string&)>& read) {
    const std::string path = dialog.state().data_folder + name;
    try {
        read(path);
        return true;
    } catch (const Error&) {
        dialog.line("ERRORE nella lettura del file : " + path);
        return false;
    }
}

std::optional<DrawingData> load_structure(Dialog& dialog, const std::string& name) {
    const Files& files = dialog.machine().files;
    const CommonState& state = dialog.state();
    DrawingData data;
    // The reader finds the library through `state` and ignores the path. The name given here
    // serves the error message.
    const bool has_library = try_read(dialog, "TIRN.PRO", [&](const auto&) {
        data.library = read_section_library(files, state);
    });
    const bool has_building = try_read(dialog, building_file_name(name), [&](const auto& path) {
        data.building = read_building_file(files, path);
    });
    // The set-up holds the list of frames to load, so nothing can be drawn without it and the
    // function ends here.
    if (!try_read(dialog, name + "." + drawing_setup_extension,
                  [&](const auto& path) { data.setup = read_drawing_setup(files, path); })) {
        return std::nullopt;
    }

    int failures = has_library && has_building ? 0 : 1;
    for (const int job : data.setup.frame_list) {
        require_job_number(dialog, job);
        failures += !try_read(dialog, frame_file_name(job), [&](const auto&) {
            data.frames.push_back(read_placed_frame(files, state, job));
        });
    }
    if (failures > 0) {
        // The menu would wipe the names at once, and a picture would lack a frame unexplained.
        dialog.beep();
        dialog.machine().wait_seconds(state.pause_seconds);
    }
    // One unreadable frame gives 1 and the rest is still returned; two give 2 and the structure is
    // dropped.
    return failures > 1 ? std::nullopt : std::optional(std::move(data));
}

}  // namespace

StoredDrawings load_drawing_data(Dialog& dialog, const std::string& building_name) {
    StoredDrawings drawings{building_file_name(building_name)};
    // The result is not tested: after a failure `masses` just stays empty, and the structure is
    // still tried.
    try_read(dialog, building_name + "." + mass_section_extension, [&](const auto& path) {
        drawings.masses = read_mass_section(dialog.machine().files, path);
    });
    drawings.structure = load_structure(dialog, building_name);
    return drawings;
}

}  // namespace tirn::bracing
