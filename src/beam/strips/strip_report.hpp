#pragma once

#include "beam/model/beam_model.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::beam {

/// Designs and reports every span and cantilever of a computed beam that has section sizes.
void print_strip_design(TextOutput& report, const BeamModel& model);

}  // namespace tirn::beam
