/*
 * Sorts errors into faults of data and the rest, and announces an interrupted calculation by
 * sound, report and error log.
 */
#include "frame/run/interruption.hpp"

#include "frame/run/error_log.hpp"

namespace tirn {

bool is_fault_of_data(const Error& error) {
    // Error numbers outside this list make run_job_step rethrow, so adding one here lets the
    // series continue past it.
    return error.is(ErrorNumber::overflow) || error.is(ErrorNumber::file_not_found) ||
           error.is(ErrorNumber::short_file) || error.is(ErrorNumber::damaged_file);
}

void report_interruption(Machine& machine, ChainState& state, TextOutput& report,
                         const Error& error) {
    constexpr std::string_view message = "ATTENZIONE : elaborazione interrotta !!!";
    machine.beep();
    report.lines({"", message, error.what()});
    ErrorLog(machine, state).append_error_log(message, error.what());
}

}  // namespace tirn
