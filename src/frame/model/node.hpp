#pragma once

#include <cmath>

#include "shared/numbered.hpp"

namespace tirn {

/// The lines of columns of a building; 0 is none.
inline constexpr Range column_lines{0, 999};

/// m: the farthest that a node of a building stands from the origin of its frame, in x or in y. The
/// node table prints coordinates in "+###.###"; a slip of the keys that types far more is refused.
inline constexpr double max_coordinate = 999.999;

inline bool is_within_reach(double coordinate) {
    return std::abs(coordinate) <= max_coordinate;
}

/// A support as the engineer types it: 1.xyr, with 1 for each of x, y and rotation that is fixed,
/// or 0 for none. A minus sign marks a node that has no rotation equation.
struct RestraintCode {
    double value = 0;

    static RestraintCode fixing(bool x, bool y, bool rotation);

    // Any digit but 0 and 1 is irregular, and counts as fixed.
    int x_digit() const { return decimals() / 100 % 10; }
    int y_digit() const { return decimals() / 10 % 10; }
    int rotation_digit() const { return decimals() % 10; }

    bool fixes_x() const { return x_digit() != 0; }
    bool fixes_y() const { return y_digit() != 0; }
    bool fixes_rotation() const { return rotation_digit() != 0; }
    bool lacks_rotation() const { return value < 0; }
    bool is_set() const { return value != 0; }

    /// The three decimals as a number.
    int decimals() const;

    friend bool operator==(RestraintCode, RestraintCode) = default;
};

/// Permanent, and so part of the first load condition.
struct NodalLoad {
    double fx = 0;  // kg
    double fy = 0;  // kg
    double mz = 0;  // kgm

    friend bool operator==(NodalLoad, NodalLoad) = default;
};

struct Node {
    double x = 0;    // m
    double y = 0;    // m, upward
    int master = 0;  // 0 free; m > 0 tied in x to the master node of floor m; m < 0 to node -m
    int column_line = 0;
    int floor = 0;  // 0 is none
    RestraintCode restraint{};
    NodalLoad load{};

    friend bool operator==(const Node&, const Node&) = default;
};

}  // namespace tirn
