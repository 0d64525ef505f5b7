/*
 * Runs the main menu: input and correction of a beam, runs of one job or a series, and the way to
 * the other programs. The menu repeats until an action names a successor, which run returns to the
 * caller. Job numbers and run mode live in the shared state, so a series that was handed over to
 * another program goes on from there when this one starts again. Single runs and series both end
 * in run_jobs_from, which works up to last_job.
 */
#include <optional>
#include <string>

#include "beam/envelopes/beam_run.hpp"
#include "beam/input/beam_correction.hpp"
#include "beam/input/beam_input.hpp"
#include "beam/input/design_dialogs.hpp"
#include "beam/model/beam_file.hpp"
#include "beam/model/design_defaults.hpp"
#include "beam/programs.hpp"
#include "beam/wait_message.hpp"
#include "shared/dialog/dialog.hpp"
#include "shared/dialog/job_choice.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn::beam {
namespace {

// The values are the function key numbers, as read_main_menu casts the key straight to this type.
// A number without a name here, such as 3, matches no case in act_on and brings the menu back.
enum class MainKey {
    input = 1,
    correction = 2,
    run = 4,
    job = 5,
    series = 6,
    utilities = 8,
    design_defaults = 9,
    exit = exit_key,
};

/// The program to hand over to; nothing to come back to the menu.
using Successor = std::optional<Program>;

MainKey read_main_menu(Dialog& dialog) {
    dialog.clear();
    dialog.lines({
        "",
        "  package \"vexari\" 2.0 (calcolo inviluppo sollecitazioni per travi continue)",
        "",
        "  -  K1   introduzione dei dati",
        "  -  K2   correzione dei dati",
        "  -  K4   esecuzione della struttura nel file corrente",
        "  -  K5   scelta del file su cui lavorare",
        "  -  K6   soluzione in serie delle strutture",
        "",
        "  -  K8   modulo di utilita' di sistema e di gestione relazioni e diagrammi",
        "  -  K9   scelta dei parametri di semiprogetto delle armature .",
        "",
        "  -  K10  fine della procedura (exit)",
    });
    return static_cast<MainKey>(dialog.read_menu_key(
        "1Input 2Correzione         4RUN 5File 6Serie        8Util-Rel 9Parametri 10 Fine"));
}

// Input, correction and runs all need these defaults, so a failed read ends the program: the Stop
// is not caught in this class.
BeamDesignDefaults load_design_defaults(Dialog& dialog) {
    const std::string& folder = dialog.state().data_folder;
    try {
        return read_beam_design_defaults(dialog.machine().files, folder);
    } catch (const Error& error) {
        dialog.clear();
        dialog.locate(5, 1);
        dialog.beep();
        dialog.lines({"ATTENZIONE il file VEXARI.PAR non è diponibile nella [sub] dir " + folder,
                      "effettuarne la copia e rilanciare l'elaborazione", "", "FINE PROCEDURA"});
        throw Stop{error.what()};
    }
}

/// Whatever corrects or runs the job in hand reads it from the disk first, so the beam in memory
/// can never pass for that of another job.
class BeamMainProgram {
public:
    BeamMainProgram(Machine& machine, BeamChainState& state, BeamModel& model)
        : machine_(machine), state_(state), model_(model), dialog_(machine, state) {}

    Program run() {
        dialog_.draw_screen_frame();
        // Must come before resume, which may run jobs with these defaults at once.
        defaults_ = load_design_defaults(dialog_);
        Successor successor = resume();
        while (!successor) {
            successor = act_on(read_main_menu(dialog_));
        }
        return *successor;
    }

private:
    // Decides between a fresh start and a return from another program. On a return with job 7
    // current and last_job 12, jobs 8 to 12 follow; with both at 7 the loop runs nothing and the
    // menu appears.
    Successor resume() {
        if (state_.run_mode == RunMode::no_job) {
            choose_job();
            // Any mode but no_job will do to show that a job is chosen; otherwise a return from
            // the utilities would ask for one again.
            state_.run_mode = RunMode::print_only;
            return std::nullopt;
        }
        return run_jobs_from(state_.current_job + 1);
    }

    Successor act_on(MainKey key) {
        switch (key) {
            case MainKey::input:
                if (may_replace_stored_beam()) {
                    store(input_new_beam(dialog_, defaults_));
                }
                break;
            case MainKey::correction: correct_job(); break;
            case MainKey::run: return run_job_in_hand();
            case MainKey::job: choose_job(); break;
            case MainKey::series: return run_series();
            case MainKey::utilities: show_beam_wait_message(dialog_); return Program::vex_util;
            case MainKey::design_defaults:
                // The edited values hold for this program even if the user then gives up saving
                // them.
                edit_beam_design_defaults(dialog_, defaults_);
                save_or_give_up(dialog_, [&] {
                    write_beam_design_defaults(machine_.files, state_.data_folder, defaults_);
                });
                break;
            case MainKey::exit:
                machine_.screen.reset_text_window();
                dialog_.clear();
                dialog_.line("Fine della procedura");
                return Program::none;
        }
        return std::nullopt;
    }

    // A series passes over a damaged file and goes on to the next job; a job loaded on its own
    // does not.
    enum class IfDamaged { end_suite, pass_over };

