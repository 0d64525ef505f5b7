#pragma once

#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/text/text_output.hpp"

// An unattended calculation gives up the job or building in hand for a fault of its data, and
// stops the suite only for a fault of the machine.

namespace tirn {

/// Whether it is a number that stopped being finite, or a file that is missing or damaged.
bool is_fault_of_data(const Error& error);

/// Beeps, says in the report and in the error log why the calculation ends here, and counts it.
void report_interruption(Machine& machine, ChainState& state, TextOutput& report,
                         const Error& error);

}  // namespace tirn
