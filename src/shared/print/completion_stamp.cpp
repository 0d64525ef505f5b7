/*
 * Ends a report according to where it goes, then closes it.
 */
#include "shared/print/completion_stamp.hpp"

#include "shared/print/printing.hpp"

namespace tirn {

void write_completion_stamp(Machine& machine, const CommonState& state, Report& report,
                            ElapsedTime elapsed) {
    if (report.is_printer()) {
        // A printer report sends each write at once, so its text is already ahead of this page
        // end.
        send_page_end(machine, state);
    } else {
        // Read once, so that date, time and elapsed seconds agree.
        const Moment now = machine.clock.now();
        report.line();
        report.line(std::string(completion_stamp_opening) + now.date_text() + " alle ore " +
                    now.time_text());
        if (elapsed == ElapsedTime::stated) {
            report.line("tempo di elaborazione : " +
                        free_form(now.seconds_since(state.run_start_time)) + " [sec]");
        }
    }
    report.close();
}

}  // namespace tirn
