/*
 * Sets up the equilibrium equations of the frame, solves them for given loads and turns the
 * displacements back into forces on the elements. Equation 0 marks a freedom outside the system:
 * its stiffness and its loads are left out. Assembly and permanent loads visit the same elements
 * with the same equation numbers, so the two sides of the system agree. The caller factorises the
 * assembled matrix in between, and one factor then serves all the load cases.
 */
#include "frame/run/solution/frame_system.hpp"

#include "frame/run/forces/node_displacements.hpp"

namespace tirn {
namespace {

template <class Visit>
void for_each_element(const FrameModel& frame, const FrameMatrices& elements, Visit visit) {
    // The matrices are looked up by the numbers of the frame's own members and panels, so both
    // tables must be numbered alike.
    for (const int member : frame.members.numbers()) {
        visit(element_equations(frame.run.equations, frame.members[member]),
              elements.members[member].matrices);
    }
    for (const int panel : frame.panels.numbers()) {
        visit(element_equations(frame.run.equations, frame.panels[panel]),
              elements.panels[panel].matrices);
    }
}

/// Sums the rows and columns that share an equation into the first of them. The axial terms of a
/// beam within a rigid floor cancel here, before they can swamp those of the columns with rounding.
ElementMatrix merge_tied_freedoms(const ElementMatrix& stiffness, ElementEquations& equations) {
    ElementMatrix merged = stiffness;
    for (const int first : element_freedoms) {
        for (const int tied : Range{first + 1, element_freedoms.last}) {
            // Freedoms without an equation all hold 0, which does not make them tied to each
            // other.
            if (equations[tied] == 0 || equations[tied] != equations[first]) {
                continue;
            }
            // The rows go first, and the columns then add up the new rows, so that the term tied
            // to tied is counted too. For a beam with axial terms k, -k, -k, k, the row of the
            // first becomes 0, 0 and its column sum is exactly 0.
            for (const int other : element_freedoms) {
                merged[first][other] += merged[tied][other];
            }
            for (const int other : element_freedoms) {
                merged[other][first] += merged[other][tied];
            }
            // The tied freedom is now part of the first; left in place, its equation would receive
            // the same stiffness again.
            equations[tied] = 0;
        }
    }
    return merged;
}

// The equations are taken by value because merging clears some of them.
void add_element(SkylineMatrix& matrix, ElementEquations equations, const ElementMatrix& element) {
    const ElementMatrix merged = merge_tied_freedoms(element, equations);
    for (const int row : element_freedoms) {
        const int upper = equations[row];
        if (upper == 0) {
            continue;
        }
        for (const int column : element_freedoms) {
            // Only the upper triangle is stored. The pair of equations 4 and 7 is added from row 4
            // and skipped from row 7, which relies on a symmetric element matrix. A column without
            // an equation fails the test as well, since upper is at least 1.
            if (upper <= equations[column]) {
                matrix.add(upper, equations[column], merged[row][column]);
            }
        }
    }
}

void add_load(Numbered<double>& loads, int equation, double load) {
    if (equation != 0) {
        loads[equation] += load;
    }
}

}  // namespace

SkylineMatrix assemble_stiffness(const FrameModel& frame, const FrameMatrices& elements) {
    // The skyline is fixed before any term is added, so the column heights must already cover each
    // pair of equations that an element joins.
    SkylineMatrix matrix(column_heights(frame.run));
    for_each_element(frame, elements, [&](ElementEquations equations, const auto& element) {
        add_element(matrix, equations, element.stiffness);
    });
    return matrix;
}

Numbered<double> permanent_loads(const FrameModel& frame, const FrameMatrices& elements) {
    Numbered<double> loads(frame.run.equation_count);
    for_each_element(frame, elements, [&](ElementEquations equations, const auto& element) {
        for (const int freedom : element_freedoms) {
            // Tied freedoms need no merging here: their loads simply add up on the shared
            // equation.
            add_load(loads, equations[freedom], element.end_loads[freedom]);
        }
    });
    for (const int node : frame.nodes.numbers()) {
        const NodeEquations equations = frame.run.equations[node];
        const NodalLoad load = frame.nodes[node].load;
        add_load(loads, equations.x, load.fx);
        add_load(loads, equations.y, load.fy);
        // Moments are given in kgm and the system is in kg and cm.
        add_load(loads, equations.rotation, cm_per_m * load.mz);
    }
    return loads;
}

SolutionTable solve_base_conditions(const FrameModel& frame, const CholeskyFactor& stiffness,
                                    const Numbered<double>& permanent) {
    SolutionTable solution;
    for (const int condition : Range{1, frame.load_condition_count}) {
        // Only the first condition starts from the permanent loads; the others start from zero and
        // get floor forces alone.
        auto loads =
            condition == permanent_condition ? permanent : Numbered<double>(permanent.size());
        for (const Floor& floor : frame.floors) {
            add_load(loads, floor_equation(frame, floor), floor.force[condition]);
        }
        // Appended in order of condition, so that the table can be indexed by the condition
        // number.
        solution.push_back(stiffness.solve(std::move(loads)));
    }
    return solution;
}

Numbered<double> solve_unit_load(const FrameModel& frame, const CholeskyFactor& stiffness,
                                 int equation) {
    Numbered<double> loads(frame.run.equation_count);
    // For equation 0 no load is added, and the displacements come out all zero.
    add_load(loads, equation, 1);
    return stiffness.solve(std::move(loads));
}

ElementVector global_end_forces(const ElementMatrices& element, const ElementEquations& equations,
                                const SolutionTable& solution, int condition) {
    ElementVector displacements;
    for (const int freedom : element_freedoms) {
        displacements[freedom] = solved_value(solution[condition], equations[freedom]);
    }
    ElementVector forces = element.stiffness * displacements;
    if (condition == permanent_condition) {
        for (const int freedom : element_freedoms) {
            // The end loads are what the span puts on the nodes, so they are taken off to leave
            // the forces on the element itself. With both ends held, the displacements are 0 and
            // the result is minus the end loads.
            forces[freedom] -= element.end_loads[freedom];
        }
    }
    return forces;
}

int floor_equation(const FrameModel& frame, const Floor& floor) {
    // The test comes first because only a connected floor has a master node to look up.
    return floor.is_connected() ? frame.run.equations[floor.master_node].x : 0;
}

}  // namespace tirn
