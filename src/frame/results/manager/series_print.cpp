/*
 * Prints reports and pictures for a range of jobs in one go. print_series asks for the range, lets
 * the user set what to print, then selects and scans one job after another and hands it to
 * print_job. The manager holds one job at a time, so the job in hand is displaced during the
 * series and selected again at the end.
 */
#include "frame/results/manager/menus.hpp"
#include "frame/results/manager/picture_views.hpp"

namespace tirn {

namespace {

struct Toggle {
    bool SeriesToggles::*on;
    std::string_view label;
};

/// By their digits.
constexpr NumberedArray<Toggle, 5> toggle_page{{{
    {&SeriesToggles::data, "stampa file di dati   . . . . . . . . . . . . . opz.1 "},
    {&SeriesToggles::calculation, "stampa file di calcolo  . . . . . . . . . . . . opz.2 "},
    {&SeriesToggles::deformability, "stampa file di analisi di deformabilità . . . . opz.3 "},
    {&SeriesToggles::frame_pictures, "stampa diagrammi generali . . . . . . . . . . . opz.4 "},
    {&SeriesToggles::beam_line_pictures, "stampa diagrammi singole aste . . . . . . . . . opz.5 "},
}}};

/// Until 0, or any key that is no digit.
void edit_toggles(Dialog& dialog, SeriesToggles& toggles) {
    while (true) {
        dialog.clear();
        dialog.lines({"", "tipo di stampa (se disponibili i singoli files) :", ""});
        for (const Toggle& toggle : toggle_page) {
            dialog.print(toggle.label);
            dialog.line(toggles.*toggle.on ? "attivata" : "disattivata");
        }
        dialog.lines({"", "inizio fase di stampa . . . . . . . . . . . . . opz.0 "});

        const Key pressed = dialog.machine().wait_key();
        if (!is_one_of(pressed, "123456789")) {
            return;
        }
        // Digits without an entry, 6 to 9, change nothing and the page is just drawn again; 3
        // flips the deformability analysis.
        if (const int digit = static_cast<int>(pressed - '0'); toggle_page.has(digit)) {
            bool& on = toggles.*toggle_page[digit].on;
            on = !on;
        }
    }
}

void print_job(FrameManager& manager) {
    const SeriesToggles& toggles = manager.series_toggles;
    // Activates the printer just before a report is printed, so a missing or unwanted one does not
    // touch it.
    const auto print_report = [&](bool wanted, const std::optional<ReportFile>& report) {
        if (wanted && report) {
            manager.printer.activate_unless_active();
            manager.printer.print_report(*report);
        }
    };
    print_report(toggles.data, manager.reports.data);
    print_report(toggles.deformability, manager.reports.deformability);
    print_report(toggles.calculation, manager.reports.calculation);
    if (toggles.frame_pictures && manager.pictures.has_frame_pictures()) {
        manager.printer.activate_unless_active();
        // The same view as on the menu, here called inside the printer's series. Its result is not
        // used, so the beam lines follow in any case.
        show_frame_pictures(manager);
    }
    if (toggles.beam_line_pictures && manager.pictures.beam_line_kinds() > 0) {
        manager.printer.activate_unless_active();
        show_beam_line_pictures(manager);
    }
}

}  // namespace

void print_series(FrameManager& manager) {
    const std::optional<Range> jobs = ask_series_range(manager.dialog);
    if (!jobs) {
        return;
    }
    // The toggles are kept in the manager, so the next series starts from the choices made here.
    edit_toggles(manager.dialog, manager.series_toggles);

    const int job_in_hand = manager.state.current_job;
    manager.printer.run_series([&] {
        for (const int job : *jobs) {
            // A job that cannot be selected is skipped. The scan must come before print_job, which
            // works on the manager's reports and pictures.
            if (manager.select_job(job)) {
                manager.scan_job_files();
                print_job(manager);
            }
        }
    });
    manager.state.last_job = job_in_hand;
    manager.select_job(job_in_hand);
    // Without this scan the menus would go on showing the files last scanned in the series.
    manager.scan_job_files();
}

}  // namespace tirn
