/*
 * Takes one beam job from its data to its report, and tells the caller through a `RunOutcome`
 * whether the job has ended, stops for a change of data or goes on in the next program. `run_job`
 * opens the report, prints the data and, unless only a print is wanted, calculates and prints the
 * envelopes, which it leaves in the model. The chain state carries the run mode, the job numbers
 * and the printer flag.
 */
#include "beam/envelopes/beam_run.hpp"

#include <string>

#include "beam/envelopes/envelope_report.hpp"
#include "beam/envelopes/envelopes.hpp"
#include "beam/model/beam_file.hpp"
#include "beam/wait_message.hpp"
#include "shared/print/completion_stamp.hpp"
#include "shared/print/printing.hpp"
#include "shared/print/report.hpp"

namespace tirn::beam {
namespace {

Report open_run_output(Dialog& dialog, BeamChainState& state) {
    Machine& machine = dialog.machine();
    dialog.draw_screen_frame();
    show_beam_wait_message(dialog);
    // The flag stays in the state, so further runs with the same state do not prepare the printer
    // again.
    if (state.uses_printer() && !state.printer_prepared) {
        prepare_printer(dialog);
    }
    state.printer_prepared = true;
    state.run_start_time = machine.clock.now().seconds;
    return open_report(machine, state, report_path(state), Report::Opening::create);
}

/// The data tables of a printed series follow one another; only the last one ends the page.
RunOutcome end_print_only(Dialog& dialog, const Report& report) {
    const CommonState& state = dialog.state();
    if (report.is_printer() && state.current_job == state.last_job) {
        send_page_end(dialog.machine(), state);
    }
    return RunOutcome::job_ended;
}

bool wants_to_change_data(Dialog& dialog) {
    dialog.beep();
    dialog.clear();
    dialog.line();
    dialog.print("Vuoi modificare qualche dato");
    dialog.print(yes_no_suffix);
    // A question left unanswered counts as no, and the calculation goes on.
    return dialog.answer_no_on_timeout();
}

// The reason goes both into the report and onto the screen, and the outcome is that of a job which
// has ended normally.
RunOutcome abandon_job(Dialog& dialog, Report& report, const std::string& reason) {
    const CommonState& state = dialog.state();
    const std::string message = "ATTENZIONE : " + reason + " : calcolo interrotto";
    report.line(message);
    if (report.is_printer()) {
        send_page_end(dialog.machine(), state);
    }
    dialog.show_notice(message, state.pause_seconds);
    return RunOutcome::job_ended;
}

RunOutcome calculate(Dialog& dialog, Report& report, BeamModel& model) {
    show_beam_wait_message(dialog, 28, report.is_printer() ? "" : "STAMPA SU FILE IN CORSO");
    auto result = compute_envelopes(model.beam);
    if (const auto* fault = std::get_if<BeamFault>(&result)) {
        return abandon_job(dialog, report, describe(*fault));
    }
    // A reference into `result`: the results are printed while the analysis is whole, and only
    // then are its envelopes moved into the model.
    BeamAnalysis& analysis = std::get<BeamAnalysis>(result);
    print_beam_results(report, model.beam, analysis);
    model.envelopes = std::move(analysis.envelopes);

    const BeamOptions& options = model.beam.options;
    // Tested before the diagrams, so a job with both is left unstamped here.
    if (options.has(BeamOption::strip_design)) {
        return RunOutcome::goes_on_in_rada;  // which stamps the report after the design
    }
    write_completion_stamp(dialog.machine(), dialog.state(), report);
    return options.asks_for_diagram() ? RunOutcome::goes_on_in_rada : RunOutcome::job_ended;
}

RunOutcome report_job(Dialog& dialog, Report& report, BeamModel& model) {
    try {
        print_beam_data(report, job_path(dialog.state()), model.beam);
        if (dialog.state().run_mode == RunMode::print_only) {
            return end_print_only(dialog, report);
        }
        return wants_to_change_data(dialog) ? RunOutcome::stopped
                                            : calculate(dialog, report, model);
    } catch (const Error& error) {
        // Covers the print of the data as well as the calculation: an overflow in either ends the
        // job with a notice, while other errors go on to the caller.
        if (!error.is(ErrorNumber::overflow)) {
            throw;
        }
        return abandon_job(dialog, report, "dati fuori scala");
    }
}

}  // namespace

RunMode ask_run_mode(Dialog& dialog) {
    dialog.clear();
    while (true) {
        dialog.lines({"", "Che cosa vuoi eseguire ?", "", "    1 = solo stampa"});
        // The cast accepts whatever integer is typed; the test below lets only the two modes
        // through, and other answers beep and ask again.
        const auto mode = static_cast<RunMode>(dialog.ask_integer("    2 = stampa + calcolo "));
        if (mode == RunMode::print_only || mode == RunMode::print_and_calculate) {
            return mode;
        }
        dialog.beep();
    }
}

RunOutcome run_job(Machine& machine, BeamChainState& state, BeamModel& model,
                   const BeamDesignDefaults& defaults) {
    // Changes the beam in place before anything is printed, so that the report and the calculation
    // both use the adopted values.
    if (model.beam.options.has(BeamOption::standard_set)) {
        adopt_standard_set(model.beam, defaults);
    }
    Dialog dialog(machine, state);
    Report report = open_run_output(dialog, state);
    const RunOutcome outcome = report_job(dialog, report, model);
    report.close();
    return outcome;
}

}  // namespace tirn::beam
