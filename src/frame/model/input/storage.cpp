/*
 * Loads and saves the job, the section library and the design defaults, and turns read errors into
 * messages on the screen. Reads that fail pass through explain_failed_read and come back to the
 * caller as false or as an empty optional; writes share save_what_was_typed. The folder and job
 * name are taken from the dialog's state, which must name the right job beforehand.
 */
#include "frame/model/input/storage.hpp"

#include <functional>

#include "frame/model/files/job_files.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn {
namespace {

/// A failure that is not the fault of the files' content ends the suite, under `label`.
void explain_failed_read(Dialog& dialog, const Error& error, std::string_view label) {
    if (!error.is(ErrorNumber::damaged_file) && !error.is(ErrorNumber::short_file) &&
        !error.is(ErrorNumber::file_not_found)) {
        dialog.fail(error, label);
    }
    show_file_failure(dialog, "ATTENZIONE : impossibile leggere i dati !!!", error);
    dialog.wait_any_key();
}

template <class Settings>
std::optional<Settings> load_settings(Dialog& dialog, std::string_view label,
                                      Settings (*read)(const Files&, const Configuration&)) {
    try {
        return read(dialog.machine().files, dialog.state());
    } catch (const Error& error) {
        // A missing file lets the caller go on with value-initialised settings, while an empty
        // optional tells it that a file is there but could not be read.
        if (error.is(ErrorNumber::file_not_found)) {
            dialog.show_notice(std::string("ATTENZIONE : ") + error.what() + " !!!");
            return Settings{};
        }
        explain_failed_read(dialog, error, label);
        return std::nullopt;
    }
}

/// What was typed is lost only when the user gives it up.
void save_what_was_typed(Dialog& dialog, const std::function<void(const Files&)>& write) {
    // The callback may run more than once, as a failed write can be repeated, so it must not
    // depend on running a single time.
    save_or_give_up(dialog, [&] {
        dialog.show_wait_message();
        write(dialog.machine().files);
    });
}

}  // namespace

bool load_job(Dialog& dialog, FrameModel& frame) {
    const CommonState& state = dialog.state();
    try {
        // The file is read in full before the frame is touched, so an error thrown while reading
        // leaves the old frame whole.
        frame.load(read_frame_file(dialog.machine().files, state, state.job_name));
        return true;
    } catch (const Error& error) {
        explain_failed_read(dialog, error, " 9900");
        return false;
    }
}

void save_job(Dialog& dialog, const Frame& frame) {
    const CommonState& state = dialog.state();
    save_what_was_typed(
        dialog, [&](const Files& files) { write_frame_file(files, state, state.job_name, frame); });
}

std::optional<SectionLibrary> load_section_library(Dialog& dialog) {
    return load_settings(dialog, " 9950", read_section_library);
}

void save_section_library(Dialog& dialog, const SectionLibrary& library, Frame& in_hand) {
    save_what_was_typed(dialog, [&](const Files& files) {
        // The matrix is dropped only after the store has returned; if the write throws, the frame
        // in hand keeps it.
        if (store_section_library(files, dialog.state(), library).touches(in_hand)) {
            in_hand.floor_matrix.reset();
        }
    });
}

std::optional<DesignDefaults> load_design_defaults(Dialog& dialog) {
    return load_settings(dialog, " 9980", read_design_defaults);
}

}  // namespace tirn
