#pragma once

#include "frame/model/frame_model.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/program.hpp"

namespace tirn {

/// The hub of the frame package: input, correction, section library, and the launch of a run.
Program tirnauto(Machine& machine, ChainState& state, FrameModel& frame);

/// Copying, listing and transforming jobs; the design defaults and print options.
Program tirnutil(Machine& machine, ChainState& state, FrameModel& frame);

/// Generates a frame from a grid of alignments.
Program tirnmesh(Machine& machine, ChainState& state, FrameModel& frame);

}  // namespace tirn
