#pragma once

#include "frame/model/frame_model.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/chain/program.hpp"

// The programs of the bracing package. Each reads the building from its file, named by `job_name`;
// the frame model only passes through on its way back to the frame package.

namespace tirn::bracing {

/// The main menu: choice, input, correction and deletion of a building.
Program rix_auto(Machine& machine, ChainState& state, FrameModel& frame);
/// Mass lists, mass centres and seismic floor forces.
Program rix_pesi(Machine& machine, ChainState& state, FrameModel& frame);
/// Checks and draws the frames of the building, before its distribution.
Program rix_draw(Machine& machine, ChainState& state, FrameModel& frame);
/// Distributes the horizontal forces among the bracing elements.
Program rix_ripa(Machine& machine, ChainState& state, FrameModel& frame);
/// Assembles the column forces of all frames.
Program rix_asse(Machine& machine, ChainState& state, FrameModel& frame);
/// Column sections, column design and foundation loads.
Program rix_pila(Machine& machine, ChainState& state, FrameModel& frame);
/// Shows and prints the reports and drawings of a building.
Program rix_rel(Machine& machine, ChainState& state, FrameModel& frame);

}  // namespace tirn::bracing
