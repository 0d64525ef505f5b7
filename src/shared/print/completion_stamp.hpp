#pragma once

#include <string_view>

#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/print/report.hpp"

namespace tirn {

enum class ElapsedTime { stated, omitted };

/// How the stamp begins: a report file that lacks it was cut short.
inline constexpr std::string_view completion_stamp_opening = "elaborazione completata il giorno ";

/// Ends and closes the report of a run: a file with the date, the time and the seconds since
/// `run_start_time`, the printer with a page end.
void write_completion_stamp(Machine& machine, const CommonState& state, Report& report,
                            ElapsedTime elapsed = ElapsedTime::stated);

}  // namespace tirn
