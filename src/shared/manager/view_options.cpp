/*
 * Holds what the pages of view options share: flipping an option by its letter, reading keys as
 * capitals, and printing option lines with their present state. The print functions only read the
 * options; flip is what changes them. start_options_page clears the dialog, so it must come before
 * the other lines of a page, and the letter from read_option_key can go to flip. ask_viewing_mode
 * stands apart: it clears the dialog itself and asks until it gets a valid digit.
 */
#include "shared/manager/view_options.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace tirn {

// Knows capitals only, so a key should come through read_capital_key first. False tells that the
// letter is no option and nothing changed.
bool ViewOptions::flip(Key letter) {
    switch (letter) {
        case 'F': file_name = !file_name; break;
        case 'R': data_folder = !data_folder; break;
        case 'L': labels = !labels; break;
        case 'V': restraints = !restraints; break;
        case 'U': panel_dots = !panel_dots; break;
        case 'C': comment = !comment; break;
        case 'T': title = !title; break;
        default: return false;
    }
    return true;
}

Key read_capital_key(Machine& machine) {
    return upper_case(machine.wait_key());
}

bool is_one_of(Key pressed, std::string_view letters) {
    // An empty list matches nothing, so a view with no print letters never prints on a key.
    return std::ranges::any_of(letters, [=](Key letter) { return letter == pressed; });
}

std::string bracketed_file_name(const ViewOptions& options, const CommonState& state,
                                std::string_view name) {
    // Adds no separator, so data_folder must end with its own: D:/ and A1 give (D:/A1).
    return "  (" + (options.data_folder ? state.data_folder : "") + std::string(name) + ")";
}

void start_options_page(Dialog& dialog, std::string_view title, std::string_view print_line) {
    dialog.clear();
    dialog.lines({
        "",
        title,
        "",
        " freccia su, sinistra, Pag su:                diagramma precedente",
        " freccia giu', destra, Pag giu', altri tasti: diagramma successivo",
        " tasto Esc :     interrompe l'operazione di consultazione in corso",
        print_line,
    });
}

void print_option(Dialog& dialog, std::string_view label, bool on) {
    dialog.print(label);
    dialog.line(on ? "attivato" : "disattivato");
}

void print_file_name_option(Dialog& dialog, const ViewOptions& options) {
    print_option(dialog, " tasto F (f) : nome File di lavoro  . . . . . . . . . . . ",
                 options.file_name);
}

void print_scheme_options(Dialog& dialog, const ViewOptions& options) {
    print_file_name_option(dialog, options);
    // Negated, because the line speaks of the shortened path: it is on when the folder is left
    // out.
    print_option(dialog, " tasto R (r) : nome File di lavoro path ridotto . . . . . ",
                 !options.data_folder);
    print_option(dialog, " tasto L (l) : etichette (Label) su schema statico  . . . ",
                 options.labels);
    print_option(dialog, " tasto V (v) : Vincoli su schema statico  . . . . . . . . ",
                 options.restraints);
}

void print_panel_dots_option(Dialog& dialog, const ViewOptions& options) {
    print_option(dialog, " tasto U (u) : pUntinatura dei pannelli . . . . . . . . . ",
                 options.panel_dots);
}

void print_title_options(Dialog& dialog, const ViewOptions& options) {
    print_option(dialog, " tasto C (c) : stringa di Commento del file   . . . . . . ",
                 options.comment);
    print_option(dialog, " tasto T (t) : Titolo del diagramma   . . . . . . . . . . ",
                 options.title);
}

void print_printer_option(Dialog& dialog, bool printer_active) {
    dialog.print(" tasto A (a) : routine di attivazione della stampante . . ");
    dialog.line(printer_active ? "eseguita" : "NON eseguita");
}

void print_layout_heading(Dialog& dialog) {
    dialog.lines({"", "modalita' rappresentazione dei diagrammi delle singole aste:"});
}

void print_viewing_mode(Dialog& dialog, ViewingMode mode, int digit, int indent) {
    // Indexed by the mode's own number, 1 to 3, the same that ask_viewing_mode makes from the
    // digit keys; the texts must keep that order.
    static constexpr NumberedArray<const char*, 3> descriptions{{
        "consultazione grafici comandata da tastiera  . . . . opz.",
        "consultazione grafici a video in serie . . . . . . . opz.",
        "consultazione grafici con stampa in serie  . . . . . opz.",
    }};
    // digit is the key offered on the page, not the mode's number: 5 ends the line with opz.5.
    dialog.line(repeated(" ", indent) + descriptions[static_cast<int>(mode)] +
                std::to_string(digit));
}

Key read_option_key(Dialog& dialog) {
    // The key comes back unchecked, a capital if it was a letter; the caller decides whether it
    // means anything.
    dialog.print("  premi il tasto corrispondente alla scelta da modificare");
    return read_capital_key(dialog.machine());
}

void list_viewing_modes(Dialog& dialog, std::string_view option_word) {
    const std::string option(option_word);
    dialog.clear();
    dialog.lines({
        "",
        "",
        "scelta della modalita' di consultazione dei grafici :",
        "consultazione comandata da tastiera . . . . . . . . . " + option + "1",
        "visione a video in serie  . . . . . . . . . . . . . . " + option + "2",
        "visione a video e stampa in serie . . . . . . . . . . " + option + "3",
        "",
    });
}

ViewingMode ask_viewing_mode(Dialog& dialog, std::string_view option_word) {
    while (true) {
        list_viewing_modes(dialog, option_word);
        dialog.print(viewing_mode_prompt);
        // The raw key is enough, digits having no capitals. Any other key, Esc included, beeps and
        // lists the modes again.
        if (const Key pressed = dialog.machine().wait_key(); is_one_of(pressed, "123")) {
            // '2' - '0' is 2, so the enum's numbers must stay 1 to 3 in the order listed.
            return static_cast<ViewingMode>(pressed - '0');
        }
        dialog.beep();
    }
}

}  // namespace tirn
