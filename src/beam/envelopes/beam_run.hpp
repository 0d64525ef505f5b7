#pragma once

#include "beam/model/beam_model.hpp"
#include "beam/model/design_defaults.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::beam {

enum class RunOutcome {
    job_ended,        // done, or given up with a message
    goes_on_in_rada,  // the strip design or a diagram is still to come
    stopped,          // the user wants to change some data
};

RunMode ask_run_mode(Dialog& dialog);

/// Reports the beam in hand and, unless the run is only a print, computes its envelopes.
RunOutcome run_job(Machine& machine, BeamChainState& state, BeamModel& model,
                   const BeamDesignDefaults& defaults);

}  // namespace tirn::beam
