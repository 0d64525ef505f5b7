/*
 * Sets how a beam report looks and answers to keys in the shared pager, and prints the whole
 * report file. The pager is handed a style object that supplies the texts, the key meanings and
 * the lines to print. The state's prints_reports setting is passed along with it.
 */
#include "beam/manager/beam_report_viewer.hpp"

#include <algorithm>

#include "beam/wait_message.hpp"
#include "shared/manager/report_pager.hpp"
#include "shared/print/printing.hpp"

namespace tirn::beam {

namespace {

class BeamViewerStyle final : public ViewerStyle {
public:
    WindowSize window_size(const ReportFile&) const override { return {750, 75}; }
    int scroll_width(const ReportFile&) const override { return 0; }

    Key meaning_of(Key pressed) const override {
        switch (pressed) {
            case key::shift_f4: return key::home;
            case key::shift_f2: return key::end;
            default: return pressed;
        }
    }

    void show_loading(Dialog& dialog, const ReportFile&) const override {
        show_beam_wait_message(dialog, 27, "LETTURA RELAZIONE IN CORSO");
    }

    bool colours_tall_heading() const override { return false; }

    std::string hints(const ReportFile& report, ViewerOffers offers) const override {
        // Cuts the name at the first dot, so `ABC.REL` shows as `ABC`; a name without a dot stays
        // whole, since find then gives npos.
        const std::string job_name = report.name.substr(0, report.name.find('.'));
        return std::string(offers.tall_form ? "H=Help E=Ega Lines " : "H=Help ") +
               (offers.page_print ? "P=stampa " : "") + job_name;
    }

    std::string position(const ReportPage& page) const override {
        // The last page is tested first, so a page that is both first and last shows the
        // end-of-file text.
        if (page.is_last()) {
            return "↑ Pag↑ Esc=Fine =====Fine File=====";
        }
        if (page.is_first()) {
            return "  1  ↓ Pag↓ Esc=Fine =====Inizio File=====";
        }
        return number_text(page.top) + "  ↑ Pag↑ ↓ Pag↓ Esc=Fine";
    }

    void print_moving_help(Dialog& dialog) const override {
        dialog.lines({
            " tasto     ↓ freccia giu': visualizza la  riga  successiva (se attivo)",
            " tasto Pag ↓     Pag giu': visualizza la pagina successiva",
            " tasto     ↑ freccia  su : visualizza la  riga  precedente (se attivo)",
            " tasto Pag ↑     Pag  su : visualizza la pagina precedente",
        });
    }

    std::string_view printing_help() const override {
        return " tasto P (p) : (Print)     stampa la pagina visualizzata";
    }

    Key print_key() const override { return 'P'; }

    Range printed_lines(const ReportPage& page) const override {
        // Takes 10 lines before the top of the page and 50 after it, held inside the report: top
        // 200 of 500 lines gives 190 to 250, top 1 gives 1 to 51.
        return {std::max(page.top - 10, 1), std::min(page.top + 50, page.line_count)};
    }

    bool sets_printer_up_after_page() const override { return false; }
};

}  // namespace

void view_beam_report(Dialog& dialog, const ReportFile& report) {
    page_report(dialog, report, BeamViewerStyle(), dialog.state().prints_reports());
}

void print_report_file(Dialog& dialog, const ReportFile& report) {
    handle_printer_error(dialog, [&] {
        show_beam_wait_message(dialog, 27, "STAMPA RELAZIONE IN CORSO");
        print_file(dialog.machine(), dialog.state(), report.path());
        // The page end follows only if print_file returns; if it throws, this is skipped.
        send_page_end(dialog.machine(), dialog.state());
    });
}

}  // namespace tirn::beam
