#pragma once

#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/program.hpp"

namespace tirn::launcher {

/// Starts the frame and bracing packages.
Program tirngogo(Machine& machine, ChainState& state);

/// Starts the continuous-beam package.
Program vex_radu(Machine& machine, BeamChainState& state);

}  // namespace tirn::launcher
