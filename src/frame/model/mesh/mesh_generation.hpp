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

/// A node given a restraint, and the restraint that it had before.
struct Restraining {
    int node = 0;
    RestraintCode earlier{};

    friend bool operator==(Restraining, Restraining) = default;
};

/// What one command, with all its alignments, has made.
struct Generated {
    int nodes = 0;
    int members = 0;
    std::vector<Restraining> restrained_nodes{};  // in the order in which they were given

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

/// Gives a node a restraint, and says what it had.
Restraining restrain(Frame& frame, int node, RestraintCode restraint);

/// Takes back the latest command. The nodes that it restrained get back their earlier restraints.
void undo_last_command(Frame& frame, const Generated& generated);

}  // namespace tirn
