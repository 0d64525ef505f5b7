/*
 * Looks up how nodes move in the solution and turns those movements into the axes of a member. A
 * node's three equation numbers select its values, which are gathered per base condition, combined
 * into rows, or written into a member's end forces.
 */
#include "frame/run/forces/node_displacements.hpp"

#include "frame/run/forces/combination_rows.hpp"

namespace tirn {

NodeDisplacement node_displacement(NodeEquations equations, const Numbered<double>& solution) {
    return {solved_value(solution, equations.x), solved_value(solution, equations.y),
            solved_value(solution, equations.rotation)};
}

// The order follows run.solution, so an index into the result is the number of the load condition.
Numbered<NodeDisplacement> node_base_displacements(const RunProducts& run, int node) {
    Numbered<NodeDisplacement> base;
    base.reserve(run.solution.size());
    for (const auto& solution : run.solution) {
        base.push_back(node_displacement(run.equations[node], solution));
    }
    return base;
}

Numbered<NodeDisplacement> node_displacement_rows(const RunProducts& run, int node) {
    return combine_base_conditions(node_base_displacements(run, node));
}

void set_end_movements(MemberEndForces& forces, const MemberHeader& axis, NodeDisplacement end_i,
                       NodeDisplacement end_j) {
    // Only the component across the axis is kept: for a vertical member, with sine 1 and cosine 0,
    // a node moving 0.5 cm along x gives -0.5 cm.
    forces.transverse_disp_i = end_i.across(axis.sin_angle, axis.cos_angle);
    forces.rotation_i = end_i.rotation;
    forces.transverse_disp_j = end_j.across(axis.sin_angle, axis.cos_angle);
    forces.rotation_j = end_j.rotation;
}

void set_end_movements(MemberEndForces& forces, const RunProducts& run, const Member& member,
                       const MemberHeader& axis, int condition) {
    set_end_movements(forces, axis,
                      node_displacement(run.equations[member.node_i], run.solution[condition]),
                      node_displacement(run.equations[member.node_j], run.solution[condition]));
}

}  // namespace tirn
