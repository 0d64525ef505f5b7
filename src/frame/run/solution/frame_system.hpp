#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/run/elements/matrix_file.hpp"
#include "frame/run/equations/equation_numbering.hpp"
#include "shared/mechanics/skyline.hpp"

// The equations of a frame, K u = f, in kg and cm.

namespace tirn {

SkylineMatrix assemble_stiffness(const FrameModel& frame, const FrameMatrices& elements);

/// The span loads and nodal loads, by equation.
Numbered<double> permanent_loads(const FrameModel& frame, const FrameMatrices& elements);

/// The displacements under each base load condition: its floor forces and, in the first, the
/// permanent loads.
SolutionTable solve_base_conditions(const FrameModel& frame, const CholeskyFactor& stiffness,
                                    const Numbered<double>& permanent);

/// The displacements under 1 kg on one equation.
Numbered<double> solve_unit_load(const FrameModel& frame, const CholeskyFactor& stiffness,
                                 int equation);

/// What acts on an element in one base load condition, on its freedoms in the axes of the frame.
/// The span loads belong to the first condition.
ElementVector global_end_forces(const ElementMatrices& element, const ElementEquations& equations,
                                const SolutionTable& solution, int condition);

/// The x equation of a floor's master node; 0 when the floor is not connected or cannot move.
int floor_equation(const FrameModel& frame, const Floor& floor);

}  // namespace tirn
