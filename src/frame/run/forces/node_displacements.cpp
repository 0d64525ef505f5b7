#include "frame/run/forces/node_displacements.hpp"

#include "frame/run/forces/combination_rows.hpp"

namespace tirn {

NodeDisplacement node_displacement(NodeEquations equations, const Numbered<double>& solution) {
    return {solved_value(solution, equations.x), solved_value(solution, equations.y),
            solved_value(solution, equations.rotation)};
}

Numbered<NodeDisplacement> node_displacement_rows(const RunProducts& run, int node) {
    Numbered<NodeDisplacement> base;
    base.reserve(run.solution.size());
    for (const auto& solution : run.solution) {
        base.push_back(node_displacement(run.equations[node], solution));
    }
    return combine_base_conditions(base);
}

Numbered<NodeDisplacement> row_displacements(const RunProducts& run, int row) {
    Numbered<NodeDisplacement> nodes;
    for (const int node : run.equations.numbers()) {
        nodes.push_back(node_displacement_rows(run, node)[row]);
    }
    return nodes;
}

void set_end_movements(MemberEndForces& forces, const RunProducts& run, const Member& member,
                       const MemberHeader& axis, int condition) {
    const auto i = node_displacement(run.equations[member.node_i], run.solution[condition]);
    const auto j = node_displacement(run.equations[member.node_j], run.solution[condition]);
    forces.transverse_disp_i = i.across(axis.sin_angle, axis.cos_angle);
    forces.rotation_i = i.rotation;
    forces.transverse_disp_j = j.across(axis.sin_angle, axis.cos_angle);
    forces.rotation_j = j.rotation;
}

}  // namespace tirn