    /// False when the job in hand has no data file, or one that is passed over.
    bool load_beam(IfDamaged if_damaged = IfDamaged::end_suite) {
        std::optional<Beam> beam;
        try {
            beam = read_beam_file(machine_.files, job_path(state_));
        } catch (const Error& error) {
            // Passing over covers only damaged and short files. Other errors are not a matter of
            // one job and fail in either mode.
            if (if_damaged == IfDamaged::end_suite ||
                !(error.is(ErrorNumber::damaged_file) || error.is(ErrorNumber::short_file))) {
                dialog_.fail(error, " ErrRead");
            }
            dialog_.show_notice(std::string("ATTENZIONE : ") + error.what(), state_.pause_seconds);
        }
        // The model changes only after a complete read, so after a failure it still holds the
        // former beam.
        if (beam) {
            model_.beam = std::move(*beam);
        }
        return beam.has_value();
    }

    bool load_beam_or_complain() {
        if (load_beam()) {
            return true;
        }
        dialog_.clear();
        dialog_.line_at(10, 1, "Il file  selezionato è privo di dati ! ! !");
        dialog_.beep();
        machine_.wait_seconds(3);
        return false;
    }

    /// Saved, a new input replaces the stored beam, its report and its pictures.
    bool may_replace_stored_beam() {
        // Without a stored file nothing can be lost, so there is no question.
        if (!machine_.files.exists(job_path(state_))) {
            return true;
        }
        dialog_.beep();
        dialog_.clear();
        dialog_.lines({"", "     Il file \"" + state_.job_name + "\" esiste gia' !!!!!", ""});
        return dialog_.ask_yes_no("     procedo ugualmente ( cancellando cosi' il vecchio file )");
    }

    /// The beam stays in hand even when the user gives up saving it.
    void store(Beam beam) {
        // Saving comes before the move into the model: the lambda refers to `beam`, which the move
        // would leave without its contents.
        save_or_give_up(dialog_, [&] {
            show_beam_wait_message(dialog_);
            save_beam(machine_.files, state_, beam);
        });
        model_.beam = std::move(beam);
    }

    void choose_job() {
        // Setting last_job to the chosen job makes a later run stop after this one job and drops
        // the rest of any earlier series.
        state_.last_job = ask_job_number(dialog_, {beam_file_prefix, " ErrDir", true});
        name_current_job(state_, beam_file_prefix, state_.last_job);
        // A folder that is refused as a job is not read, and does not count as a new file either.
        if (!refuse_folder_as_job(dialog_, job_path(state_)) && !load_beam()) {
            dialog_.show_notice("NUOVO FILE !!!", 2);
        }
        dialog_.draw_screen_frame();
    }

    void correct_job() {
        if (!load_beam_or_complain()) {
            return;
        }
        // No result means there is nothing to store, and the file on disk stays as it is.
        if (auto corrected = correct_beam(dialog_, model_.beam, defaults_)) {
            store(std::move(*corrected));
        }
    }

    /// After a series that was stopped at this job, the rest of the series follows.
    Successor run_job_in_hand() {
        // Checked before the question about the run mode, so the user is not asked about a job
        // that cannot run. run_jobs_from reads the file once more.
        if (!load_beam_or_complain()) {
            return std::nullopt;
        }
        state_.run_mode = ask_run_mode(dialog_);
        return run_jobs_from(state_.current_job);
    }

    Successor run_series() {
        dialog_.clear();
        const int first = dialog_.ask_integer(
            "Il primo vexari che vuoi far calcolare , in che file e' registrato ", job_numbers);
        dialog_.line();
        // The lower bound is the first job, so a series has at least one number; the same answer
        // twice runs a single job.
        state_.last_job = dialog_.ask_integer("invece l'ultimo ", Range{first, job_numbers.last});
        state_.run_mode = ask_run_mode(dialog_);
        show_beam_wait_message(dialog_);
        return run_jobs_from(first);
    }

    /// Up to `last_job`, skipping the jobs without a sound data file.
    Successor run_jobs_from(int first) {
        RunOutcome outcome = RunOutcome::job_ended;
        // The loop ends at the first outcome other than job_ended, with that job still current, so
        // a later run can start from it. From 3 to 6 with no file for 4, jobs 3, 5 and 6 run. A
        // `first` beyond last_job runs nothing.
        for (int job = first; job <= state_.last_job && outcome == RunOutcome::job_ended; ++job) {
            name_current_job(state_, beam_file_prefix, job);
            if (load_beam(IfDamaged::pass_over)) {
                outcome = run_job(machine_, state_, model_, defaults_);
            }
        }
        // The successor takes over in the middle of a series; current_job and last_job in the
        // shared state tell resume where to go on.
        if (outcome == RunOutcome::goes_on_in_rada) {
            return Program::vex_rada;
        }
        dialog_.draw_screen_frame();
        return std::nullopt;
    }

    Machine& machine_;
    BeamChainState& state_;
    BeamModel& model_;
    Dialog dialog_;
    BeamDesignDefaults defaults_;
};

}  // namespace

// The object lasts for one call. What has to outlive a change of program is in `state` and
// `model`; the design defaults are read again each time.
Program vex_auto(Machine& machine, BeamChainState& state, BeamModel& model) {
    return BeamMainProgram(machine, state, model).run();
}

}  // namespace tirn::beam
