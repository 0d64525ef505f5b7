#pragma once

#include "frame/model/frame_model.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/program.hpp"

// The steps of a run, in their order. Each takes the job in hand from the one before.

namespace tirn {

/// Prints and checks the data of the jobs of a series, up to the next one that can be solved;
/// numbers its equations and computes its element matrices.
Program tirnstam(Machine& machine, ChainState& state, FrameModel& frame);

/// Assembles and solves the stiffness system.
Program tirnsyst(Machine& machine, ChainState& state, FrameModel& frame);

/// The flexibility and stiffness of the floors, which end a deformability analysis.
Program tirnexpa(Machine& machine, ChainState& state, FrameModel& frame);

/// Element forces, equilibrium and reactions.
Program tirnstre(Machine& machine, ChainState& state, FrameModel& frame);

/// Archives the column forces for the bracing package.
Program tirnstrc(Machine& machine, ChainState& state, FrameModel& frame);

/// Closes the run of a job and moves on to the next.
Program tirnupda(Machine& machine, ChainState& state, FrameModel& frame);

}  // namespace tirn
