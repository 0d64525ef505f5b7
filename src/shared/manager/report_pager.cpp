/*
 * Shows a report page by page until Esc. Each key goes through the same round: obey acts on the
 * command letters, set_up_screen rebuilds the text screen, place_page moves the page and reads a
 * new window of lines if it has left the old one, and show_page draws. The order matters, since
 * the page's height comes from the screen just set up, and the position shown from the page just
 * placed. A ViewerStyle supplies what differs between viewers, such as texts, window size and
 * printed lines.
 */
#include "shared/manager/report_pager.hpp"

#include <utility>

#include "platform/text.hpp"
#include "shared/manager/manager_menu.hpp"
#include "shared/manager/view_options.hpp"
#include "shared/picture/drawing.hpp"
#include "shared/print/printing.hpp"
#include "shared/print/report.hpp"

namespace tirn {

namespace {

constexpr int tall_rows = 43;
constexpr int first_tall_mode = 9;  // of the graphics modes whose adapter has a tall text screen
constexpr int hint_row = 2;

class Pager {
public:
    // What the optional keys may do is settled here once. The report and the style are held by
    // reference and must outlive the pager.
    Pager(Dialog& dialog, const ReportFile& report, const ViewerStyle& style, bool page_print)
        : dialog_(dialog),
          screen_(dialog.screen()),
          report_(report),
          style_(style),
          offers_{dialog.state().graphics().screen_mode >= first_tall_mode, page_print},
          page_{.line_count = report.line_count, .width = style.scroll_width(report)} {}

    void run() {
        // Home starts the first round, so the first page is drawn before a key is read. Esc is
        // tested before the round and so never reaches obey.
        for (Key pressed = key::home; pressed != key::escape;
             pressed = style_.meaning_of(read_capital_key(dialog_.machine()))) {
            obey(pressed);
            set_up_screen();
            place_page(pressed);
            show_page();
        }
    }

private:
    void obey(Key pressed) {
        if (pressed == 'H') {
            show_help();
        } else if (pressed == 'E') {
            change_form();
        } else if (pressed == style_.print_key()) {
            if (offers_.page_print) {
                print_page();
            } else {
                notice_ = "stampa non attiva : relazioni su disco";
            }
        }
    }

    /// Between 25 and 43 rows, where the adapter and the terminal have them.
    void change_form() {
        const Machine& machine = dialog_.machine();
        if (!offers_.tall_form) {
            notice_ = "E : lo schermo attivo non ha 43 linee";
        } else if (machine.fitting_rows(tall_rows) <= machine.fitting_rows(Screen::standard_rows)) {
            // Where 43 rows would come out no taller than the standard form, switching would gain
            // nothing, so the user is told instead.
            notice_ =
                "E : il terminale ha solo" + free_form(machine.fitting_rows(tall_rows)) + "righe";
        } else {
            tall_ = !tall_;
        }
    }

    void use_heading_colours() {
        if (!tall_ || style_.colours_tall_heading()) {
            dialog_.use_heading_colours();
        }
    }

    void set_up_screen() {
        const CommonState& state = dialog_.state();
        screen_.set_text_mode(
            dialog_.machine().fitting_rows(tall_ ? tall_rows : Screen::standard_rows));
        dialog_.use_dialog_colours();
        screen_.clear();
        use_heading_colours();
        write_on_picture(screen_, {1, 1}, state.revision_text + state.heading_text);
        screen_.set_text_window(hint_row, screen_.rows());
        dialog_.use_dialog_colours();
    }

    void place_page(Key pressed) {
        // Row 1 holds the heading and row 2 the hints: 25 rows leave 23 for the report, 43 leave
        // 41.
        page_.height = screen_.rows() - hint_row;
        // Also run for keys that move nothing, because a change of form alters the height: at the
        // end of 100 lines, going from 23 to 41 lines takes top from 78 to 60.
        page_.move(pressed);
        // Before the first read window_ holds 1 to 0, which covers no line, so a report with lines
        // is read at once.
        if (!window_.holds(page_.lines())) {
            style_.show_loading(dialog_, report_);
            window_ = read(window_around(page_, pressed, style_.window_size(report_).lines));
            screen_.clear();
        }
    }

