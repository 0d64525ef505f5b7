#pragma once

#include "frame/model/frame_model.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// Enters a frame from nothing, and stores it as the job in hand.
void input_new_frame(Dialog& dialog, FrameModel& frame);

/// Keeps the structure of the stored job, and stores it with loads entered anew.
void input_new_load_condition(Dialog& dialog, FrameModel& frame);

// The steps that a correction takes too.

/// Shows the title and offers to change it; says whether it was.
bool offer_new_title(Dialog& dialog, Frame& frame);
void input_plan_line(Dialog& dialog, Frame& frame);

}  // namespace tirn
