/*
 * Works out the axis of a member from its nodes and end offsets, and the rise of the two sides of
 * a panel. Missing nodes do not throw: they give a zero geometry or an empty optional, which
 * callers must check before using the values.
 */
#include "frame/model/member_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace tirn {

MemberGeometry member_geometry(const Frame& frame, const Member& member) {
    if (!frame.nodes.has(member.node_i) || !frame.nodes.has(member.node_j)) {
        return {};
    }
    const Node& start = frame.nodes[member.node_i];
    const Node& end = frame.nodes[member.node_j];
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    // Node j lies L along the axis and e across it from node i.
    const double e = member.offset_i.across - member.offset_j.across;
    const double squared_distance = dx * dx + dy * dy;
    // The node distance is the hypotenuse over L and e: 5 m with e = 3 gives L = 4. Equality is
    // refused too, which covers coinciding nodes without offsets and keeps the divisor below from
    // being zero.
    if (squared_distance <= e * e) {
        return {};
    }
    const double L = std::sqrt(squared_distance - e * e);
    // Solves dx = L cos - e sin and dy = L sin + e cos. With dx = 5, dy = 0, e = 3 and L = 4, the
    // sine is -15/25 = -0.6 and the cosine 20/25 = 0.8.
    return {.length = L,
            .net_length = L - member.offset_i.along - member.offset_j.along,
            .sine = (L * dy - e * dx) / (e * e + L * L),
            .cosine = (e * dy + L * dx) / (e * e + L * L)};
}

MemberGeometry chord_geometry(const Frame& frame, const Member& member) {
    return member_geometry(frame, {.node_i = member.node_i, .node_j = member.node_j});
}

bool PanelRises::match(double height) const {
    // Slightly under a millimetre, so that a true difference of 1 mm is still refused when
    // rounding makes it come out a trifle smaller.
    constexpr double tolerance = 0.001 - 1e-9;  // m
    return std::abs(left - height) < tolerance && std::abs(right - height) < tolerance;
}

std::optional<PanelRises> panel_rises(const Frame& frame, const Panel& panel) {
    const auto [is, id, js, jd] = panel.corners;
    if (!std::ranges::all_of(panel.corners.all(),
                             [&](int node) { return frame.nodes.has(node); })) {
        return std::nullopt;
    }
    return PanelRises{frame.nodes[js].y - frame.nodes[is].y, frame.nodes[jd].y - frame.nodes[id].y};
}

}  // namespace tirn
