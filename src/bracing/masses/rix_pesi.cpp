/*
 * Runs the menu of the mass module: a loop reads a key, hands it to a step and returns to the menu
 * until the key that ends the module. The mass list is an optional local to that loop, and the
 * steps that work on it are offered once it has a value. The centre and the force steps compute
 * first, refuse if there is no result, and only then open, print and close a report. The force
 * step goes on to draw the masses and may store the picture; its typed data lasts for one run.
 */
#include <cmath>

#include "bracing/building/building_name.hpp"
#include "bracing/building/package_dialogs.hpp"
#include "bracing/masses/mass_files.hpp"
#include "bracing/masses/mass_input.hpp"
#include "bracing/masses/mass_reports.hpp"
#include "bracing/masses/mass_section.hpp"
#include "bracing/masses/seismic_input.hpp"
#include "bracing/programs.hpp"
#include "shared/dialog/saving.hpp"
#include "shared/print/printing.hpp"
#include "shared/print/report.hpp"

namespace tirn::bracing {
namespace {

// The values are the numbers of the function keys. The second to the fourth count on from 1; the
// last two are set by hand because the menu has no K5 and no K7.
enum MassesKey {
    input_key = 1,
    correction_key,
    weights_key,
    centre_key,
    files_key = 6,
    forces_key = 8
};

// Without a list, K2, K3 and K4 are left out of the text, the key line and the keys handed to
// read_menu_key. rix_pesi relies on this when it dereferences its optional for those keys, so the
// three must be changed together.
int read_masses_menu(Dialog& dialog, bool list_present) {
    dialog.clear();
    dialog.lines({"", "         package \"RIX\" (rev 3.0) : modulo di calcolo dei pesi sismici", "",
                  "  -  K1  introduzione dati"});
    if (list_present) {
        dialog.lines({"  -  K2  correzione dati", "  -  K3  routine nuove masse",
                      "  -  K4  esecuzione calcolo baricentro delle masse"});
    }
    dialog.lines({"  -  K6  operazioni sui file", "", "  -  K8  calcolo delle forze sismiche", "",
                  "  -  K10 ritorno al modulo principale"});
    if (list_present) {
        return dialog.read_menu_key(
            "1 Input  2 Correz  3 Masse  4 RUN        6 File        8 Forze           10 FINE",
            {input_key, correction_key, weights_key, centre_key, files_key, forces_key, exit_key});
    }
    return dialog.read_menu_key(
        "1 Input                                  6 File        8 Forze           10 FINE",
        {input_key, files_key, forces_key, exit_key});
}

// The list is saved before anything is computed, and the name it gets names the report too: a list
// saved as ABC gives ABC.REL in the report folder. Without a name there is no calculation.
void run_mass_centre(Dialog& dialog, const MassList& list) {
    const CommonState& state = dialog.state();
    const auto name = save_mass_list(dialog, list);
    if (!name) {
        return;
    }
    const auto centre = find_mass_centre(list.masses);
    if (!centre) {
        refuse(dialog, "     La somma delle masse e' nulla : baricentro non definito !!!");
        return;
    }
    dialog.show_wait_message();
    Report report = open_report(dialog.machine(), state, state.report_folder + *name + ".REL",
                                Report::Opening::create);
    print_mass_centre(report, list, *centre);
    report.line(state.printer_code(PrinterCode::page_end));
    // Closing is the guarded step; if it is given up, the report is discarded.
    if (!save_or_give_up(dialog, [&] { report.close(); })) {
        report.discard();
    }
}

void show_mass_section(Dialog& dialog, const MassSection& section) {
    const CommonState& state = dialog.state();
    const TextScreenRow& colours = state.video_table.text;
    const Sheet sheet(dialog.screen(), state, {colours.drawing_colour_a, colours.drawing_colour_b},
                      {.file_name = false}, state.job_name);
    // The width depends on the proportion of the screen, so the sheet must exist first. It is
    // rounded to whole metres: 12.4 becomes 12 and 12.5 becomes 13.
    draw_mass_section(sheet, section, std::round(mass_section_width(section, sheet.scale())));
    end_scheme_page(dialog.machine(), state, {});
    dialog.set_text_screen();
}

void run_seismic_forces(Dialog& dialog, const SeismicData& data) {
    Machine& machine = dialog.machine();
    const CommonState& state = dialog.state();
    // Nothing comes back for a zero static moment and also for a force that is not finite; both
    // end here, before a report is opened.
    const auto forces = find_seismic_forces(data.coefficients, data.floors);
    if (!forces) {
        refuse(dialog, "     Masse o quote tutte nulle : forze sismiche non definite !!!");
        return;
    }
    dialog.show_wait_message();
    Report report = open_report(machine, state, result_file_name(state.report_folder, state, "RFS"),
                                Report::Opening::create);
    print_seismic_forces(report, data.title, data.coefficients, data.floors, *forces);
    if (report.is_printer()) {
        report.line(state.printer_code(PrinterCode::page_end));
    }
    // What was typed lives only in this run: a full disk must not end it.
    if (!save_or_give_up(dialog, [&] { report.close(); })) {
        report.discard();
        return;
    }

    const MassSection section{data.title, data.floors};
    show_mass_section(dialog, section);
    // Nothing follows this save, so its result is not looked at.
    if (state.records_pictures()) {
        save_or_give_up(dialog, [&] {
            write_mass_section(machine.files,
                               result_file_name(state.data_folder, state, mass_section_extension),
                               section, state.graphics());
        });
    }
}

/// The seismic forces and the mass list have one title between them.
void ask_and_run_seismic_forces(Dialog& dialog, std::optional<MassList>& list) {
    const SeismicData data = input_seismic_data(dialog);
    // Only the title goes back to the list, not the floors. It is copied before the calculation,
    // so the list keeps the new title even if the forces are then refused.
    if (list) {
        list->mass_list_text = data.title;
    }
    run_seismic_forces(dialog, data);
}

}  // namespace

Program rix_pesi(Machine& machine, ChainState& state, FrameModel&) {
    Dialog dialog(machine, state);
    dialog.draw_screen_frame();
    std::optional<MassList> list;
    while (true) {
        switch (read_masses_menu(dialog, list.has_value())) {
            case input_key: list = input_mass_list(dialog); break;
            case correction_key: correct_mass_list(dialog, *list); break;
            case weights_key: input_new_weights(dialog, *list); break;
            case centre_key: run_mass_centre(dialog, *list); break;
            // Takes the optional itself, because this key is offered without a list as well.
            case files_key: manage_mass_files(dialog, state, list); break;
            case forces_key: ask_and_run_seismic_forces(dialog, list); break;
            // Reached with exit_key, the one key of both menus that has no case of its own.
            default: dialog.show_wait_message(); return Program::rix_auto;
        }
    }
}

}  // namespace tirn::bracing
