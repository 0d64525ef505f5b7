#pragma once

#include "frame/model/run_products.hpp"
#include "frame/run/elements/element_matrices.hpp"
#include "frame/run/equations/equation_numbering.hpp"

namespace tirn {

/// What acts on an element in one base load condition, on its freedoms in the axes of the frame
/// [kg, kgcm]. The span loads belong to the first condition.
ElementVector global_end_forces(const ElementMatrices& element, const ElementEquations& equations,
                                const SolutionTable& solution, int condition);

}  // namespace tirn
