#pragma once

#include "platform/machine.hpp"
#include "shared/chain_state.hpp"
#include "shared/report.hpp"

namespace tirn {

enum class ElapsedTime { stated, omitted };

/// Ends and closes the report of a run: a file with the date, the time and the seconds since
/// `run_start_time`, the printer with a page end.
void write_completion_stamp(Machine& machine, const CommonState& state, Report& report,
                            ElapsedTime elapsed = ElapsedTime::stated);

}  // namespace tirn
