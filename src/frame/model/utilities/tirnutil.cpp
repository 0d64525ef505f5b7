/*
 * Runs the utilities menu of the frame program, from loading the settings to choosing the next
 * program. tirnutil reads the print options, the design defaults and the section library before
 * the first menu, because the menu's actions work on these copies in memory. Each action returns
 * to the menu, except the two keys that leave by returning the Program to run next.
 */
#include "frame/model/files/settings_files.hpp"
#include "frame/model/programs.hpp"
#include "frame/model/utilities/job_operations.hpp"
#include "frame/model/utilities/section_report.hpp"
#include "frame/model/utilities/settings_dialogs.hpp"
#include "frame/model/utilities/transformation.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn {
namespace {

int frame_utilities_menu(Dialog& dialog) {
    dialog.lines({
        "",
        "",
        "  -  K1  operazioni sui file (duplicazione - cancellazione - stampa contenuto)",
        "  -  K2  stampa contenuto sagomario",
        "  -  K3  variazione dei dati di una struttura",
        "  -  K4  scelta  parametri semiprogetto armature e opzioni STANDARD di calcolo",
        "  -  K5  visione parametri semiprogetto armature e opzioni STANDARD di calcolo",
        "  -  K6  scelta delle opzioni di stampa",
        "",
        "  -  K7  modulo Q.T.R. : auto mesh generator",
        "",
        "  -  K10 FINE - Ritorno al modulo principale",
    });
    return dialog.read_menu_key(
        "1 File    2 Sagom.  3 Variaz. 4 Standard 5 Vedi  6 Pr-Opz 7 Q.T.R.       10 FINE",
        {1, 2, 3, 4, 5, 6, 7, exit_key});
}

}  // namespace

Program tirnutil(Machine& machine, ChainState& state, FrameModel& frame) {
    // Drops keys pressed before this program started, which would otherwise be taken as answers to
    // its menu.
    machine.discard_pending_keys();
    read_print_options(machine.files, state);
    // Lives as long as the menu does, so the page of key 5 shows what key 4 has changed without
    // reading the file again.
    DesignDefaults defaults = read_design_defaults(machine.files, state);
    frame.library = read_section_library(machine.files, state);
    state.last_job = state.current_job;

    Dialog dialog(machine, state);
    Workbench bench{dialog, state, frame};
    while (true) {
        bench.show_heading("");
        switch (frame_utilities_menu(dialog)) {
            case 1: file_menu(bench); break;
            case 2:
                dialog.show_wait_message();
                write_section_report(bench);
                break;
            case 3: data_transformation(bench); break;
            case 4:
                edit_design_defaults(dialog, defaults);
                // The save is handed over as a function, so save_or_give_up controls when the
                // writing runs. The defaults are written after every visit to these pages, whether
                // or not something was changed.
                save_or_give_up(dialog, [&] {
                    dialog.show_wait_message();
                    write_design_defaults(machine.files, state, defaults);
                });
                break;
            case 5: show_design_defaults(dialog, defaults); break;
            case 6:
                // Here the file is written only if an option was switched.
                if (edit_print_options(dialog, state.print_options)) {
                    save_or_give_up(dialog, [&] { write_print_options(machine.files, state); });
                }
                break;
            case 7: dialog.show_wait_message(); return Program::tirnmesh;
            default: dialog.show_wait_message(); return Program::tirnauto;
        }
    }
}

}  // namespace tirn
