#pragma once

#include <optional>
#include <vector>

#include "frame/model/frame.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/picture/drawing.hpp"

// The shapes of a frame's drawings, in metres in its own plane. An element that names a node that
// the frame lacks has no shape, so an incomplete frame can be drawn.

namespace tirn {

using Polyline = std::vector<Point>;

inline Point position_of(const Node& node) {
    return {node.x, node.y};
}

/// The axis of a member. It runs from node to node unless eccentric ends move it aside.
struct DrawnAxis {
    Point end_i;
    Point end_j;
    double sine = 0;
    double cosine = 1;
};

/// Where no axis can keep the offsets from both nodes, the line between the nodes stands for it.
std::optional<DrawnAxis> drawn_axis(const Frame& frame, const Member& member);

/// From node i to node j, through the ends of the axis of an eccentric member.
Polyline member_polyline(const Frame& frame, const Member& member);
/// Closed: is, js, jd, id, is.
Polyline panel_polyline(const Frame& frame, const Panel& panel);

/// The dots that shade a panel: a square grid, centred on it.
struct DotLattice {
    Point first;  // lower left
    int columns = 0;
    int rows = 0;
    double step = 0;

    bool empty() const { return columns == 0 || rows == 0; }
    Point last() const { return {first.x + (columns - 1) * step, first.y + (rows - 1) * step}; }
    std::vector<Point> dots() const;
};

/// No dot comes nearer to an edge than `clearance`, unless it is alone in its row or column.
DotLattice panel_dot_lattice(const Frame& frame, const Panel& panel, double step, double clearance);
/// The lattice of the schemes.
DotLattice panel_dot_lattice(const Frame& frame, const Panel& panel, const SchemeWindow& window);

/// Around the nodes and the eccentric members.
BoundingBox frame_bounding_box(const Frame& frame);

/// Centres the box, undistorted, on a screen of x/y proportion `scale`. The window is `enlargement`
/// times the box in the direction that governs. The symbol sizes are the ones to draw with.
SchemeWindow fit_scheme_window(const BoundingBox& box, double scale, double enlargement = 8.0 / 6);

}  // namespace tirn
