#pragma once

#include <string_view>

#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

/// The entries of one program about the job or building in hand, in `ERROR.TXT` of the data
/// folder. The first one names the job; each is on disk as soon as it is made.
class ErrorLog {
public:
    ErrorLog(Machine& machine, ChainState& state) : machine_(machine), state_(state) {}

    /// Logs an error of one or two lines, and adds 1 to `error_count`.
    void append_error_log(std::string_view message, std::string_view detail = "");
    /// The same, and prints the lines on the report channel too.
    void report_error(TextOutput& report, std::string_view message, std::string_view detail = "");
    /// Logs a doubt about the data, which the notice of the main program counts, but which does not
    /// stop the job.
    void append_warning(std::string_view message, std::string_view detail = "") {
        write_entry(message, detail);
        ++state_.error_count;
    }
    /// Logs a line about the errors before it, which does not count as one more.
    void append_summary(std::string_view message) { write_entry(message, ""); }

    /// The errors logged through this object.
    int errors() const { return errors_; }

private:
    void write_entry(std::string_view message, std::string_view detail);

    Machine& machine_;
    ChainState& state_;
    int errors_ = 0;
    bool job_named_ = false;
};

}  // namespace tirn
