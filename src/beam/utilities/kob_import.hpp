#pragma once

#include <optional>

#include "beam/model/beam.hpp"

namespace tirn::beam {

/// Where this package keeps a flag for each option, a KOB file keeps the count of the options that
/// are on and then their numbers. Gives the flags, or nothing for a list that is out of range.
std::optional<BeamOptions> options_from_kob_list(const BeamOptions& kob_options);

}  // namespace tirn::beam
