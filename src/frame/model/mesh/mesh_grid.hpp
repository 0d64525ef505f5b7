#pragma once

#include "frame/model/node.hpp"
#include "platform/screen/canvas.hpp"
#include "shared/numbered.hpp"

namespace tirn {

/// Of each family.
inline constexpr int max_alignments = 40;

struct VerticalAlignment {
    double x = 0;  // m
    int column_line = 0;
};

struct HorizontalAlignment {
    double y = 0;  // m
    int floor = 0;
};

/// The whole line through two points [m], which is never vertical.
struct ObliqueAlignment {
    Point start;
    Point end;
    int floor = 0;
    int column_line = 0;

    double slope() const { return (end.y - start.y) / (end.x - start.x); }
};

/// A family of alignments, and the family that crosses it.
enum class Sweep { vertical, horizontal, oblique_across_verticals, oblique_across_horizontals };

inline bool is_oblique(Sweep sweep) {
    return sweep != Sweep::vertical && sweep != Sweep::horizontal;
}
inline bool crosses_horizontals(Sweep sweep) {
    return sweep == Sweep::vertical || sweep == Sweep::oblique_across_horizontals;
}

/// The lines on which a frame is generated.
struct MeshGrid {
    Numbered<VerticalAlignment> verticals;      // by increasing x
    Numbered<HorizontalAlignment> horizontals;  // by increasing y
    Numbered<ObliqueAlignment> obliques;

    Range alignments(Sweep sweep) const;
    Range crossings(Sweep sweep) const;

    /// Whether the alignment meets the other family, as a level one never meets the horizontals.
    bool has_crossings(Sweep sweep, int alignment) const;

    /// The node that belongs at a crossing: on its column line, and tied to its floor.
    Node node_at(Sweep sweep, int alignment, int crossing) const;

    /// The alignments of higher floors are left on none.
    void drop_floors_above(int floor_count);
};

/// A node that is the slave of its floor; on no floor, a free one.
Node floor_node(Point position, int floor, int column_line);

}  // namespace tirn