    ReportWindow read(Range lines) const {
        return {dialog_.machine().files, report_.path(), lines,
                style_.window_size(report_).line_length};
    }

    void show_page() {
        // A key that could do nothing says why, until the next key.
        const std::string hints =
            notice_.empty() ? style_.hints(report_, offers_) : std::exchange(notice_, {});
        // The padding sets the hints against the right edge, and the position then covers the
        // blanks on the left.
        std::string hint_line = repeated(" ", Screen::columns - text_width(hints)) + hints;
        overwrite(hint_line, 1, style_.position(page_));
        use_heading_colours();
        write_on_picture(screen_, {hint_row, 1}, hint_line);
        dialog_.use_dialog_colours();
        for (const int number : page_.lines()) {
            show_line(hint_row + 1 + number - page_.top, style_.shown_line(window_.line(number)));
        }
    }

    void show_line(int row, const std::string& line) {
        screen_.locate(row, 1);
        int first = page_.left;
        if (page_.hides_left()) {
            dialog_.use_heading_colours();
            screen_.write("»");
            dialog_.use_dialog_colours();
            // The mark uses up the first column, so the text starts one character later and is one
            // shorter: from left 11 on 80 columns, 79 characters from the 12th.
            ++first;
        }
        screen_.write(text_columns(line, first, page_.left + Screen::columns - first));
    }

    void show_help() {
        dialog_.clear();
        dialog_.lines({"", "Elenco comandi di visualizzazione :", ""});
        style_.print_moving_help(dialog_);
        dialog_.lines({
            "",
            " tasto Home  : visualizza la prima pagina",
            " tasto End   : visualizza l'ultima pagina",
            " tasto Esc   : interrompe l'operazione di consultazione in corso",
            style_.printing_help(),
            " tasto H (h) : (Help)      mostra il presente foglio d'istruzioni",
            " tasto E (e) : (Ega lines) mostra la relazione in formato 25 o 43 linee (Ega)",
            "",
            " premi un tasto per ritornare alla relazione",
        });
        dialog_.machine().wait_key();
    }

    void print_page() {
        Machine& machine = dialog_.machine();
        const CommonState& state = dialog_.state();
        const Range lines = style_.printed_lines(page_);
        // The printed lines can reach beyond the window; they are then read apart, leaving window_
        // as it is for the page in view.
        const ReportWindow printed = window_.holds(lines) ? window_ : read(lines);
        handle_printer_error(dialog_, [&] {
            Report paper = Report::on_printer(machine, state);
            paper.line("file : " + report_.path() + "  stampa dalla linea n." +
                       free_form(lines.first) + " :");
            paper.line();
            for (const int number : lines) {
                // As read, without shown_line, so codes hidden on the screen stay in the text.
                paper.line(printed.line(number));
            }
            send_page_end(machine, state);
            if (style_.sets_printer_up_after_page()) {
                send_set_up_sequence(machine, state);
            }
        });
    }

    Dialog& dialog_;
    Screen& screen_;
    const ReportFile& report_;
    const ViewerStyle& style_;
    ViewerOffers offers_;
    ReportPage page_;
    ReportWindow window_;
    bool tall_ = false;
    std::string notice_;  // in place of the hints, once
};

}  // namespace

void page_report(Dialog& dialog, const ReportFile& report, const ViewerStyle& style,
                 bool page_print) {
    // From a shell, the user may have deleted a report since it was measured.
    if (dialog.machine().files.exists(report.path())) {
        Pager(dialog, report, style, page_print).run();
    } else {
        show_missing_file_notice(dialog);
    }
    dialog.set_text_screen();
}

}  // namespace tirn
