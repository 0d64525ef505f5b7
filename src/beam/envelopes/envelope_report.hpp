#pragma once

#include <string>
#include <string_view>

#include "beam/envelopes/envelopes.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::beam {

/// `path` is that of the beam's data file.
void print_beam_data(TextOutput& report, std::string_view path, const Beam& beam);

/// The table of each pattern if the full print is asked, and their summary; the only pattern of a
/// beam without live load is printed in any case.
void print_beam_results(TextOutput& report, const Beam& beam, const BeamAnalysis& analysis);

/// What is wrong, in a few words for the user.
std::string describe(const BeamFault& fault);

}  // namespace tirn::beam
