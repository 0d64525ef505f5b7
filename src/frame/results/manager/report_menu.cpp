/*
 * Lets the user view or print the reports of the job, driven by one table. The key is the index
 * into items, and the same entries serve for building the page and for carrying out the choice.
 * The page is built anew after each action, until the exit key ends the loop.
 */
#include "frame/results/manager/menus.hpp"
#include "shared/manager/report_viewer.hpp"

namespace tirn {

namespace {

enum class Action { view, print };

struct Item {
    // A pointer to member, applied to whichever JobReports is in hand: reports.*items[4].report is
    // reports.calculation.
    std::optional<ReportFile> JobReports::*report;
    Action action;
    int label_column;
    std::string_view label;
    std::string_view text;  // one that ends in a colon goes on with the report's length
};

/// By their keys.
constexpr NumberedArray<Item, 9> items{{{
    {&JobReports::data, Action::view, 1, "1viewDAT",
     "  K1  - Consultazione su video del file dei dati"},
    {&JobReports::data, Action::print, 10, "2stDAT",
     "  K2  - Stampa del file di dati (lunghezza :"},
    {&JobReports::calculation, Action::view, 19, "3viewCAL",
     "  K3  - Consultazione su video del file di calcolo"},
    {&JobReports::calculation, Action::print, 28, "4stCAL",
     "  K4  - Stampa del file di calcolo (lunghezza :"},
    {&JobReports::deformability, Action::view, 35, "5viewDEF",
     "  K5  - Consultazione su video del file di analisi della deformabilità"},
    {&JobReports::deformability, Action::print, 44, "6stDEF",
     "  K6  - Stampa del file di analisi della deformabilità (lunghezza :"},
    {&JobReports::section_library, Action::view, 51, "7viewPROF",
     "  K7  - Consultazione su video del sagomario (TIRN-PRO.REL)"},
    {&JobReports::section_library, Action::print, 61, "8stPROF",
     "  K8  - Stampa del sagomario (lunghezza :"},
    {&JobReports::error_log, Action::view, 67, "9Error",
     "  K9  - Consultazione dei messaggi di errore rilevati (testo :"},
}}};

int read_report_menu(Dialog& dialog, const JobReports& reports) {
    OfferedKeys keys(
        "                                                                         10 exit",
        {exit_key});
    dialog.set_text_screen();
    dialog.lines({"", "   Modulo di gestione delle relazioni"});
    for (const int key : items.numbers()) {
        const Item& item = items[key];
        const std::optional<ReportFile>& report = reports.*item.report;
        const bool prints = item.action == Action::print;
        // An item needs a report with lines, and a print item also a state that allows printing.
        // Items left out do not renumber the rest: without K2, the next one is still K3.
        if (!report || report->line_count == 0 || (prints && !dialog.state().prints_reports())) {
            continue;
        }
        // A blank line before each view item sets the reports apart; the print item stays right
        // below.
        dialog.blank_lines(prints ? 0 : 1);
        dialog.print(item.text);
        // The text opens a parenthesis before its colon; the count and the closing one are added
        // here.
        dialog.line(item.text.ends_with(':') ? free_form(report->line_count) + " righe)" : "");
        const bool of_run =
            item.report == &JobReports::calculation || item.report == &JobReports::deformability;
        // Said once per report, under its view item.
        if (of_run && !prints && is_cut_short(report)) {
            dialog.line("        " + std::string(cut_short_note));
        }
        keys.offer(key, item.label_column, item.label);
    }
    dialog.lines({"", exit_item});
    return keys.read(dialog);
}

}  // namespace

void show_report_menu(FrameManager& manager) {
    for (int key; (key = read_report_menu(manager.dialog, manager.reports)) != exit_key;) {
        // Relies on the menu returning an offered key: such a key is offered only for a report
        // that is there.
        const ReportFile& report = *(manager.reports.*items[key].report);
        if (items[key].action == Action::view) {
            view_report(manager.dialog, manager.printer, report);
        } else {
            manager.printer.print_report(report);
        }
    }
}

}  // namespace tirn
