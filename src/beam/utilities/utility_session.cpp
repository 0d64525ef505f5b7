/*
 * Ties the utility operations to the shared state and the model: name_job moves the state to a
 * job, read_beam reads its file, and select_job does both and fills the model. The printer it
 * hands out gets its set-up sequence through a callback.
 */
#include "beam/utilities/utility_session.hpp"

#include "beam/model/beam_file.hpp"
#include "beam/wait_message.hpp"
#include "shared/dialog/job_choice.hpp"
#include "shared/manager/manager_menu.hpp"

namespace tirn::beam {

namespace {

void activate_beam_printer(Dialog& dialog) {
    dialog.clear();
    dialog.line_at(10, 22, "     predisponi la stampante");
    wait_utility_key(dialog);
    handle_printer_error(dialog, [&] { send_set_up_sequence(dialog.machine(), dialog.state()); });
    show_beam_wait_message(dialog);
}

}  // namespace

bool UtilitySession::name_job(int job) {
    // The state changes before the file is looked for, so a false result still leaves `job` as the
    // current one.
    name_current_job(state, beam_file_prefix, job);
    dialog.set_text_screen();
    return machine.files.exists(job_path(state));
}

std::optional<Beam> UtilitySession::read_beam() {
    try {
        return read_beam_file(machine.files, job_path(state));
    } catch (const Error& error) {
        // A damaged or short file concerns one job only, so the program goes on.
        if (!error.is(ErrorNumber::damaged_file) && !error.is(ErrorNumber::short_file)) {
            fail_on_data_file(dialog, error);
        }
        dialog.show_notice(error.what());
        return std::nullopt;
    }
}

bool UtilitySession::select_job(int job) {
    std::optional<Beam> beam = name_job(job) ? read_beam() : std::nullopt;
    if (beam) {
        model.beam = *beam;
    }
    return beam.has_value();
}

ManagerPrinter UtilitySession::new_printer() {
    return ManagerPrinter(dialog, {.activate = activate_beam_printer, .overrides_routing = false});
}

void wait_utility_key(Dialog& dialog) {
    dialog.line_at(14, 20, "premi un tasto quando vuoi proseguire");
    dialog.beep();
    dialog.machine().wait_key();
}

}  // namespace tirn::beam
