/*
 * Sends each message to the report, with a beep, and then to the log, using the form of the line
 * kept for each. Errors and warnings look the same in the report and part only at the log, which
 * also supplies the count.
 */
#include "frame/run/data/input_errors.hpp"

namespace tirn {

ErrorLine::ErrorLine(const std::string& before, int number, const std::string& after)
    : printed(before + free_form(number) + after), logged(before + number_text(number) + after) {}

void InputErrors::add(const ErrorLine& message, const ErrorLine& detail) {
    show(message, detail);
    log_.append_error_log(message.logged, detail.logged);
}

void InputErrors::warn(const ErrorLine& message, const ErrorLine& detail) {
    show(message, detail);
    log_.append_warning(message.logged, detail.logged);
}

void InputErrors::show(const ErrorLine& message, const ErrorLine& detail) {
    report_.line(message.printed);
    if (!detail.printed.empty()) {
        report_.line(detail.printed);
    }
    machine_.beep();
}

// Bypasses show, so it does not beep, and takes the count as it stands when called.
void InputErrors::print_error_summary() {
    const ErrorLine summary("ATTENZIONE : rivedere i dati ! ci sono n.", count(),
                            " ERRORI !!!!!!!");
    report_.line(summary.printed);
    log_.append_summary(summary.logged);
}

}  // namespace tirn
