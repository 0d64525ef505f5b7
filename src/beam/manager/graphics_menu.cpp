/*
 * Runs the menu from which the scheme and the diagrams of a job are viewed, with a page of
 * options. Option changes go into the manager and its browser, which the drawing functions read,
 * so they hold for the next view. The menu comes back after each view until the user leaves or
 * asks for another job.
 */
#include "beam/manager/diagram_views.hpp"
#include "beam/manager/manager_menus.hpp"

namespace tirn::beam {

namespace {

// job_choice_key from the shared menus is used in the same switch, so these values must differ
// from it.
enum GraphicsKey { options_key = 1, diagrams_key = 3, diagram_series_key = 4, scheme_key = 9 };

void print_options_page(const BeamManager& manager) {
    Dialog& dialog = manager.dialog;
    start_options_page(dialog, "Elenco comandi di visualizzazione :",
                       " tasto P (p) :     stampa   (Print)  il grafico presente sul video");
    dialog.line();
    print_file_name_option(dialog, manager.browser.options);
    print_title_options(dialog, manager.browser.options);
    print_layout_heading(dialog);
    dialog.line();
    dialog.line(" n. " + free_form(manager.diagrams_per_screen) +
                " di diagrammi per ciascuna schermata . . . . . opz.1 ");
    print_viewing_mode(dialog, manager.browser.viewing_mode, 2);
    dialog.line();
}

/// Here the answer is a typed line, not a single key.
ViewingMode ask_typed_viewing_mode(Dialog& dialog) {
    while (true) {
        list_viewing_modes(dialog);
        // A number outside 1 to 3 would make a ViewingMode with no meaning, so it is refused
        // before the cast.
        if (const int mode = dialog.ask_integer(plain(viewing_mode_prompt));
            Range{1, 3}.contains(mode)) {
            return static_cast<ViewingMode>(mode);
        }
        dialog.beep();
    }
}

void graphics_options(BeamManager& manager) {
    while (true) {
        print_options_page(manager);
        const Key pressed = read_option_key(manager.dialog);
        if (is_one_of(pressed, "FCT")) {
            manager.browser.options.flip(pressed);
        } else if (pressed == '1') {
            // Switches between one picture and all of them: with two it goes 2, 1, 2; with one it
            // stays 1. Either way the count divides the number of pictures evenly, which
            // show_diagrams relies on.
            manager.diagrams_per_screen =
                manager.diagrams_per_screen == 1 ? manager.pictures.size() : 1;
        } else if (pressed == '2') {
            manager.browser.viewing_mode = ask_typed_viewing_mode(manager.dialog);
        } else {
            return;
        }
    }
}

int read_graphics_menu(Dialog& dialog) {
    OfferedKeys keys = start_graphics_menu(dialog);
    dialog.line("  K3  - Visione / stampa diagrammi");
    offer_diagram_keys(dialog, keys);
    end_graphics_menu(dialog);
    return keys.read(dialog);
}

}  // namespace

MenuExit graphics_menu(BeamManager& manager) {
    while (true) {
        switch (read_graphics_menu(manager.dialog)) {
            case options_key: graphics_options(manager); break;
            case diagrams_key:
            case diagram_series_key: show_diagrams(manager); break;
            case job_choice_key: return MenuExit::another_job;
            case scheme_key: show_scheme(manager); break;
            default: return MenuExit::back;
        }
    }
}

}  // namespace tirn::beam
