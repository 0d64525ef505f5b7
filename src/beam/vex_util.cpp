/*
 * Runs the utility menu for copying, listing, printing and deleting job files, and for reaching
 * the reports and graphics manager. One session and one printer serve the whole visit, while the
 * menu is redrawn after each action. The bool that comes back from the menu decides how the
 * program closes: true shows the wait message, false leaves the last notice up for a pause. Either
 * way control goes to vex_auto.
 */
#include "beam/diagrams/picture_files.hpp"
#include "beam/manager/manager_menus.hpp"
#include "beam/programs.hpp"
#include "beam/utilities/file_operations.hpp"
#include "beam/wait_message.hpp"

namespace tirn::beam {

namespace {

// Unnumbered keys count on from the one before: titles 2, delete 3, lists 4, then manager 8 after
// kob 7, which matches the K numbers shown on the menu.
enum UtilityKey { copy_key = 1, titles_key, delete_key, lists_key, kob_key = 7, manager_key };

int read_utilities_menu(Dialog& dialog) {
    dialog.set_text_screen();
    dialog.lines({
        "",
        "",
        "      Modulo di Utility di sistema e gestione delle relazioni e grafici :",
        "",
        "   -  K1  Duplicazione di un file (in formato VEXARI Rev.2.0 o successive)",
        "   -  K2  Stampa contenuto dei file",
        "   -  K3  Eliminazione di un file",
        "   -  K4  Elenco file occupati",
        "",
        "   -  K7  Duplicazione di un file (con lettura dal formato del KOB)",
        "",
        "   -  K8  Accesso al modulo di gestione di relazioni e grafici",
        "   -  K10 Ritorno al menu principale (Exit)",
    });
    return dialog.read_menu_key(
        "1 Copia   2 Stampa  3 Cancella  4 Elenco           7 CopiaKOB  8RelGraf 10 Exit",
        {copy_key, titles_key, delete_key, lists_key, kob_key, manager_key, exit_key});
}

/// Until the user leaves. False when it ends sooner, having said that there is no job to work on.
bool utility_main_menu(UtilitySession& session, const DrawingColours& colour_table) {
    ManagerPrinter printer = session.new_printer();
    while (true) {
        switch (read_utilities_menu(session.dialog)) {
            case copy_key: copy_beam_file(session, SourceFormat::vexari); break;
            case titles_key: print_job_titles(session, printer); break;
            case delete_key: delete_job(session); break;
            case lists_key:
                if (!list_job_files(session.dialog)) {
                    return false;
                }
                break;
            case kob_key: copy_beam_file(session, SourceFormat::kob); break;
            // Unlike the other choices, this one does not come back to the menu: its own result
            // becomes the result of the whole visit.
            case manager_key: return report_graphics_menu(session, colour_table);
            default: return true;
        }
    }
}

void leave_utilities(Dialog& dialog) {
    dialog.set_text_screen();
    show_beam_wait_message(dialog);
}

}  // namespace

Program vex_util(Machine& machine, BeamChainState& state, BeamModel& model) {
    // Keys typed ahead of this program are dropped before the menu opens, or one of them could
    // pick an action such as the deletion.
    machine.discard_pending_keys();
    UtilitySession session(machine, state, model);
    if (utility_main_menu(session, read_beam_colours(machine.files, state))) {
        leave_utilities(session.dialog);
    } else {
        machine.wait_seconds(state.pause_seconds);
    }
    state.last_job = state.current_job;  // or the main program would take up a series
    return Program::vex_auto;
}

}  // namespace tirn::beam
