#pragma once

#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/mesh/mesh.hpp"
#include "shared/dialog.hpp"

// What a grid cannot say about a frame.

namespace tirn {

/// What was said once for all the members; a 0 was not.
struct MemberConstants {
    int profile = 0;
    ElementCode code{};
    CommonSubgrades subgrades{};
};

MemberConstants ask_member_constants(Dialog& dialog);

/// Asks each member for the code, profile, end offsets and subgrades that it still lacks.
void complete_member_details(Dialog& dialog, Frame& frame, bool uses_tangential_subgrade);

void ask_mesh_panels(Dialog& dialog, Mesh& mesh);
void ask_mesh_floor_masters(Dialog& dialog, Frame& frame);

}  // namespace tirn
