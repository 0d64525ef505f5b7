#pragma once

#include "frame/model/dialogs/frame_prompts.hpp"
#include "frame/model/frame.hpp"
#include "frame/model/mesh/mesh_grid.hpp"

namespace tirn {

/// A frame on its way from a grid to a job.
struct Mesh {
    Frame frame;  // with only the nodes and elements made so far
    MeshGrid grid;
    FrameSize target;
    bool column_numbering = false;  // whether nodes are given their column line
    bool show_node_numbers = true;
};

}  // namespace tirn
