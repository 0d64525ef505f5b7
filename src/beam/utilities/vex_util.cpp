/*
 * Runs the utility menu and then hands back to the main program. Session, printer and colour table
 * live as long as the menu, and the job chosen or deleted there reaches the main program through
 * the shared state.
 */
#include "beam/programs.hpp"
#include "beam/utilities/file_operations.hpp"
#include "beam/utilities/manager_menus.hpp"

namespace tirn::beam {

namespace {

/// Until the user leaves, or there is no job to work on.
void utility_main_menu(UtilitySession& session, const DrawingColours& colour_table) {
    Dialog& dialog = session.dialog;
    // One printer for the whole menu, so that an activation lasts from one printing to the next.
    ManagerPrinter printer = session.new_printer();
    while (true) {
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
        switch (dialog.read_menu_key(
            "1 Copia   2 Stampa  3 Cancella  4 Elenco           7 CopiaKOB  8RelGraf 10 Exit",
            {1, 2, 3, 4, 7, 8, exit_key})) {
            case 1: copy_beam_file(session, SourceFormat::vexari); break;
            case 2: print_job_titles(session, printer); break;
            case 3: delete_job(session); break;
            case 4:
                // Without data files there is no job for the other keys to work on, so the menu
                // closes.
                if (!list_job_files(dialog)) {
                    return;
                }
                break;
            case 7: copy_beam_file(session, SourceFormat::kob); break;
            case 8: report_graphics_menu(session, colour_table); return;
            default: leave_utilities(dialog); return;
        }
    }
}

}  // namespace

Program vex_util(Machine& machine, BeamChainState& state, BeamModel& model) {
    // Keys typed before the menu appears would otherwise be taken as choices from it.
    machine.discard_pending_keys();
    UtilitySession session(machine, state, model);
    utility_main_menu(session, read_colour_file(machine.files, state.data_folder + "VEXARI.COL"));
    // The main program resumes at current_job + 1. With job 7 in hand and an old last_job of 12 it
    // would run 8 to 12; with both at 7 it runs nothing.
    state.last_job = state.current_job;  // or the main program would take up a series
    return Program::vex_auto;
}

}  // namespace tirn::beam
