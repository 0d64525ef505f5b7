/*
 * Works out where the axis of a member and the outline of a panel go when the nodes move, with
 * displacements in cm enlarged by a scale into m of drawing. MovedNode pairs a node with its
 * displacement and carries points rigidly joined to it. A member's curve is built on the straight
 * line between its two carried ends, to which the displacements inside the span are added; a panel
 * needs only its moved corners.
 */
#include "frame/results/diagrams/deformed_shape.hpp"

#include <cmath>

#include "frame/run/forces/node_displacements.hpp"
#include "shared/mechanics/units.hpp"

namespace tirn {
namespace {

/// A node, and what is rigidly joined to it.
struct MovedNode {
    Point position;
    NodeDisplacement displacement;

    MovedNode(const FrameModel& frame, const Numbered<NodeDisplacement>& displacements, int node)
        : position(position_of(frame.nodes[node])), displacement(displacements[node]) {}

    // The rotation is taken as small, so the arm from the node is turned linearly, without sine or
    // cosine. A rotation of 0.002 on an arm of 3 m along x adds 100 * 0.002 * 3 = 0.6 cm along y,
    // before scaling.
    Point carry(Point point, double scale) const {
        const double turn = cm_per_m * displacement.rotation;  // cm for each m of arm
        return {point.x + scale * (displacement.x - turn * (point.y - position.y)),
                point.y + scale * (displacement.y + turn * (point.x - position.x))};
    }
    Point moved(double scale) const { return carry(position, scale); }
};

}  // namespace

DeformedMember deformed_member(const FrameModel& frame, const Numbered<NodeDisplacement>& moved,
                               const Member& member, const SolvedMember& solved, int row,
                               double scale, int intervals) {
    const MovedNode i(frame, moved, member.node_i);
    const MovedNode j(frame, moved, member.node_j);

    MemberEndForces ends = solved.rows[row];
    if (member.has_end_zones()) {  // the chord already carries its own share of their rotation
        const double chord_rotation =
            (ends.transverse_disp_j - ends.transverse_disp_i) / (cm_per_m * solved.length);
        ends.rotation_i -= chord_rotation;
        ends.rotation_j -= chord_rotation;
    }
    const MemberSpan span(solved.properties, ends);

    const Point start = i.carry(solved.axis.end_i, scale);
    const Point end = j.carry(solved.axis.end_j, scale);
    const double direction = std::atan2(end.y - start.y, end.x - start.x);
    const Point along{std::cos(direction), std::sin(direction)};
    // The line from start to end already holds the whole stretch, so each station takes off its
    // linear share and keeps only the departure from it. Of a stretch of 0.4 cm, 0.2 comes off at
    // mid-length, and at the last station u is zero.
    const double stretch = span.fn_axial_displacement(solved.length);

    DeformedMember shape{i.moved(scale), j.moved(scale), {}};
    shape.axis.reserve(static_cast<std::size_t>(intervals) + 1);
    for (const int station : Range{0, intervals}) {
        const double share = static_cast<double>(station) / intervals;
        const double x = share * solved.length;
        const double u = scale * (span.fn_axial_displacement(x) - share * stretch);
        const double w = scale * span.deflection_at(x);
        shape.axis.push_back({std::lerp(start.x, end.x, share) + u * along.x - w * along.y,
                              std::lerp(start.y, end.y, share) + u * along.y + w * along.x});
    }
    return shape;
}

Polyline deformed_panel(const FrameModel& frame, const Numbered<NodeDisplacement>& moved,
                        const Panel& panel, double scale) {
    // Both corners of a level move along x with the left one.
    const auto corner = [&](int node, int left_node) {
        MovedNode corner_node(frame, moved, node);
        corner_node.displacement.x = moved[left_node].x;
        return corner_node.moved(scale);
    };
    const auto [is, id, js, jd] = panel.corners;
    return {corner(is, is), corner(js, js), corner(jd, js), corner(id, is), corner(is, is)};
}

}  // namespace tirn
