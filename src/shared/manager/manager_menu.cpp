/*
 * Supplies the parts from which the report managers put their menus together, in the order of the
 * calls. An item that depends on the job's files is printed and its key recorded in `OfferedKeys`
 * in the same step, so that a key that is not on offer is ignored. The main menu may lie on a
 * graphics screen, where heading and key line are written into the picture. The range questions at
 * the end give nothing when the user answers 0.
 */
#include "shared/manager/manager_menu.hpp"

#include <algorithm>

#include "platform/text.hpp"
#include "shared/picture/drawing.hpp"

namespace tirn {

namespace {

constexpr int monochrome_mode = 2;

}  // namespace

// `column` is a place in the key line, and the label has to fit the blanks there: "3 D.Aste", 8
// characters from column 25, ends at 32 and leaves one blank before "4 D.serie" at 34.
void OfferedKeys::offer(int key, int column, std::string_view label) {
    keys_.push_back(key);
    overwrite(key_line_, column, label);
}

bool OfferedKeys::offers(int key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

int OfferedKeys::read(Dialog& dialog) const {
    Screen& screen = dialog.screen();
    // On a text screen the dialog shows the line and clears it after the choice. On a graphics
    // screen it is drawn once into the picture and stays there.
    if (screen.mode() == 0) {
        return dialog.read_menu_key(key_line_, keys_);
    }
    screen.set_colour(white);
    write_on_picture(screen, {screen.rows(), 1}, key_line_);
    while (true) {
        if (const int key = dialog.read_menu_key(); offers(key)) {
            return key;
        }
    }
}

bool set_menu_screen(Dialog& dialog, std::optional<RecordedScreen> scheme) {
    // Without a scheme, or with one recorded in `monochrome_mode`, the menu is a plain text
    // screen, and false tells the caller that there is no picture to draw on. The test for an
    // absent scheme must come first, since the second one reads it.
    if (!scheme || scheme->screen_mode == monochrome_mode) {
        dialog.set_text_screen();
        return false;
    }
    const CommonState& state = dialog.state();
    Screen& screen = dialog.screen();
    screen.set_graphics_mode(scheme->screen_mode);
    screen.set_colour(white);
    // The same two heading lines as on the text screen, with a rule on row 3, so that the dialog
    // area starts at row 4 on both.
    write_on_picture(screen, {1, 1}, state.revision_text + state.heading_text);
    write_on_picture(screen, {2, 1}, state.heading_line2);
    write_on_picture(screen, {3, 1}, repeated("_", Screen::columns));
    screen.set_text_window(4, screen.rows());
    return true;
}

void print_job_note(Dialog& dialog, std::string_view text) {
    dialog.tab(35);
    dialog.line(text);
}

void print_no_report_note(Dialog& dialog) {
    print_job_note(dialog, "ATTENZIONE : relazione non disponibile");
}

void offer_pictures(Dialog& dialog, OfferedKeys& keys, int pictures_present) {
    // With no pictures K2 is not offered, so pressing 2 does nothing.
    if (pictures_present == 0) {
        print_job_note(dialog, "ATTENZIONE : grafici non disponibili");
        return;
    }
    print_job_note(dialog, "grafici presenti : n." + free_form(pictures_present));
    keys.offer(2, 13, "2 grafici");
}

void show_missing_file_notice(Dialog& dialog) {
    dialog.show_notice("FILE NON PRESENTE !!!!!!");
}

void fail_on_data_file(Dialog& dialog, const Error& error) {
    dialog.fail(error, " Accesso alla memoria di massa ! ! !");
}

void start_manager_menu(Dialog& dialog) {
    dialog.lines({
        "",
        "   Modulo di gestione dei grafici e delle relazioni",
        "",
        "  K1  - Gestione della relazione (stampa / consultazione) ",
        "  K2  - Gestione dei grafici     (stampa / visione) ",
        "",
        job_choice_item,
    });
}

OfferedKeys start_graphics_menu(Dialog& dialog) {
    dialog.set_text_screen();
    dialog.lines({
        "",
        "   Modulo di gestione dei Grafici",
        "",
        "  K1  - Istruzioni per le operazioni e scelta opzioni",
        "",
    });
    // K5 and K9 are on offer from the start, though `end_graphics_menu` prints their items; a menu
    // begun here needs that call before its keys are read.
    return {"1 Help/opz                                 5 file               9 Schema 10 exit",
            {1, job_choice_key, 9, exit_key}};
}

// Prints the item of K4 alone but offers K3 as well, so the caller must have printed the line for
// K3 just before.
void offer_diagram_keys(Dialog& dialog, OfferedKeys& keys) {
    dialog.line("  K4  - Visione / stampa in successione dei diagrammi");
    keys.offer(3, 25, "3 D.Aste");
    keys.offer(4, 34, "4 D.serie");
}

void end_graphics_menu(Dialog& dialog) {
    dialog.lines(
        {"", job_choice_item, "", "", "  K9  - Visione / stampa schema statico", "", exit_item});
}

std::optional<Range> ask_job_range(Dialog& dialog, bool drops_sign) {
    const Prompt first_prompt = "File iniziale ";
    // 0 has to pass the test, or the user could not leave the question. With `drops_sign` an
    // answer of -5 arrives as 5; without it, -5 is refused and asked again.
    const Accept<int> is_first = [](int job) { return job == 0 || job_numbers.contains(job); };
    const int first = drops_sign ? dialog.ask_integer(first_prompt, is_first)
                                 : dialog.ask_signed_integer(first_prompt, is_first);
    if (first == 0) {
        return std::nullopt;
    }
    // The last job may equal the first, which gives a range of one: after 12, the answer 12 is
    // taken and 11 is asked again. The sign is dropped here in either case.
    const int last = dialog.ask_integer("File   finale ", [first](int job) {
        return job == 0 || Range{first, job_numbers.last}.contains(job);
    });
    return last == 0 ? std::nullopt : std::optional(Range{first, last});
}

std::optional<Range> ask_series_range(Dialog& dialog) {
    dialog.set_text_screen();
    dialog.line("Stampa in serie di relazione e/o grafici :");
    return ask_job_range(dialog, /*drops_sign=*/false);
}

}  // namespace tirn
