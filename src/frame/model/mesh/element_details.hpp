#pragma once

#include "frame/model/dialogs/element_prompts.hpp"
#include "frame/model/mesh/mesh.hpp"
#include "shared/dialog/dialog.hpp"

// What a grid cannot say about a frame.

namespace tirn {

ElementConstants ask_member_constants(Dialog& dialog);

/// Asks each member for the code, profile, end offsets and subgrades that it still lacks.
void complete_member_details(Dialog& dialog, Frame& frame, bool uses_tangential_subgrade);

void ask_mesh_panels(Dialog& dialog, Mesh& mesh);
void ask_floor_masters(Dialog& dialog, Frame& frame);

}  // namespace tirn
