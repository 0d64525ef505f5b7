#pragma once

#include <string>
#include <string_view>

#include "frame/run/error_log.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

/// A line of a message. A number in it is followed by a blank in a report, but not in the log.
struct ErrorLine {
    ErrorLine(const char* text) : printed(text), logged(text) {}
    ErrorLine(const std::string& text) : printed(text), logged(text) {}
    ErrorLine(const std::string& before, int number, const std::string& after = "");

    std::string printed;
    std::string logged;
};

/// The errors in the data of one job. Each is printed in its report, beeped, logged and counted.
class InputErrors {
public:
    InputErrors(Machine& machine, ChainState& state, TextOutput& report)
        : machine_(machine), report_(report), log_(machine, state) {}

    void add(const ErrorLine& message, const ErrorLine& detail = "");
    /// The same for data that can be solved but are hardly what was meant: the job goes on.
    void warn(const ErrorLine& message, const ErrorLine& detail = "");
    void print_error_summary();

    int count() const { return log_.errors(); }
    bool any() const { return count() > 0; }

private:
    /// Prints a message, and its detail if it has one, in the report, and beeps.
    void show(const ErrorLine& message, const ErrorLine& detail);

    Machine& machine_;
    TextOutput& report_;
    ErrorLog log_;
};

}  // namespace tirn
