/*
 * Gives the pager the texts and limits for a frame or building report: how many lines are kept in
 * memory, how far the page moves sideways, and which lines are printed around the page in view.
 * FrameViewerStyle holds no state and works from the report, page or line passed in. view_report
 * asks the printer once, before paging starts, whether S may print.
 */
#include "shared/manager/report_viewer.hpp"

#include <algorithm>

#include "shared/manager/report_pager.hpp"

namespace tirn {

namespace {

// 750 × 76 is 57,000 characters and 450 × 125 is 56,250, so the wide window takes about the same
// room with fewer lines.
constexpr WindowSize narrow_window{750, 76};
constexpr WindowSize wide_window{450, 125};

/// Control codes that change the printer's type.
constexpr Range type_codes{14, 20};

class FrameViewerStyle final : public ViewerStyle {
public:
    WindowSize window_size(const ReportFile& report) const override {
        // A longest line of 76 still takes the narrow window, 77 the wide one.
        return report.longest_line > narrow_window.line_length ? wide_window : narrow_window;
    }

    int scroll_width(const ReportFile& report) const override { return report.longest_line; }

    void show_loading(Dialog& dialog, const ReportFile& report) const override {
        dialog.show_wait_box("LETTURA RELAZIONE IN CORSO", "FILE : " + report.path());
    }

    bool colours_tall_heading() const override { return true; }

    std::string hints(const ReportFile& report, ViewerOffers offers) const override {
        return std::string(offers.tall_form ? "H=Help E=EgaLines " : "H=Help ") +
               (offers.page_print ? "S=Stampa " : "") + report.name;
    }

    std::string position(const ReportPage& page) const override {
        const std::string place = "R" + std::to_string(page.top) + " C" +
                                  std::to_string(page.left) + (page.hides_left() ? " ◄" : "") +
                                  (page.hides_right() ? " ►" : "");
        // Tested first, so a report that fits on one page shows the start text, not the end text.
        if (page.is_first()) {
            return place + " ↓ Pag↓ Esc=Fine Inizio File";
        }
        return place + (page.is_last() ? " ↑ Pag↑ Esc=Fine Fine File" : " ↑ ↓ Pag↑↓ Esc=Fine");
    }

    std::string shown_line(const std::string& line) const override {
        // front() needs a non-empty line; the window pads each to 76 or 125 characters. Text after
        // the form feed on that line is not shown.
        if (line.front() == '\f') {
            return ". . . . . . . . . . . . . . . SALTO  PAGINA . . . . . . . . . . . . . . . .";
        }
        auto shown = line;
        std::erase_if(shown, [](char code) { return type_codes.contains(code); });
        return shown;
    }

    void print_moving_help(Dialog& dialog) const override {
        dialog.lines({
            " tasto     ↓ freccia giu': visualizza la  riga   successiva (se attivo)",
            " tasto Pag ↓     Pag giu': visualizza la pagina  successiva",
            " tasto     ↑ freccia  su : visualizza la  riga   precedente (se attivo)",
            " tasto Pag ↑     Pag  su : visualizza la pagina  precedente",
            " tasto     ◄ freccia sin : visualizza la colonna precedente (se attivo)",
            " tasto     ► freccia des : visualizza la colonna successiva (se attivo)",
        });
    }

    std::string_view printing_help() const override {
        return " tasto S (s) : (Stampa)    stampa la pagina visualizzata";
    }

    Key print_key() const override { return 'S'; }

    /// Fifty lines, from nine above the page where the report has them.
    Range printed_lines(const ReportPage& page) const override {
        // From top 100 this gives 91 to 140. Near the end the start moves back instead: with 1000
        // lines and top 978, 951 to 1000. A report of 30 lines gives 1 to 30.
        const int last = std::min(std::max(page.top - 9, 1) + 49, page.line_count);
        return {std::max(last - 49, 1), last};
    }

    bool sets_printer_up_after_page() const override { return true; }
};

}  // namespace

void view_report(Dialog& dialog, const ManagerPrinter& printer, const ReportFile& report) {
    page_report(dialog, report, FrameViewerStyle(), printer.prints_pages());
}

}  // namespace tirn
