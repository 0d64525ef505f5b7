/*
 * Lets the user load the frame of an existing job, change it through the node and member menus,
 * and store it under a chosen job number. The edits are made on bench.frame in memory, and only
 * key 7 stores them; the exit key leaves without saving.
 */
#include "frame/model/utilities/transformation.hpp"

#include "frame/model/files/job_files.hpp"
#include "frame/model/utilities/edit_menus.hpp"
#include "frame/model/utilities/job_operations.hpp"

namespace tirn {
namespace {

int transformation_menu(Dialog& dialog, const Frame& frame) {
    dialog.clear();
    dialog.lines({
        "",
        "",
        "Modulo trasformazione dati (introduzione - eliminazione)",
        "",
        "   - K1  variazione nodi",
        "   - K2  variazione aste e pannelli",
        "",
        "   - K7  registrazione dei dati relativi alla fase in corso",
        "",
        "   - K9  disegno della struttura nella fase in corso",
        "",
        "   - K10 interruzione lavoro (senza registrazione) e ritorno al menu principale",
        "",
        "     situazione attuale : nodi =" + size_text(frame),
    });
    return dialog.read_menu_key(
        "1 Nodi   2 Aste Pan                         7 Registra        9 Schema   10 FINE",
        {1, 2, 7, 9, exit_key});
}

// Returns only a number within job_numbers. Zero lists the files, then beeps and asks again like
// any other number outside the range.
int ask_job_to_write(Dialog& dialog) {
    while (true) {
        dialog.line();
        const int job = dialog.ask_integer(
            "Su quale file vuoi registrare i dati [ 0 = elenco file utilizzati ] ");
        if (job_numbers.contains(job)) {
            return job;
        }
        if (job == 0) {
            list_frame_files(dialog);
        }
        dialog.beep();
    }
}

/// False when the user will not lose the job that has the chosen number.
bool save_transformed_frame(Workbench& bench) {
    const std::string name = frame_file_name(ask_job_to_write(bench.dialog));
    if (!may_write_job(bench.dialog, name)) {
        return false;
    }
    bench.dialog.show_wait_message();
    // Set before the frame is stored, so the style that store_frame finds in the bench already has
    // it.
    bench.style.show_node_numbers = true;
    store_frame(bench, name, name);
    return true;
}

}  // namespace

void data_transformation(Workbench& bench) {
    Dialog& dialog = bench.dialog;
    const auto name = ask_source_job(dialog);
    // Without a source job there is no frame to edit, so the file menu opens instead and the
    // transformation ends when it closes.
    if (!name) {
        file_menu(bench);
        return;
    }
    bench.show_heading("File : " + *name);
    dialog.show_wait_message();
    bench.frame.load(read_frame_file(dialog.machine().files, bench.state, *name));
    bench.style.node_crosses = true;

    for (bool finished = false; !finished;) {
        switch (transformation_menu(dialog, bench.frame)) {
            case 1: node_menu(bench); break;
            case 2: member_panel_menu(bench); break;
            // A refused save returns false and leads back to the menu with the edits still in
            // memory, so the user can choose another number.
            case 7: finished = save_transformed_frame(bench); break;
            case 9: bench.view_scheme(); break;
            default: finished = true;
        }
    }
}

}  // namespace tirn
