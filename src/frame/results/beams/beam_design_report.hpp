#pragma once

#include "frame/model/frame.hpp"
#include "frame/results/beams/beam_design.hpp"
#include "frame/run/error_log.hpp"
#include "platform/machine.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {

void print_beam_design_heading(TextOutput& report, const BeamParams& params);

void print_beam_title(TextOutput& report, const Frame& frame, int member,
                      const BeamSection& section);

/// The three stations and, where the concrete does not carry the shear alone, the shear steel.
/// A station that cannot be designed is named under its row. A shear stress beyond the greatest
/// allowed is also announced with beeps.
void print_beam_design(TextOutput& report, Machine& machine, const Configuration& configuration,
                       const BeamParams& params, const BeamDesign& design);

/// An entry for each station of `member` that cannot be designed.
void log_undesignable_stations(ErrorLog& log, const std::string& member, const BeamDesign& design);

}  // namespace tirn
