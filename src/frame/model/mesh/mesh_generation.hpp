#pragma once

#include <vector>

#include "frame/model/frame.hpp"
#include "frame/model/mesh/mesh_grid.hpp"

// Generating along the alignments of a grid. The frame holds only what has been made so far.

namespace tirn {

/// So many items along one alignment, from one of its crossings on.
struct GridCommand {
    Sweep sweep = Sweep::vertical;
    int alignment = 0;
    int first = 0;
    int count = 0;
};

/// What one command, with all its alignments, has made.
struct Generated {
    int nodes = 0;
    int members = 0;
    std::vector<int> restrained_nodes{};

    void add(const Generated& more);
};

/// The nodes that lie, within a millimetre, at the command's first crossing and at all that follow.
std::vector<int> nodes_along(const Frame& frame, const MeshGrid& grid, GridCommand command);

/// A node at each crossing, even where there is one already. The crossings must all exist.
Generated generate_nodes_along(Frame& frame, const MeshGrid& grid, GridCommand command);

/// These two pass over the crossings that have no node, and so may make fewer items than asked.
Generated generate_restraints_along(Frame& frame, const MeshGrid& grid, GridCommand command,
                                    RestraintCode restraint);
Generated generate_members_along(Frame& frame, const MeshGrid& grid, GridCommand command,
                                 Member pattern);

/// Takes back the latest command. The nodes that it restrained are left free.
void undo_last_command(Frame& frame, const Generated& generated);

}  // namespace tirn
