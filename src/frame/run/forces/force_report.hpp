#pragma once

#include <string>
#include <vector>

#include "frame/run/forces/element_forces.hpp"
#include "frame/run/forces/equilibrium.hpp"
#include "shared/chain/chain_state.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

void print_floor_displacements(TextOutput& report, const FrameModel& frame);

/// Of the beams, or the columns and panels, or both, as the options ask.
void print_element_forces(TextOutput& report, const Frame& frame, const FrameForces& forces,
                          const PrintOptions& options);

/// The report and the error log word it alike, but write its numbers each in their own form.
std::string imbalance_message(const Imbalance& imbalance, std::string (*number_form)(double));

void print_reactions(TextOutput& report, const std::vector<Reaction>& reactions);

}  // namespace tirn
