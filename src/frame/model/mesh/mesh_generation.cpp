/*
 * Turns a grid command into nodes, restraints or members of the frame, and takes them back.
 * Restraints and members both start from the nodes found by position along the alignment, so they
 * work on nodes however these were made. New items go to the end of their list and changed
 * restraints are recorded with their old value; undoing relies on both, and so must come before
 * anything else is added.
 */
#include "frame/model/mesh/mesh_generation.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace tirn {
namespace {

/// m. Just under a millimetre, so that a point typed exactly 1 mm away is always another point.
constexpr double coincidence = 0.001 - 1e-9;

/// The lowest-numbered node at the place, or 0.
int find_node_at(const Frame& frame, const Node& place) {
    for (const int number : frame.nodes.numbers()) {
        const Node& node = frame.nodes[number];
        // The two coordinates are compared separately, so the tolerance is a small square around
        // the place, not a circle.
        if (std::abs(node.x - place.x) < coincidence && std::abs(node.y - place.y) < coincidence) {
            return number;
        }
    }
    return 0;
}

}  // namespace

// The order of the restraints is kept, as the undo has to walk through them backwards.
void Generated::add(const Generated& more) {
    nodes += more.nodes;
    members += more.members;
    restrained_nodes.insert(restrained_nodes.end(), more.restrained_nodes.begin(),
                            more.restrained_nodes.end());
}

// Runs to the last crossing whatever the count of the command; the callers cut the list to what
// they need.
std::vector<int> nodes_along(const Frame& frame, const MeshGrid& grid, GridCommand command) {
    std::vector<int> nodes;
    for (const int crossing : Range{command.first, grid.crossings(command.sweep).last}) {
        const int node =
            find_node_at(frame, grid.node_at(command.sweep, command.alignment, crossing));
        // Crossings that are very close share a node, which no member may join to itself.
        if (node != 0 && (nodes.empty() || nodes.back() != node)) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

Generated generate_nodes_along(Frame& frame, const MeshGrid& grid, GridCommand command) {
    // The last crossing is included: a first of 2 and a count of 3 give crossings 2, 3 and 4.
    for (const int crossing : Range{command.first, command.first + command.count - 1}) {
        frame.nodes.push_back(grid.node_at(command.sweep, command.alignment, crossing));
    }
    return {.nodes = command.count};
}

Generated generate_restraints_along(Frame& frame, const MeshGrid& grid, GridCommand command,
                                    RestraintCode restraint) {
    std::vector<int> nodes = nodes_along(frame, grid, command);
    // The smaller of the two sizes is taken because resize would otherwise fill a short list up
    // with node 0.
    nodes.resize(std::min<std::size_t>(nodes.size(), command.count));
    Generated generated;
    for (const int node : nodes) {
        generated.restrained_nodes.push_back(restrain(frame, node, restraint));
    }
    return generated;
}

Generated generate_members_along(Frame& frame, const MeshGrid& grid, GridCommand command,
                                 Member pattern) {
    const std::vector<int> nodes = nodes_along(frame, grid, command);
    // The size becomes an int before 1 is taken off, so that an empty list gives -1, clamped to 0,
    // and not a huge unsigned number. With 4 nodes and a count of 5, 3 members are made. A
    // crossing without a node is bridged by the member between its neighbours.
    const int count = std::clamp(static_cast<int>(nodes.size()) - 1, 0, command.count);
    for (int k = 0; k < count; ++k) {
        pattern.node_i = nodes[k];
        pattern.node_j = nodes[k + 1];
        frame.members.push_back(pattern);
    }
    return {.members = count};
}

Restraining restrain(Frame& frame, int node, RestraintCode restraint) {
    // The old restraint has to be read before the next line overwrites it.
    const Restraining change{node, frame.nodes[node].restraint};
    frame.nodes[node].restraint = restraint;
    return change;
}

void undo_last_command(Frame& frame, const Generated& generated) {
    // Backwards, for a node that the command restrained twice.
    for (const auto& [node, earlier] : std::views::reverse(generated.restrained_nodes)) {
        frame.nodes[node].restraint = earlier;
    }
    // What the latest command made is at the end of the lists, so shortening them removes exactly
    // that.
    frame.members.resize(frame.member_count() - generated.members);
    frame.nodes.resize(frame.node_count() - generated.nodes);
}

}  // namespace tirn
