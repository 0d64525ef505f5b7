#pragma once

#include "beam/model/beam_model.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/program.hpp"

namespace tirn::beam {

/// The hub of the package: input, correction, and the envelopes of a job or a series.
Program vex_auto(Machine& machine, BeamChainState& state, BeamModel& model);

/// The strip design and the envelope diagrams of the beam just computed.
Program vex_rada(Machine& machine, BeamChainState& state, BeamModel& model);

/// The file utilities and the manager of reports and pictures.
Program vex_util(Machine& machine, BeamChainState& state, BeamModel& model);

}  // namespace tirn::beam
