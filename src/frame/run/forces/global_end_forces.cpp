/*
 * Multiplies an element's stiffness by its solved displacements, then takes the end loads of its
 * span off the product in the first condition.
 */
#include "frame/run/forces/global_end_forces.hpp"

#include "frame/run/forces/node_displacements.hpp"

namespace tirn {

ElementVector global_end_forces(const ElementMatrices& element, const ElementEquations& equations,
                                const SolutionTable& solution, int condition) {
    ElementVector displacements;
    for (const int freedom : element_freedoms) {
        displacements[freedom] = solved_value(solution[condition], equations[freedom]);
    }
    ElementVector forces = element.stiffness * displacements;
    // Later conditions get the bare stiffness product; without this test the span loads would be
    // counted again in each of them.
    if (condition == 1) {
        for (const int freedom : element_freedoms) {
            forces[freedom] -= element.end_loads[freedom];
        }
    }
    return forces;
}

}  // namespace tirn
