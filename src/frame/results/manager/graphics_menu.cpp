/*
 * Runs the menu from which a job's scheme and diagrams are viewed and its viewing options set.
 * show_graphics_menu loops: read_graphics_menu builds the page from the pictures that are there
 * and returns a key, the switch runs the matching view, and the menu is drawn afresh. The options
 * page loops likewise and writes straight into the manager's layout, browser and printer, so the
 * views that follow pick the changes up.
 */
#include "frame/results/manager/menus.hpp"
#include "frame/results/manager/picture_views.hpp"

namespace tirn {

namespace {

void print_options_page(FrameManager& manager) {
    Dialog& dialog = manager.dialog;
    const ViewOptions& options = manager.browser.options;
    start_options_page(dialog, "Elenco comandi di visualizzazione :",
                       " tasto S (s) :               Stampa  il grafico presente sul video");
    print_scheme_options(dialog, options);
    print_panel_dots_option(dialog, options);
    print_title_options(dialog, options);
    print_printer_option(dialog, manager.printer.printer_active());
    print_layout_heading(dialog);
    // Options 1 and 2 concern beam lines, so they are listed under the same condition on which
    // edit_view_options takes their keys.
    if (manager.pictures.beam_line_kinds() > 0) {
        dialog.line(manager.layout.mixes_kinds
                        ? " differenti tipi di diagrammi contemporanei . . . . . opz.1"
                        : " stessi tipi di diagramma per le varie travate  . . . opz.1");
        dialog.line(" n. " + free_form(manager.layout.diagrams_per_screen) +
                    " di diagrammi per ciascuna schermata . . . . . opz.2 ");
    }
    print_viewing_mode(dialog, manager.browser.viewing_mode, 3);
    dialog.line();
}

BeamLineLayout other_layout(BeamLineLayout layout, int kinds) {
    constexpr int most_bands = 3;
    // Switching resets the count of diagrams too: with 2 kinds, {false, 1} becomes {true, 2}, and
    // switching again gives {false, 3}, not the earlier 1.
    return layout.mixes_kinds ? BeamLineLayout{false, most_bands} : BeamLineLayout{true, kinds};
}

void ask_diagrams_per_screen(Dialog& dialog, BeamLineLayout& layout, int kinds) {
    // A mixed screen holds at most one diagram of each kind, so its limit is the number of kinds.
    // An answer out of range beeps and leaves the layout as it was.
    const Range valid{1, layout.mixes_kinds ? kinds : 2};
    dialog.line();
    dialog.print("imposta il numero di diagrammi per schermata ");
    const int answer = dialog.ask_integer(
        layout.mixes_kinds ? "( 1 oppure " + free_form(kinds) + ") " : "(1 / 2) ");
    if (valid.contains(answer)) {
        layout.diagrams_per_screen = answer;
    } else {
        dialog.beep();
    }
}

void edit_view_options(FrameManager& manager) {
    const int kinds = manager.pictures.beam_line_kinds();
    while (true) {
        print_options_page(manager);
        const Key pressed = read_option_key(manager.dialog);
        if (pressed == 'A') {
            manager.printer.activate();
        } else if (pressed == '1' && kinds > 0) {
            manager.layout = other_layout(manager.layout, kinds);
        } else if (pressed == '2' && kinds > 0) {
            ask_diagrams_per_screen(manager.dialog, manager.layout, kinds);
        } else if (pressed == '3') {
            manager.browser.viewing_mode = ask_viewing_mode(manager.dialog);
        } else if (!manager.browser.options.flip(pressed)) {
            // flip is tried last and decides whether the page stays: a key that it does not take
            // closes the page. Without beam line pictures, 1 and 2 are passed to it as well.
            return;
        }
    }
}

int read_graphics_menu(Dialog& dialog, const JobPictures& pictures) {
    OfferedKeys keys = start_graphics_menu(dialog);
    if (pictures.has_frame_pictures()) {
        dialog.line("  K2  - Visione / stampa diagrammi  generali  (momento / taglio / deformate)");
        keys.offer(2, 12, "2 D.generali");
    }
    if (pictures.beam_line_kinds() > 0) {
        dialog.line("  K3  - Visione / stampa diagrammi delle aste (momento e taglio)");
        offer_diagram_keys(dialog, keys);
    }
    end_graphics_menu(dialog);
    return keys.read(dialog);
}

}  // namespace

MenuExit show_graphics_menu(FrameManager& manager) {
    while (true) {
        switch (read_graphics_menu(manager.dialog, manager.pictures)) {
            case 1: edit_view_options(manager); break;
            case 2: show_frame_pictures(manager); break;
            case 3: show_beam_line_pictures(manager); break;
            case 4:
                // Both sets in a row; leaving the first with Esc also skips the second.
                if (show_frame_pictures(manager)) {
                    show_beam_line_pictures(manager);
                }
                break;
            case job_choice_key: return MenuExit::another_job;
            case 9: show_scheme(manager); break;
            default: return MenuExit::back;
        }
    }
}

}  // namespace tirn
