#pragma once

#include "frame/model/mesh/mesh.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// What has been made so far, in a window that holds the grid, until a key is pressed. Esc turns
/// the node numbers off and on.
void show_mesh(Dialog& dialog, Mesh& mesh);

/// The finished frame of the job in hand, until a key is pressed. Leaves its window in the state.
void draw_final_mesh_scheme(Dialog& dialog, ChainState& state, const Frame& frame);

}  // namespace tirn
