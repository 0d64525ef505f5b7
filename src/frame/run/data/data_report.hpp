#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "frame/model/frame_model.hpp"
#include "frame/run/elements/frame_elements.hpp"
#include "frame/run/equations/renumbering.hpp"
#include "shared/text/text_output.hpp"

// The tables of TIRNnnnn.DAT. They list a frame as it is, errors and all.

namespace tirn {

void print_bracing_orientation(TextOutput& report, const PlanLine& plan);

/// Materials, nodes, profiles, members and panels, with a warning under the members for each
/// load in `evened_loads` and under the panels for each that is not as high as its nodes.
/// `new_order` is there when the nodes were renumbered; `after_end_zones` is called under the row
/// of each member that has them.
void print_input_tables(TextOutput& report, const FrameModel& frame,
                        const std::optional<NodeOrder>& new_order,
                        const std::vector<EvenedLoad>& evened_loads,
                        const std::function<void(int member)>& after_end_zones);

/// The floors and the axial amplification, which every run prints.
void print_run_information(TextOutput& report, const Frame& frame);

}  // namespace tirn
