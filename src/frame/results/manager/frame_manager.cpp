/*
 * Lets the user choose a stored job, loads its frame, and lists the reports and pictures it has
 * for the menus. Choosing goes through select_job for each candidate, and the files are scanned
 * only once a job has been accepted.
 */
#include "frame/results/manager/frame_manager.hpp"

#include "frame/model/files/job_files.hpp"
#include "shared/dialog/job_choice.hpp"
#include "shared/manager/manager_menu.hpp"

namespace tirn {

// Members are initialised in the order of their declaration, which must keep the dialog ahead of
// the printer and the printer ahead of the browser, as each is built on the one before.
FrameManager::FrameManager(Machine& host, ChainState& chain_state, FrameModel& model)
    : machine(host),
      state(chain_state),
      frame(model),
      dialog(machine, state),
      colours(read_colour_file(machine.files, state.data_folder + "TIRN.COL")),
      printer(dialog),
      browser(machine, printer) {}

bool FrameManager::choose_job() {
    dialog.set_text_screen();
    const bool chosen = choose_stored_job(dialog, frame_job_prefix, [this](int job) {
        const bool found = select_job(job);
        if (!found) {
            show_missing_file_notice(dialog);
        }
        return found;
    });
    if (chosen) {
        dialog.show_wait_box("SCANNING DISC");
        scan_job_files();
    }
    return chosen;
}

bool FrameManager::select_job(int job) {
    // The job is named first because the check and the reading below use state.job_name. The name
    // stays set even when false is returned.
    name_current_job(state, frame_job_prefix, job);
    dialog.set_text_screen();
    try {
        if (!frame_job_exists(machine.files, state, state.job_name)) {
            return false;
        }
        frame.load(read_frame_data(machine.files, state.data_folder + state.job_name));
    } catch (const Error& error) {
        fail_on_data_file(dialog, error);
    }
    return true;
}

void FrameManager::scan_job_files() {
    reports = scan_job_reports(machine.files, state);
    pictures = scan_job_pictures(machine.files, state);
    layout.diagrams_per_screen = pictures.beam_line_kinds();
}

}  // namespace tirn
