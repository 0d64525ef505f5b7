#pragma once

#include "frame/model/frame.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

void input_nodal_loads(Dialog& dialog, Frame& frame);
/// Starts from none: the loads of the elements that are not visited are lost.
void input_distributed_loads(Dialog& dialog, Frame& frame);

/// The number of base load conditions, and the force of each on every connected floor.
void input_floor_forces(Dialog& dialog, Frame& frame);
/// One force, asked after `lead`.
void input_floor_force(Dialog& dialog, Frame& frame, int floor, int condition,
                       const std::string& lead = "");

}  // namespace tirn
