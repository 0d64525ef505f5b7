/*
 * Runs the configuration menu: it reads a key, opens the matching dialog and comes back to the
 * menu until the exit key. The dialogs write their answers straight into the launcher's state and
 * report whether something changed. Those reports are gathered over the whole visit, and a single
 * question at the end decides whether the state is also written to the configuration file.
 */
#include "launcher/configuration_editor.hpp"

#include <utility>

#include "launcher/colours.hpp"
#include "launcher/folders.hpp"
#include "launcher/graphics_settings.hpp"
#include "platform/text.hpp"
#include "shared/dialog/saving.hpp"

namespace tirn::launcher {
namespace {

// The two flags differ when the user types the number already in force: with routing 2 active, an
// answer of 2 is given but changes nothing.
struct RoutingAnswer {
    bool given;
    bool changed;
};

/// Asks on one row for a routing up to `last`; 0 keeps it.
template <class Routing>
RoutingAnswer ask_routing(Dialog& dialog, int row, std::string_view question, Routing last,
                          Routing& routing) {
    dialog.line("Scelta attuale : " + free_form(static_cast<int>(routing)));
    int answer = 0;
    // The row is blanked before the question is put, or a refused answer would still stand there
    // when it is asked again.
    do {
        dialog.line_at(row, 1, repeated(" ", Screen::columns));
        dialog.locate(row, 1);
        answer = dialog.ask_integer(question);
    } while (answer > static_cast<int>(last));
    const auto chosen = answer == 0 ? routing : static_cast<Routing>(answer);
    // `exchange` stores the choice and returns the old routing, so one expression both updates the
    // state and detects the change.
    return {.given = answer != 0, .changed = std::exchange(routing, chosen) != chosen};
}

// `row` places the question below the text already on the screen: 12 when opened from the menu, 20
// when it follows the question about reports.
bool edit_graphics_routing(Launcher& launcher, int row) {
    launcher.dialog.lines({"Indirizzamento grafici :", "", "1 - Video e stampante",
                           "2 - Video e disco", "3 - Video", ""});
    return ask_routing(launcher.dialog, row,
                       "Dove intendi indirizzare i grafici (RETURN per non modificare) ",
                       GraphicsRouting::screen_only, launcher.state.graphics_routing)
        .changed;
}

bool edit_print_routing(Launcher& launcher) {
    launcher.dialog.lines({"Indirizzamento stampe :", "", "1 - Stampante", "2 - Disco", ""});
    const auto answer = ask_routing(
        launcher.dialog, 11, "Dove intendi indirizzare le stampe (RETURN per non modificare) ",
        PrintRouting::files, launcher.state.print_routing);
    // The graphics question follows any answer but 0, even one that leaves the print routing as it
    // was. It stands on the left of the `||` because a changed print routing would otherwise skip
    // it.
    return (answer.given && edit_graphics_routing(launcher, 20)) || answer.changed;
}

// Gives true once a new value has been entered, even if it equals the old one.
bool edit_printer_delay(Launcher& launcher) {
    Dialog& dialog = launcher.dialog;
    int& delay = launcher.state.printer_delay;
    dialog.lines({"Il programma attualmente attende " + free_form(delay) +
                      (delay == 1 ? " secondo" : " secondi"),
                  "prima di stampare ciascun grafico", ""});
    if (!dialog.ask_yes_no("Vuoi modificare questo valore")) {
        return false;
    }
    dialog.line();
    delay = dialog.ask_integer(plain("Nuovo valore (in secondi 1-100) "), Range{1, 100});
    return true;
}

int read_editor_key(Launcher& launcher) {
    Dialog& dialog = launcher.dialog;
    dialog.clear();
    if (launcher.package == Package::frames) {
        dialog.lines(
            {"", "", R"(   Package "TIRN" / "R.I.X." : scelta della configurazione di lavoro)"});
    }
    dialog.lines({"", "1 - Dischi", "2 - Colori video", "3 - Risoluzione dei grafici",
                  "4 - Indirizzamento dei grafici", "5 - Ritardo stampante",
                  "6 - Proporzione dei grafici", "7 - Indirizzamento delle stampe", "",
                  "8 - Elenco risoluzioni grafiche supportate dall'hardware", "",
                  "0 - Esci dalla procedura di configurazione"});
    const int choice = dialog.read_menu_key(
        "1 Dischi 2 Colori 3 Risol. 4 Grafici 5 Ritardo 6 Scala 7 Stampe 8 Screen 10 FINE",
        {1, 2, 3, 4, 5, 6, 7, 8, exit_key});
    // The chosen dialog starts on a clean screen below one blank line, and the fixed rows of the
    // routing questions are laid out for that start.
    dialog.clear();
    dialog.line();
    return choice;
}

bool edit_item(Launcher& launcher, int item) {
    switch (item) {
        case 1: return edit_folders(launcher);
        case 2: return edit_colours(launcher);
        case 3: return edit_graphics_mode(launcher);
        case 4: return edit_graphics_routing(launcher, 12);
        case 5: return edit_printer_delay(launcher);
        case 6: return calibrate_proportions(launcher);
        case 7: return edit_print_routing(launcher);
        default: list_screen_modes(launcher); return false;
    }
}

// The state already holds the changes, so a refusal needs no undoing: they last for this session
// and the file stays as it was.
void offer_to_save(Launcher& launcher) {
    Dialog& dialog = launcher.dialog;
    dialog.lines({"",
                  "Vuoi che queste modifiche vengano rese permanenti" + std::string(yes_no_suffix),
                  "(rispondendo 'N' verranno usate solo in questa sessione)"});
    if (dialog.read_yes_no()) {
        save_or_give_up(dialog, [&] {
            write_configuration(dialog.machine().files, launcher.package, launcher.state);
        });
    }
}

}  // namespace

bool edit_configuration(Launcher& launcher, EditorStart start) {
    bool changed = start == EditorStart::folders && edit_folders(launcher);
    for (int item = read_editor_key(launcher); item != exit_key; item = read_editor_key(launcher)) {
        // The dialog must be called on the left of the `||`: the other way round, the first change
        // would stop later menu choices from opening anything.
        changed = edit_item(launcher, item) || changed;
    }
    if (changed) {
        offer_to_save(launcher);
    }
    return changed;
}

}  // namespace tirn::launcher
