/*
 * Prints the design of columns and panels to a text output: a heading with the bending parameters,
 * then one entry per call, identified by its number in the frame.
 */
#pragma once

#include "frame/model/frame.hpp"
#include "frame/results/columns/column_design.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

void print_column_design_heading(TextOutput& report, const BendingParams& params);

void print_column_design(TextOutput& report, const Frame& frame, int member,
                         const DesignedColumn& column);
void print_panel_design(TextOutput& report, const Frame& frame, int panel,
                        const DesignedColumn& column);

}  // namespace tirn
