#pragma once

#include "frame/results/diagrams/solved_member.hpp"
#include "frame/run/forces/node_displacements.hpp"

// Where the points of a frame go in one combination row, from where its nodes go in that row.
// `scale` is in m of drawing for each cm of displacement.

namespace tirn {

struct DeformedMember {
    Point node_i;  // the nodes differ from the ends of the axis only for eccentric ends
    Point node_j;
    Polyline axis;
};

/// The axis has a point at each end of `intervals` equal parts.
DeformedMember deformed_member(const FrameModel& frame, const Numbered<NodeDisplacement>& moved,
                               const Member& member, const SolvedMember& solved, int row,
                               double scale, int intervals);

/// Closed: is, js, jd, id, is.
Polyline deformed_panel(const FrameModel& frame, const Numbered<NodeDisplacement>& moved,
                        const Panel& panel, double scale);

}  // namespace tirn
