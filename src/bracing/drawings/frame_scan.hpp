#pragma once

#include "bracing/building/building.hpp"
#include "bracing/drawings/placed_frame.hpp"
#include "frame/run/error_log.hpp"
#include "shared/text/text_output.hpp"

namespace tirn::bracing {

/// Reads the frames that can be drawn, and reports and logs those not ready for the distribution.
/// One without its floor files is passed over: the distribution, which comes next, names it.
Numbered<PlacedFrame> scan_frames(const Files& files, const Configuration& folders,
                                  const Building& building, TextOutput& report, ErrorLog& log);

}  // namespace tirn::bracing
