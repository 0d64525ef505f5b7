#pragma once

#include "bracing/distribution/distribution.hpp"
#include "bracing/distribution/element_files.hpp"
#include "shared/text/text_output.hpp"

// The tables of the distribution report. Each lists its floors from the top down.

namespace tirn::bracing {

void print_floor_actions(TextOutput& report, const Building& building);

/// Names the floor and the way in which no element holds it.
std::string free_movement_line(FreeFloorMovement movement);
void print_permanent_resultants(TextOutput& report, const Distribution& distribution);

void print_displacements(TextOutput& report, const Distribution& distribution);
void print_displacements_without_rotation(TextOutput& report, const Distribution& distribution);

void print_element_heading(TextOutput& report, int number, ElementFamily family,
                           const std::string& name);
void print_element_shares(TextOutput& report, const BracingElement& element,
                          const ElementShares& shares);

void print_centres_of_stiffness(TextOutput& report, const Distribution& without_rotation);

}  // namespace tirn::bracing
