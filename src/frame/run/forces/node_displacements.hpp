#pragma once

#include "frame/model/run_products.hpp"

namespace tirn {

struct NodeDisplacement {
    double x = 0;         // cm
    double y = 0;         // cm
    double rotation = 0;  // rad, counter-clockwise

    /// The components on an axis of this direction, and to its left.
    double along(double sine, double cosine) const { return x * cosine + y * sine; }
    double across(double sine, double cosine) const { return y * cosine - x * sine; }

    friend NodeDisplacement operator+(NodeDisplacement left, NodeDisplacement right) {
        return {left.x + right.x, left.y + right.y, left.rotation + right.rotation};
    }
    friend NodeDisplacement operator-(NodeDisplacement left, NodeDisplacement right) {
        return {left.x - right.x, left.y - right.y, left.rotation - right.rotation};
    }
};

/// The value of an equation in a solution; 0 for a freedom that has none.
inline double solved_value(const Numbered<double>& solution, int equation) {
    return equation == 0 ? 0 : solution[equation];
}

NodeDisplacement node_displacement(NodeEquations equations, const Numbered<double>& solution);

/// The displacements of a node in each combination row.
Numbered<NodeDisplacement> node_displacement_rows(const RunProducts& run, int node);

}  // namespace tirn
