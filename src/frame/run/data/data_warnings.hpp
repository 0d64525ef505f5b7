#pragma once

#include "frame/model/frame.hpp"
#include "frame/run/data/input_errors.hpp"

// What a run can solve but the engineer can hardly have meant. Each is a warning: printed in the
// data report, logged, and the run goes on.

namespace tirn {

/// A panel whose typed width is not the distance of its corners, two members on the same two
/// nodes, two nodes on one point, a beam entered right to left with a normal load, and a node
/// tied to a floor that has no master node. Of a frame whose members all join two of its nodes.
void warn_of_doubtful_data(InputErrors& errors, const Frame& frame);

}  // namespace tirn
