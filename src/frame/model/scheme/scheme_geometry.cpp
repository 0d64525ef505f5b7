/*
 * Works out the shapes that the schemes draw, without drawing anything: member axes, panel
 * outlines, shading dots, the box around a frame and the window that shows it. Each element is
 * checked for its nodes first, and one that lacks a node yields an empty result that callers can
 * loop over. The box feeds the window, the window sets the symbol sizes, and these in turn set the
 * spacing of the dots.
 */
#include "frame/model/scheme/scheme_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "frame/model/member_geometry.hpp"

namespace tirn {
namespace {

/// Symbols are drawn at this share of their nominal size.
constexpr double symbol_reduction = 0.7;

/// More than a screen has pixels.
constexpr double max_dots_in_line = 1000;

/// The dots along one side of a panel.
struct DotLine {
    int count = 0;
    double margin = 0;
};

// Spreads dots evenly and centres them. A length of 3.2 with step 1 gives 4 dots and a margin of
// 0.1; if the clearance is 0.125, one dot goes and the margin becomes 0.6.
DotLine dots_along(double length, double step, double clearance) {
    const double intervals = length / step;
    // Written as a negation so that NaN fails too. A negative length or too many dots also gives
    // none, and the cast below stays within the range of int.
    if (!(intervals >= 0 && intervals < max_dots_in_line)) {
        return {};
    }
    DotLine line{static_cast<int>(intervals) + 1, (length - std::floor(intervals) * step) / 2};
    // Dropping a dot frees one step, half for each end, which keeps the row centred. A lone dot
    // stays, however near the edges.
    while (line.count > 1 && line.margin < clearance) {
        --line.count;
        line.margin += step / 2;
    }
    return line;
}

bool has_corners(const Frame& frame, const Panel& panel) {
    return std::ranges::all_of(panel.corners.all(),
                               [&](int node) { return frame.nodes.has(node); });
}

}  // namespace

std::optional<DrawnAxis> drawn_axis(const Frame& frame, const Member& member) {
    if (!frame.nodes.has(member.node_i) || !frame.nodes.has(member.node_j)) {
        return std::nullopt;
    }
    const Point i = position_of(frame.nodes[member.node_i]);
    const Point j = position_of(frame.nodes[member.node_j]);
    if (const MemberGeometry axis = member_geometry(frame, member); axis.length > 0) {
        const auto aside = [&](Point node, double across) {
            // Moves the node at right angles to the axis. For an axis along x, sine 0 and cosine
            // 1, an offset of 0.3 raises the end by 0.3.
            return Point{node.x - axis.sine * across, node.y + axis.cosine * across};
        };
        return DrawnAxis{aside(i, member.offset_i.across), aside(j, member.offset_j.across),
                         axis.sine, axis.cosine};
    }
    const MemberGeometry chord = chord_geometry(frame, member);
    // Two nodes at the same place have no direction, so the default sine 0 and cosine 1 are kept.
    return chord.length > 0 ? DrawnAxis{i, j, chord.sine, chord.cosine} : DrawnAxis{i, j};
}

Polyline member_polyline(const Frame& frame, const Member& member) {
    const auto axis = drawn_axis(frame, member);
    if (!axis) {
        return {};
    }
    const Point i = position_of(frame.nodes[member.node_i]);
    const Point j = position_of(frame.nodes[member.node_j]);
    if (member.kind() == ElementKind::eccentric_ends) {
        return {i, axis->end_i, axis->end_j, j};
    }
    return {i, j};
}

Polyline panel_polyline(const Frame& frame, const Panel& panel) {
    Polyline outline;
    if (has_corners(frame, panel)) {
        const auto [is, id, js, jd] = panel.corners;
        // Goes round the edge. Taking the corners in the order of the binding above would cross
        // the panel from id to js.
        for (const int corner : {is, js, jd, id, is}) {
            outline.push_back(position_of(frame.nodes[corner]));
        }
    }
    return outline;
}

std::vector<Point> DotLattice::dots() const {
    std::vector<Point> points;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            points.push_back({first.x + column * step, first.y + row * step});
        }
    }
    return points;
}

DotLattice panel_dot_lattice(const Frame& frame, const Panel& panel, double step,
                             double clearance) {
    if (!has_corners(frame, panel)) {
        return {};
    }
    const Node& origin = frame.nodes[panel.corners.is];
    // The width is read from is to id and the height from is to js, so a corner id to the left of
    // is gives a negative length and no dots.
    const DotLine across = dots_along(frame.nodes[panel.corners.id].x - origin.x, step, clearance);
    const DotLine up = dots_along(frame.nodes[panel.corners.js].y - origin.y, step, clearance);
    return {{origin.x + across.margin, origin.y + up.margin}, across.count, up.count, step};
}

DotLattice panel_dot_lattice(const Frame& frame, const Panel& panel, const SchemeWindow& window) {
    // Dividing by the reduction cancels it, so the step follows the nominal symbol size while the
    // clearance follows the drawn one.
    return panel_dot_lattice(frame, panel, 2 * window.symbol_dx / symbol_reduction,
                             window.symbol_dx / 4);
}

BoundingBox frame_bounding_box(const Frame& frame) {
    if (frame.nodes.empty()) {
        return {};
    }
    // Starts from a real node, so that the origin is not drawn into the box of a frame that stands
    // away from it.
    auto box = BoundingBox::around(position_of(frame.nodes[1]));
    for (const Node& node : frame.nodes) {
        extend_bounding_box(box, position_of(node));
    }
    for (const Member& member : frame.members) {
        // Other members run straight between their nodes and cannot leave the box; the offset ends
        // of these can.
        if (member.kind() == ElementKind::eccentric_ends) {
            for (const Point point : member_polyline(frame, member)) {
                extend_bounding_box(box, point);
            }
        }
    }
    return box;
}

SchemeWindow fit_scheme_window(const BoundingBox& box, double scale, double enlargement) {
    const double dx = box.width();
    // Keeps the sizes above zero for a single node or a flat row of nodes.
    const double dy = box.height() == 0 ? 0.1 : box.height();
    // The smallest rectangle of the screen's proportion that holds the box.
    const double width = std::max(dx, dy * scale);
    // A box of 12 by 3 at scale 2 gives 12 by 6. Enlarged by 4/3 that is 16 by 8, so the margins
    // are 2 in x and 2.5 in y.
    const double height = width / scale;
    return {.box = box,
            .margin_x = (enlargement * width - dx) / 2,
            .margin_y = (enlargement * height - dy) / 2,
            .symbol_dx = symbol_reduction * width / 84.75,
            .symbol_dy = symbol_reduction * height / 42};
}

}  // namespace tirn
