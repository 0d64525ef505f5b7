#pragma once

#include "shared/chain/program.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// Asks for the first and the last job to be run.
void ask_series(Dialog& dialog, ChainState& state);

/// Asks what is to be done with the jobs `current_job` to `last_job`, and names who does it.
Program launch_run(Dialog& dialog, ChainState& state);

}  // namespace tirn
