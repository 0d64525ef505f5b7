#pragma once

#include "frame/model/frame_model.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/program.hpp"

namespace tirn {

/// Designs the beams of the job being run.
Program tirntrav(Machine& machine, ChainState& state, FrameModel& frame);
/// Designs its columns and panels.
Program tirnpila(Machine& machine, ChainState& state, FrameModel& frame);
/// Draws its diagrams and deformed shapes.
Program tirndraw(Machine& machine, ChainState& state, FrameModel& frame);
/// The report and graphics manager.
Program tirn_rel(Machine& machine, ChainState& state, FrameModel& frame);

}  // namespace tirn
