#pragma once

#include "frame/model/frame_model.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// Corrects the stored job item by item, and stores the frame and the library if they changed.
void correct_frame(Dialog& dialog, FrameModel& frame);

}  // namespace tirn
