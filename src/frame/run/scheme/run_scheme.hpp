#pragma once

#include "frame/model/frame.hpp"
#include "platform/machine.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/picture/drawing.hpp"

namespace tirn {

/// Shows the structural scheme of the job in hand, and prints or stores it as pictures are routed.
/// Leaves its window in the state for the diagrams, and the screen in its graphics mode.
void draw_run_scheme(Machine& machine, ChainState& state, const Frame& frame,
                     const DrawingColours& colours);

}  // namespace tirn
