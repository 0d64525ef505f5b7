#pragma once

#include <span>
#include <string_view>

#include "bracing/columns/assembly/column_assembly.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::bracing {

/// The numbers of the columns above their top orders, twelve to a row.
void print_column_list(TextOutput& report, std::span<const ArchivedColumn> columns);

void print_frame_bearing(TextOutput& report, std::string_view frame_name,
                         const FrameBearing& bearing);

/// The orientation and the sections that a column has after one more frame.
void print_assembled_column(TextOutput& report, const BuildingColumn& column);

}  // namespace tirn::bracing
