/*
 * Prints the reports, the diagrams or both for a range of jobs, by making each job current in turn
 * and loading its files into the manager.
 */
#include "beam/manager/beam_report_viewer.hpp"
#include "beam/manager/diagram_views.hpp"
#include "beam/manager/manager_menus.hpp"

namespace tirn::beam {

namespace {

enum class SeriesContent { reports = 1, diagrams = 2, both = 3 };

SeriesContent ask_series_content(Dialog& dialog) {
    while (true) {
        dialog.lines({
            "",
            "tipo di stampa :",
            "stampa solo relazioni . . . . . . . . . . . . . opz.1",
            "stampa solo diagrammi . . . . . . . . . . . . . opz.2",
        });
        const int answer =
            dialog.ask_integer("stampa relazioni e diagrammi  . . . . . . . . . opz.3 ");
        if (Range{1, 3}.contains(answer)) {
            return static_cast<SeriesContent>(answer);
        }
        dialog.beep();
    }
}

void print_job(BeamManager& manager, SeriesContent content) {
    // An absent report or an empty set of pictures is skipped without a message, so a job may
    // print less than was asked.
    if (content != SeriesContent::diagrams && manager.report) {
        manager.printer.activate_unless_active();
        print_report_file(manager.dialog, *manager.report);
    }
    if (content != SeriesContent::reports && !manager.pictures.empty()) {
        manager.printer.activate_unless_active();
        show_diagrams(manager);
    }
}

}  // namespace

void serial_print(BeamManager& manager) {
    UtilitySession& session = manager.session;
    const int saved_job = session.state.current_job;
    if (const std::optional<Range> jobs = ask_series_range(manager.dialog)) {
        const SeriesContent content = ask_series_content(manager.dialog);
        manager.printer.run_series([&] {
            for (const int job : *jobs) {
                // Numbers in the range that cannot be selected are passed over.
                if (session.select_job(job)) {
                    manager.scan_job_files();
                    print_job(manager, content);
                }
            }
        });
    }
    // Runs even when no range was given. The job must be selected before the scan, which builds
    // its paths from the session's state; without both, the manager would keep the files of the
    // last job printed.
    session.select_job(saved_job);
    manager.scan_job_files();
}

}  // namespace tirn::beam
