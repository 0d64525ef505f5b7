/*
 * Computes where the alignments of a grid cross and which floor and column line the node there
 * belongs to. A sweep names the family that is followed and the one that crosses it, and node_at
 * picks the matching intersection. An oblique alignment may miss the horizontals; its coordinates
 * then come out as not finite, which has_crossings looks for.
 */
#include "frame/model/mesh/mesh_grid.hpp"

#include <cmath>

namespace tirn {
namespace {

Node intersection(const VerticalAlignment& vertical, const HorizontalAlignment& horizontal) {
    return floor_node({vertical.x, horizontal.y}, horizontal.floor, vertical.column_line);
}

// The floor comes from the oblique alignment, as a vertical one has none. From (0, 3) to (4, 5)
// the slope is 0.5, so at x = 2 the node is at y = 3 + 0.5 * 2 = 4.
Node intersection(const ObliqueAlignment& oblique, const VerticalAlignment& vertical) {
    const double y = oblique.start.y + oblique.slope() * (vertical.x - oblique.start.x);
    return floor_node({vertical.x, y}, oblique.floor, vertical.column_line);
}

Node intersection(const ObliqueAlignment& oblique, const HorizontalAlignment& horizontal) {
    // A level alignment has slope 0, and the division gives an infinity, or a NaN when both lie at
    // the same y. No check is made here: has_crossings has to be asked first.
    const double x = oblique.start.x + (horizontal.y - oblique.start.y) / oblique.slope();
    return floor_node({x, horizontal.y}, horizontal.floor, oblique.column_line);
}

}  // namespace

Range MeshGrid::alignments(Sweep sweep) const {
    if (is_oblique(sweep)) {
        return obliques.numbers();
    }
    return sweep == Sweep::vertical ? verticals.numbers() : horizontals.numbers();
}

Range MeshGrid::crossings(Sweep sweep) const {
    return crosses_horizontals(sweep) ? horizontals.numbers() : verticals.numbers();
}

bool MeshGrid::has_crossings(Sweep sweep, int alignment) const {
    // A family without alignments leaves nothing to test and gives true, so callers must look for
    // an empty family themselves.
    for (const int crossing : crossings(sweep)) {
        const Node node = node_at(sweep, alignment, crossing);
        if (!std::isfinite(node.x) || !std::isfinite(node.y)) {
            return false;
        }
    }
    return true;
}

Node MeshGrid::node_at(Sweep sweep, int alignment, int crossing) const {
    if (sweep == Sweep::vertical) {
        return intersection(verticals[alignment], horizontals[crossing]);
    }
    if (sweep == Sweep::horizontal) {
        // The arguments change places, because here the crossing is the vertical and the alignment
        // the horizontal.
        return intersection(verticals[crossing], horizontals[alignment]);
    }
    return crosses_horizontals(sweep) ? intersection(obliques[alignment], horizontals[crossing])
                                      : intersection(obliques[alignment], verticals[crossing]);
}

// With 3 floors left, an alignment of floor 4 goes to floor 0 and one of floor 3 stays. Verticals
// carry no floor and are not touched.
void MeshGrid::drop_floors_above(int floor_count) {
    const auto drop = [&](auto& family) {
        for (auto& alignment : family) {
            if (alignment.floor > floor_count) {
                alignment.floor = 0;
            }
        }
    };
    drop(horizontals);
    drop(obliques);
}

Node floor_node(Point position, int floor, int column_line) {
    // The master is the floor number itself, so floor 0 also means no master.
    return {.x = position.x,
            .y = position.y,
            .master = floor,
            .column_line = column_line,
            .floor = floor};
}

}  // namespace tirn
