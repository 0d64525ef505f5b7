/*
 * Chooses the job the manager works on and reads what its files hold into the manager. choose_job
 * runs scan_job_files only once a job is selected, since the paths it reads are built from the
 * session's current state.
 */
#include "beam/manager/beam_manager.hpp"

#include "beam/model/beam_file.hpp"
#include "beam/wait_message.hpp"
#include "shared/dialog/job_choice.hpp"
#include "shared/manager/manager_menu.hpp"

namespace tirn::beam {

// The browser is given the printer, so the printer must stay declared before it.
BeamManager::BeamManager(UtilitySession& utilities, const DrawingColours& colours)
    : session(utilities),
      dialog(session.dialog),
      colour_table(colours),
      printer(session.new_printer()),
      browser(session.machine, printer) {}

bool BeamManager::choose_job() {
    dialog.set_text_screen();
    const bool chosen = choose_stored_job(dialog, beam_file_prefix, [this](int job) {
        if (session.name_job(job)) {
            return session.select_job(job);
        }
        show_missing_file_notice(dialog);
        return false;
    });
    if (chosen) {
        show_beam_wait_message(dialog, 33, "SCANNING DISC");
        scan_job_files();
    }
    return chosen;
}

void BeamManager::scan_job_files() {
    const Files& files = session.machine.files;
    const CommonState& state = session.state;
    report = scan_report(files, state.data_folder, state.job_name + ".REL");
    scheme = if_readable([&] { return read_scheme_file(files, scheme_path(state)); });
    pictures.clear();
    for (const DiagramKind kind : {DiagramKind::moment, DiagramKind::shear}) {
        auto picture =
            if_readable([&] { return read_picture_file(files, picture_path(state, kind)); });
        if (scheme && picture) {
            pictures.push_back(std::move(*picture));
        }
    }
    // Starts with all diagrams on one screen: 2 when both were kept, 1 with one, 0 with none.
    diagrams_per_screen = pictures.size();
}

}  // namespace tirn::beam
