#pragma once

#include <span>

#include "bracing/columns/building_column.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::bracing {

/// The combination rows of every storey, in the axes of its column.
void print_column_forces(TextOutput& report, std::span<const BuildingColumn> columns,
                         bool with_sections);

void print_foundation_loads(TextOutput& report, std::span<const BuildingColumn> columns);

/// The type and sizes of a section, without a line end.
void print_storey_section(TextOutput& output, StoreySection section);

/// The line that names a column and gives its orientation.
void print_column_heading(TextOutput& output, const BuildingColumn& column);

}  // namespace tirn::bracing
