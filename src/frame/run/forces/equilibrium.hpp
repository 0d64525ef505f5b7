#pragma once

#include <vector>

#include "frame/model/frame_model.hpp"
#include "frame/run/forces/element_forces.hpp"

// What the elements ask of each node, less the loads on it, is a reaction where the node is held
// and must be nothing where it is free.

namespace tirn {

enum class NodeDirection { rotation, y, x };

/// A free direction of a node that is out of balance.
struct Imbalance {
    int node = 0;
    NodeDirection direction = NodeDirection::x;
    int condition = 0;  // base load condition
};

struct Reaction {
    int node = 0;
    NodeDirection direction = NodeDirection::x;
    Numbered<double> rows;  // kg or kgm, by combination row
};

struct NodeEquilibrium {
    std::vector<Imbalance> imbalances;
    std::vector<Reaction> reactions;  // node by node: x, y, rotation
};

/// Nodes that are tied together balance in x as one, at their master.
NodeEquilibrium check_equilibrium(const FrameModel& frame, const GlobalEndForces& elements);

}  // namespace tirn
