/*
 * Sums at each node what the elements ask of it, less the loads, separately for each base load
 * condition. node_residuals builds these sums in a fixed order: loads, then elements, then the
 * transfer of x from slaves to masters. check_equilibrium reads them twice: a remainder above the
 * tolerance in a free direction becomes an imbalance, while in a held direction the values are
 * combined into the rows of a reaction.
 */
#include "frame/run/forces/equilibrium.hpp"

#include <cmath>

#include "frame/run/equations/equation_numbering.hpp"
#include "frame/run/forces/combination_rows.hpp"

namespace tirn {
namespace {

constexpr double tolerance = 10;  // kg or kgm

// Serves both residuals and equation numbers, which share the field names. The x case leaves the
// switch so that every path ends in a return.
template <class Triple>
auto component(const Triple& triple, NodeDirection direction) {
    switch (direction) {
        case NodeDirection::rotation: return triple.rotation;
        case NodeDirection::y: return triple.y;
        case NodeDirection::x: break;
    }
    return triple.x;
}

struct Residual {
    double x = 0;         // kg
    double y = 0;         // kg
    double rotation = 0;  // kgm
};

/// By node.
using Residuals = Numbered<Residual>;

// Must run first, because nodal loads are assigned and would wipe out anything already added. For
// a load fy = -500 the residual starts at +500, and elements that ask for -500 bring it to 0.
void subtract_loads(Residuals& residuals, const Frame& frame, int condition) {
    if (condition == permanent_condition) {
        for (const int node : frame.nodes.numbers()) {
            const NodalLoad load = frame.nodes[node].load;
            residuals[node] = {-load.fx, -load.fy, -load.mz};
        }
    }
    // Floor forces exist in each condition and act in x at the master. They are subtracted, not
    // assigned, since a nodal load may already stand there.
    for (const Floor& floor : frame.floors) {
        if (floor.is_connected()) {
            residuals[floor.master_node].x -= floor.force[condition];
        }
    }
}

void add_end_forces(Residuals& residuals, const Member& member, const ElementVector& forces) {
    // Takes the moment in kgcm, as the element vectors hold it, and adds it in kgm: 25000 kgcm
    // become 250 kgm.
    const auto add = [&](int node, double kgcm, double y, double x) {
        residuals[node].rotation += kgcm / cm_per_m;
        residuals[node].y += y;
        residuals[node].x += x;
    };
    add(member.node_i, forces[1], forces[2], forces[3]);
    add(member.node_j, forces[4], forces[5], forces[6]);
}

void add_end_forces(Residuals& residuals, const Panel& panel, const ElementVector& forces) {
    const auto add = [&](int left, int right, double y_left, double y_right, double x) {
        residuals[left].y += y_left;
        residuals[right].y += y_right;
        // Each edge has a single x force, booked whole on its left corner; if that corner is a
        // slave, move_to_masters passes it on.
        residuals[left].x += x;
    };
    add(panel.corners.is, panel.corners.id, forces[1], forces[2], forces[3]);
    add(panel.corners.js, panel.corners.jd, forces[4], forces[5], forces[6]);
}

void move_to_masters(Residuals& residuals, const Frame& frame) {
    for (const int node : frame.nodes.numbers()) {
        if (is_slave(frame, node)) {
            residuals[frame.master_node_of(node)].x += residuals[node].x;
            // Zeroed so that the force is not counted at both nodes.
            residuals[node].x = 0;
        }
    }
}

Residuals node_residuals(const FrameModel& frame, const GlobalEndForces& elements, int condition) {
    // All residuals start at zero, so a node without loads or elements balances.
    Residuals residuals(frame.node_count());
    subtract_loads(residuals, frame, condition);
    const auto add_elements = [&](const auto& list, const auto& forces) {
        for (const int number : list.numbers()) {
            // The type of the element picks the overload; the forces are indexed by element, then
            // by condition.
            add_end_forces(residuals, list[number], forces[number][condition]);
        }
    };
    add_elements(frame.members, elements.members);
    add_elements(frame.panels, elements.panels);
    move_to_masters(residuals, frame);
    return residuals;
}

/// A node without a rotation equation is not held against turning: no moment may reach it.
bool is_free(const FrameModel& frame, int node, NodeDirection direction) {
    // Equation number 0 marks a direction that is not solved for.
    return component(frame.run.equations[node], direction) != 0 ||
           (direction == NodeDirection::rotation && frame.nodes[node].restraint.lacks_rotation());
}

/// A node that is held in x only through its master has no reaction of its own.
bool has_reaction(const FrameModel& frame, int node, NodeDirection direction) {
    return !is_free(frame, node, direction) &&
           (direction != NodeDirection::x || frame.nodes[node].restraint.fixes_x());
}

}  // namespace

NodeEquilibrium check_equilibrium(const FrameModel& frame, const GlobalEndForces& elements) {
    using enum NodeDirection;
    Numbered<Residuals> by_condition;
    for (const int condition : frame.run.solution.numbers()) {
        by_condition.push_back(node_residuals(frame, elements, condition));
    }
    // Gathers one direction of one node over the base conditions, the form that
    // combine_base_conditions takes.
    const auto base_values = [&](int node, NodeDirection direction) {
        Numbered<double> values;
        for (const Residuals& residuals : by_condition) {
            values.push_back(component(residuals[node], direction));
        }
        return values;
    };

    NodeEquilibrium equilibrium;
    for (const int node : frame.nodes.numbers()) {
        for (const NodeDirection direction : {rotation, y, x}) {
            for (const int condition : by_condition.numbers()) {
                const double residual = component(by_condition[condition][node], direction);
                // The limit is absolute and exclusive: 10 kg passes, -12 kg is reported. Each
                // condition is tested by itself, before any combination could hide a remainder.
                if (is_free(frame, node, direction) && std::abs(residual) > tolerance) {
                    equilibrium.imbalances.push_back({node, direction, condition});
                }
            }
        }
        // The order x, y, rotation within each node is the one that NodeEquilibrium promises and
        // in which the reactions are printed.
        for (const NodeDirection direction : {x, y, rotation}) {
            if (has_reaction(frame, node, direction)) {
                equilibrium.reactions.push_back(
                    {node, direction, combine_base_conditions(base_values(node, direction))});
            }
        }
    }
    return equilibrium;
}

}  // namespace tirn
