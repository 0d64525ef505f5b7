#include "frame/run/forces/node_displacements.hpp"

#include "frame/run/forces/combination_rows.hpp"

namespace tirn {

NodeDisplacement node_displacement(NodeEquations equations, const Numbered<double>& solution) {
    return {solved_value(solution, equations.x), solved_value(solution, equations.y),
            solved_value(solution, equations.rotation)};
}

Numbered<NodeDisplacement> node_displacement_rows(const RunProducts& run, int node) {
    Numbered<NodeDisplacement> base;
    for (const auto& solution : run.solution) {
        base.push_back(node_displacement(run.equations[node], solution));
    }
    return combine_base_conditions(base);
}

}  // namespace tirn
