/*
 * Sends control strings, files and hard copies to the configured printer, and leads the user
 * through getting it ready. Control strings and lines go through short-lived printer reports,
 * files and screen copies straight to `machine.printer`, so the order of calls is the order on
 * paper. Errors are explained in `try_printing`, which `activate_printer` and
 * `handle_printer_error` repeat until it succeeds; the other functions let them pass to the
 * caller.
 */
#include "shared/print/printing.hpp"

#include <algorithm>
#include <cmath>

#include "shared/print/report.hpp"

namespace tirn {
namespace {

constexpr double recorded_picture_pause = 1;  // s
constexpr double printer_message_pause = 3;   // s

// The line end goes out through a second report, after the codes, which `send_printer_codes`
// leaves without one.
void send_line(Machine& machine, const Configuration& configuration,
               std::initializer_list<PrinterCode> codes) {
    send_printer_codes(machine, configuration, codes);
    Report::on_printer(machine, configuration).line();
}

void return_to_text(Machine& machine, const Configuration& configuration) {
    send_line(machine, configuration,
              {PrinterCode::pitch, PrinterCode::condensed_off, PrinterCode::line_spacing});
}

/// Runs `print`; after an error, tells the user what to do about it and gives false.
bool try_printing(Dialog& dialog, const std::function<void()>& print) {
    try {
        // Nothing is undone on an error: what was sent before it stays sent, and a retry starts
        // `print` from its beginning. Exceptions other than `Error` pass through.
        print();
        return true;
    } catch (const Error& error) {
        // This replaces whatever the screen showed, which is why `handle_printer_error` keeps a
        // copy.
        dialog.set_text_screen();
        if (error.is(ErrorNumber::out_of_paper)) {
            dialog.lines(
                {"", "           ATTENZIONE !! manca la carta : inseriscila e riprova !!!"});
        } else if (error.is(ErrorNumber::device_fault)) {
            dialog.line(
                "   ATTENZIONE !! difetto di periferica : accendi la stampante e riprova !!!");
        } else {
            dialog.line("                     ATTENZIONE !! condizione di errore stampante !!");
        }
        dialog.line(error.what());
        dialog.beep();
        // Leaves time to read the message before a retry clears the dialog.
        dialog.machine().wait_seconds(printer_message_pause);
        return false;
    }
}

}  // namespace

void send_printer_codes(Machine& machine, const Configuration& configuration,
                        std::initializer_list<PrinterCode> codes) {
    auto printer = Report::on_printer(machine, configuration);
    for (const PrinterCode code : codes) {
        printer.print(configuration.printer_code(code));
    }
}

void send_set_up_sequence(Machine& machine, const Configuration& configuration) {
    using enum PrinterCode;
    // The codes go out in this order, with the reset ahead of the settings that must outlast it.
    send_printer_codes(machine, configuration,
                       {reset, line_spacing, pitch, emphasis_off, character_set, condensed_off});
}

void send_page_end(Machine& machine, const Configuration& configuration) {
    send_line(machine, configuration, {PrinterCode::page_end});
}

void ask_for_printer(Dialog& dialog) {
    dialog.line();
    dialog.beep();
    dialog.line("     Predisponi la stampante");
    dialog.wait_any_key();
}

// A printer error here reaches the caller; `activate_printer` is the one that explains it and asks
// again.
void prepare_printer(Dialog& dialog) {
    dialog.clear();
    ask_for_printer(dialog);
    send_set_up_sequence(dialog.machine(), dialog.state());
}

void activate_printer(Dialog& dialog) {
    do {
        dialog.clear();
        dialog.line_at(10, 22, "     predisponi la stampante");
        dialog.line_at(12, 20, "premi un tasto quando vuoi proseguire");
        dialog.beep();
        // The key is awaited on each round, so a printer that keeps failing is tried again only
        // when the user says so.
        dialog.machine().wait_key();
    } while (
        !try_printing(dialog, [&] { send_set_up_sequence(dialog.machine(), dialog.state()); }));
    dialog.show_wait_box();
}

void handle_printer_error(Dialog& dialog, const std::function<void()>& print) {
    // Copied before the first attempt, because both the error message and `activate_printer` write
    // over the screen. `print` may run several times, so it must bear being repeated from the
    // start.
    const Screen before = dialog.screen();
    while (!try_printing(dialog, print)) {
        activate_printer(dialog);
        dialog.screen().restore(before);  // it may be the picture to print
    }
}

void print_file(Machine& machine, const Configuration& configuration, std::string_view path) {
    machine.printer.send(configuration.printer_device, machine.files.read(path));
}

PaperSize hard_copy_size(const Configuration& configuration, int screen_mode) {
    // A picture is drawn in the active mode, and may be replayed in the mode that it was drawn in.
    const GraphicsRow* row = &configuration.graphics();
    // The active row wins when its mode matches, even if an earlier row of the table has the same
    // mode. Otherwise the first match is taken, and with none the active row stays.
    if (row->screen_mode != screen_mode) {
        const auto& modes = configuration.video_table.modes;
        if (const auto found = std::ranges::find(modes, screen_mode, &GraphicsRow::screen_mode);
            found != modes.end()) {
            row = &*found;
        }
    }
    const double width = row->print_width_mm;
    // The calibration is x/y times 1000: a width of 240 mm at 1500 gives a height of 160 mm. It
    // must not be zero.
    return {width, width * 1000 / row->aspect_calibrated};
}

double hard_copy_reduction(PaperSize wanted) {
    // The tighter side decides, and 1.0 keeps a small copy from being enlarged. A copy twice too
    // wide and three times too high gets 1/3.
    return std::min(
        {1.0, largest_hard_copy.width / wanted.width, largest_hard_copy.height / wanted.height});
}

void hard_copy_screen(Machine& machine, const Configuration& configuration,
                      std::optional<PaperSize> drawn_for) {
    const PaperSize wanted =
        drawn_for.value_or(hard_copy_size(configuration, machine.screen.mode()));
    const double reduction = hard_copy_reduction(wanted);
    // Both sides take the same factor, so the proportion survives even when the scales do not.
    const PaperSize printed{reduction * wanted.width, reduction * wanted.height};
    machine.printer.hard_copy(configuration.printer_device, machine.screen, printed);
    // Sent after the copy, so the warning follows the picture. The printed width is rounded down:
    // 203.7 is reported as 203.
    if (reduction < 1) {
        Report::on_printer(machine, configuration)
            .line("ATTENZIONE : grafico ridotto da" + free_form(wanted.width) + "a" +
                  free_form(std::floor(printed.width)) +
                  "mm di larghezza : le scale indicate non valgono");
    }
}

void print_picture(Machine& machine, const Configuration& configuration,
                   std::optional<PaperSize> drawn_for) {
    // The control string must precede the copy it prepares for; the text settings come back after
    // the page end, ready for the next report.
    send_line(machine, configuration, {PrinterCode::before_hard_copy});
    hard_copy_screen(machine, configuration, drawn_for);
    send_page_end(machine, configuration);
    return_to_text(machine, configuration);
}

void end_graphics_page(Machine& machine, const Configuration& configuration) {
    // The wait comes whether or not anything is printed. When pictures are recorded it is a fixed
    // second in place of the configured delay.
    machine.wait_seconds(configuration.records_pictures() ? recorded_picture_pause
                                                          : configuration.printer_delay);
    if (configuration.prints_pictures()) {
        print_picture(machine, configuration);
    }
}

void end_scheme_page(Machine& machine, const Configuration& configuration,
                     const std::vector<std::string>& heading) {
    machine.wait_seconds(configuration.printer_delay);
    if (!configuration.prints_pictures()) {
        return;
    }
    // Sent before the heading, so the heading lines are printed under this control string too,
    // directly above the copy.
    send_line(machine, configuration, {PrinterCode::before_hard_copy});
    for (const auto& text : heading) {
        Report::on_printer(machine, configuration).line(text);
    }
    hard_copy_screen(machine, configuration);
    // Unlike in `print_picture`, the text settings return before the page end.
    return_to_text(machine, configuration);
    send_page_end(machine, configuration);
}

}  // namespace tirn
