#pragma once

#include "frame/model/frame_model.hpp"
#include "frame/run/data/input_errors.hpp"
#include "frame/run/floors/floor_stiffness.hpp"
#include "shared/mechanics/skyline.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

void print_system_size(TextOutput& report, const SkylineMatrix& stiffness);

/// Names the node and the direction of an equation that has no stiffness. A shared x is named by
/// the node that the others are tied to.
ErrorLine missing_stiffness_line(const Frame& frame, const EquationTable& equations, int equation);
void print_extreme_terms(TextOutput& report, const SkylineMatrix& stiffness);

/// The conditions from `first` to `last` that were left out, if there are any.
void print_unsolved_conditions(TextOutput& report, int first, int last);

/// The node displacements of each base load condition of a calculation.
void print_base_displacements(TextOutput& report, const RunProducts& run);

/// Those of a deformability analysis. Without `tables`, only the floors that take no load.
void print_deformability_cases(TextOutput& report, const FrameModel& frame,
                               const DeformabilityCases& cases, bool tables);

}  // namespace tirn
