/*
 * Sends reports and pictures to the printer for a report manager. Two flags steer it:
 * printer_active_, set once the rules' routine has returned, and series_mode_, set while a series
 * runs; either can let a picture print that the routing would keep off paper. Each job is handed
 * whole to handle_printer_error, so a new attempt begins again at its first line.
 */
#include "shared/manager/manager_printer.hpp"

#include "shared/manager/manager_menu.hpp"
#include "shared/print/report.hpp"

namespace tirn {

void ManagerPrinter::activate() {
    rules_.activate(dialog_);
    printer_active_ = true;
}

void ManagerPrinter::activate_if_routed() {
    if (dialog_.state().uses_printer()) {
        activate();
    }
}

void ManagerPrinter::activate_unless_active() {
    if (!printer_active_) {
        activate();
    }
}

void ManagerPrinter::run_series(const std::function<void()>& series) {
    series_mode_ = true;
    series();
    series_mode_ = false;
}

bool ManagerPrinter::prints_pages() const {
    return dialog_.state().prints_reports() || overrides_routing();
}

void ManagerPrinter::print_report(const ReportFile& report) {
    Machine& machine = dialog_.machine();
    const CommonState& state = dialog_.state();
    if (!machine.files.exists(report.path())) {  // deleted from a shell since it was measured
        show_missing_file_notice(dialog_);
        return;
    }
    handle_printer_error(dialog_, [&] {
        dialog_.show_wait_box("STAMPA RELAZIONE " + report.name + " IN CORSO");
        Report::on_printer(machine, state).lines({"file reference : " + report.name, ""});
        print_file(machine, state, report.path());
        send_page_end(machine, state);
        send_set_up_sequence(machine, state);
    });
}

void ManagerPrinter::print_viewed_picture() {
    Machine& machine = dialog_.machine();
    const CommonState& state = dialog_.state();
    // The wait comes before the test, so a picture that will not be printed still stays in view
    // for it.
    machine.wait_seconds(state.printer_delay);
    if (state.prints_pictures() || series_mode_ || overrides_routing()) {
        // Left empty when the view named no paper.
        std::optional<PaperSize> drawn_for;
        if (viewed_paper_) {
            drawn_for = viewed_paper_->size();
        }
        handle_printer_error(dialog_, [&] { print_picture(machine, state, drawn_for); });
    }
}

}  // namespace tirn
