/*
 * Gives each free movement of each node an equation number, then works out how the stiffness
 * matrix is stored by columns. number_equations numbers the nodes in the given order, copies x
 * from master to tied node, and lays out the skyline from the equations that each element couples.
 * The layout can't start before those copies are made, because the elements read the finished
 * table. Equation 0 stands for a movement without an equation.
 */
#include "frame/run/equations/equation_numbering.hpp"

#include <algorithm>

namespace tirn {
namespace {

// A column must reach up to its smallest coupled row. With equations 3, 0 and 7, column 7 gets a
// height of at least 7 - 3 + 1 = 5, and the 0 is passed over.
void raise_skyline(Numbered<int>& heights, const ElementEquations& equations) {
    for (const int row : equations) {
        for (const int column : equations) {
            if (row != 0 && column > row) {
                heights[column] = std::max(heights[column], column - row + 1);
            }
        }
    }
}

void compute_skyline_addresses(const Frame& frame, RunProducts& run) {
    // Even an equation that no element touches has its diagonal term.
    Numbered<int> heights(run.equation_count, 1);
    for (const Member& member : frame.members) {
        raise_skyline(heights, element_equations(run.equations, member));
    }
    for (const Panel& panel : frame.panels) {
        raise_skyline(heights, element_equations(run.equations, panel));
    }
    // The address is taken before the height is added, so the diagonal term comes first in its
    // column: heights 1, 2, 2 give addresses 1, 2, 4 and 5 terms in all.
    for (const int height : heights) {
        run.diagonal_address.push_back(run.skyline_term_count + 1);
        run.skyline_term_count += height;
    }
}

}  // namespace

bool is_slave(const Frame& frame, int node) {
    const int master = frame.master_node_of(node);
    return master != 0 && master != node;
}

ElementEquations element_equations(const EquationTable& equations, const Member& member) {
    const NodeEquations& i = equations[member.node_i];
    const NodeEquations& j = equations[member.node_j];
    return {i.rotation, i.y, i.x, j.rotation, j.y, j.x};
}

ElementEquations element_equations(const EquationTable& equations, const Panel& panel) {
    const auto [is, id, js, jd] = panel.corners;
    return {equations[is].y, equations[id].y, equations[is].x,
            equations[js].y, equations[jd].y, equations[js].x};
}

RunProducts number_equations(const Frame& frame, const NodeOrder& order) {
    RunProducts run;
    run.equations.resize(frame.node_count());
    // A held freedom doesn't use up a number, so the equations stay consecutive.
    const auto equation_unless = [&](bool held) { return held ? 0 : ++run.equation_count; };

    for (const int node : order) {
        const RestraintCode restraint = frame.nodes[node].restraint;
        run.equations[node] = {
            .rotation = equation_unless(restraint.fixes_rotation() || restraint.lacks_rotation()),
            .y = equation_unless(restraint.fixes_y()),
            .x = equation_unless(restraint.fixes_x() || is_slave(frame, node))};
    }
    // A second pass, since a master may come after its slave in the order. The copy goes one step,
    // so the master must have its own x.
    for (const int node : order) {
        if (is_slave(frame, node)) {
            run.equations[node].x = run.equations[frame.master_node_of(node)].x;
        }
    }
    compute_skyline_addresses(frame, run);
    return run;
}

Numbered<int> column_heights(const RunProducts& run) {
    const Numbered<int>& address = run.diagonal_address;
    Numbered<int> heights;
    // The last column has no successor, so its end is one past the last term.
    for (const int column : address.numbers()) {
        const int next = address.has(column + 1) ? address[column + 1] : run.skyline_term_count + 1;
        heights.push_back(next - address[column]);
    }
    return heights;
}

bool is_within_limits(const RunProducts& run) {
    return run.equation_count <= max_equations && run.skyline_term_count <= max_skyline_terms;
}

}  // namespace tirn
