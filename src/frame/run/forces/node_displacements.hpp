#pragma once

#include "frame/model/elements.hpp"
#include "frame/model/run_products.hpp"
#include "frame/run/elements/matrix_file.hpp"
#include "frame/run/forces/end_forces.hpp"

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

/// The displacements of a node in each base load condition.
Numbered<NodeDisplacement> node_base_displacements(const RunProducts& run, int node);

/// The displacements of a node in each combination row.
Numbered<NodeDisplacement> node_displacement_rows(const RunProducts& run, int node);

/// Completes the forces of a member in a base load condition with the movements of its ends.
void set_end_movements(MemberEndForces& forces, const MemberHeader& axis, NodeDisplacement end_i,
                       NodeDisplacement end_j);
/// The same, with the movements taken from the solution.
void set_end_movements(MemberEndForces& forces, const RunProducts& run, const Member& member,
                       const MemberHeader& axis, int condition);

}  // namespace tirn
