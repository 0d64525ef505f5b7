/*
 * Runs the main menu: it settles which job is worked on, then acts on one key after another until
 * a key names a successor program or the exit key ends the suite. ChainState carries the job name,
 * job range and run mode from program to program, while FrameModel holds the frame that the menu's
 * actions edit. resume_work must come before the first menu, because those actions look up the job
 * by the name it leaves in the state.
 */
#include "frame/model/correction/correction.hpp"
#include "frame/model/dialogs/error_notice.hpp"
#include "frame/model/files/job_files.hpp"
#include "frame/model/input/frame_input.hpp"
#include "frame/model/input/library_manager.hpp"
#include "frame/model/input/run_launch.hpp"
#include "frame/model/input/storage.hpp"
#include "frame/model/programs.hpp"
#include "platform/text.hpp"
#include "shared/dialog/job_choice.hpp"

namespace tirn {
namespace {

constexpr std::string_view nothing_to_correct =
    "     Non puoi correggere un file privo di dati geometrici   !!!";
constexpr std::string_view nothing_to_run =
    "     Non puoi eseguire un file privo di dati geometrici   !!!";

// Setting last_job as well keeps a range entered earlier for a series from outliving the choice of
// a single job. After job 7 is taken, last_job is 7 too.
void take_job(ChainState& state, int job) {
    name_current_job(state, frame_job_prefix, job);
    state.last_job = job;
}

// Looks at the stored files, not at the frame in memory, so the answer follows the job name at the
// moment of the call.
bool job_is_stored(const Dialog& dialog) {
    return frame_job_exists(dialog.machine().files, dialog.state(), dialog.state().job_name);
}

void choose_job(Dialog& dialog, ChainState& state, FrameModel& frame) {
    take_job(state, ask_job_number(dialog, {frame_job_prefix, " 9800"}));
    if (job_is_stored(dialog)) {
        // The name is already set by take_job, and load_job reads whatever job the state names;
        // the two cannot change places.
        load_job(dialog, frame);
    } else if (!refuse_folder_as_job(dialog, state.data_folder + state.job_name)) {
        dialog.show_notice("NUOVO FILE !!!");
    }
    dialog.draw_screen_frame();
}

/// Whatever job a run or another program has left in the heading is the one worked on.
void resume_work(Dialog& dialog, ChainState& state, FrameModel& frame) {
    dialog.machine().discard_pending_keys();
    if (state.status_word == StatusWord::bracing) {
        // Both the heading and the job number below are taken from this name, so it has to be
        // blanked before either is made.
        state.job_name.assign(8, ' ');
    }
    state.status_word = StatusWord::printer_not_prepared;
    overwrite(state.heading_line2, 62, "    File : " + fitted(state.job_name, 8));
    dialog.draw_screen_frame();

    const int job = frame_job_number(state.job_name);
    // A resumed job is not read again here: the frame handed to the program is used as it stands.
    // With no usable job number, or with no_job as the run mode, the user has to choose a job, and
    // the mode is first put back to print_only.
    if (state.run_mode != RunMode::no_job && job != 0) {
        take_job(state, job);
    } else {
        state.run_mode = RunMode::print_only;
        choose_job(dialog, state, frame);
    }
}

/// Saved, a new input replaces the stored frame and its results.
bool may_replace_stored_job(Dialog& dialog) {
    // Without a stored job there is nothing to lose, so the question is skipped.
    if (!job_is_stored(dialog)) {
        return true;
    }
    dialog.beep();
    dialog.clear();
    dialog.lines({"", "     Il file \"" + dialog.state().job_name + "\" esiste gia' !!!!!", ""});
    return dialog.ask_yes_no("     procedo ugualmente ( cancellando cosi' il vecchio file )");
}

bool require_stored_job(Dialog& dialog, std::string_view refusal) {
    if (job_is_stored(dialog)) {
        return true;
    }
    dialog.beep();
    dialog.clear();
    dialog.lines({"", refusal});
    // The menu clears the screen as soon as this returns, so the refusal has to wait for a key to
    // be read at all.
    dialog.wait_any_key();
    return false;
}

/// Nothing when the user goes back to the main menu.
std::optional<Program> choose_further_program(Dialog& dialog, ChainState& state) {
    while (true) {
        dialog.clear();
        dialog.lines({
            "",
            "  -  K1  modulo Q.T.R. : auto mesh generator",
            "",
            "  -  K2  modulo R.I.X. : ripartizione delle forze orizzontali",
            "",
            "  -  K3  modulo utility di sistema",
            "",
            "  -  K8  modulo di gestione di grafici e relazioni",
            "",
            "  -  K9  Accesso al DOS (SHELL)",
            "",
            "  -  K10 ritorno al menu principale",
        });
        // The shell returns to this same menu, after the screen frame has been drawn anew; a key
        // without a case just shows the menu again.
        switch (dialog.read_menu_key(
            "1 Q.T.R.   2 R.I.X.   3 Util                         8 Relazioni 9 Shell 10 Menu")) {
            case 1: return Program::tirnmesh;
            // If this mode still stands when the main menu program starts again, resume_work does
            // not take up the job in the heading but asks for one.
            case 2: state.run_mode = RunMode::no_job; return Program::rix_auto;
            case 3: return Program::tirnutil;
            case 8: return Program::tirn_rel;
            case 9:
                dialog.open_shell();
                dialog.draw_screen_frame();
                break;
            case exit_key: return std::nullopt;
        }
    }
}

int read_main_menu(Dialog& dialog, ChainState& state) {
    dialog.clear();
    dialog.lines({
        "",
        R"(         package "TIRN" (rev 3.0) : modulo principale)",
        "",
        "  -  K1  introduzione dei dati",
        "  -  K2  correzione dei dati",
        "  -  K3  nuova condizione di carico",
        "  -  K4  esecuzione della struttura nel file corrente",
        "  -  K5  scelta del file su cui lavorare",
        "  -  K6  soluzione in serie",
        "  -  K7  gestione del sagomario (profili e moduli elastici)",
        "  -  K8  altre opzioni",
        "",
        "  -  K10 FINE DELLA PROCEDURA - Ritorno al DOS",
    });
    // Comes after the clear, which would wipe the notice, and before the wait for a key, so that
    // it is on the screen together with the menu.
    show_error_notice(dialog, state);
    return dialog.read_menu_key(
        "1Input  2Correz 3Carico 4 RUN   5File   6Serie  7Sagom  8Util            10 FINE");
}

/// Gives the successor, if the key leads out of this program.
std::optional<Program> act_on_key(int key, Dialog& dialog, ChainState& state, FrameModel& frame) {
    // The exit key never gets here, since the loop in tirnauto stops on it. An empty result,
    // whether the action was done, refused or left, brings the main menu back.
    switch (key) {
        case 1:
            if (may_replace_stored_job(dialog)) {
                input_new_frame(dialog, frame);
            }
            break;
        case 2:
            if (require_stored_job(dialog, nothing_to_correct)) {
                correct_frame(dialog, frame);
            }
            break;
        case 3:
            if (require_stored_job(dialog, nothing_to_correct)) {
                input_new_load_condition(dialog, frame);
            }
            break;
        case 4:
            if (require_stored_job(dialog, nothing_to_run)) {
                return launch_run(dialog, state);
            }
            break;
        case 5: choose_job(dialog, state, frame); break;
        // The series has to be asked first, because launch_run words its question by the range:
        // jobs 3 to 8 give the wording for all files, 3 to 3 that for one.
        case 6: ask_series(dialog, state); return launch_run(dialog, state);
        case 7: manage_section_library(dialog, frame); break;
        case 8: return choose_further_program(dialog, state);
    }
    return std::nullopt;
}

}  // namespace

Program tirnauto(Machine& machine, ChainState& state, FrameModel& frame) {
    Dialog dialog(machine, state);
    resume_work(dialog, state, frame);
    // The key is read in the loop condition, so the menu is drawn afresh after each action that
    // does not lead to another program.
    for (int key; (key = read_main_menu(dialog, state)) != exit_key;) {
        if (const auto successor = act_on_key(key, dialog, state, frame)) {
            dialog.show_wait_message();
            return *successor;
        }
    }
    machine.screen.reset_text_window();
    dialog.clear();
    dialog.line("Fine della procedura");
    return Program::none;
}

}  // namespace tirn
