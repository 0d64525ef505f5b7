#pragma once

#include <span>

#include "bracing/columns/manager/biaxial_design.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::bracing {

void print_design_heading(TextOutput& report, const BendingParams& params);

/// Both ends of a storey, in condensed print; or the line that says that it has no design.
void print_storey_design(TextOutput& report, const Configuration& configuration,
                         const BuildingColumn& column, int order, const BendingParams& params,
                         const std::optional<StoreyDesign>& design);

void print_unreviewed_warning(TextOutput& report, const BuildingColumn& column);

/// The steel of every storey, from the top down, and a warning for each column that has none
/// because its sections were never reviewed.
void print_steel_summary(TextOutput& report, std::span<const BuildingColumn> columns,
                         const BendingParams& params);

}  // namespace tirn::bracing
