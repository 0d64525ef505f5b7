#pragma once

#include "frame/model/files/settings_files.hpp"
#include "frame/model/frame.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// Asks what the run of the frame shall do, starting from the options and parameters that it has.
void ask_frame_options(Dialog& dialog, Frame& frame, const DesignDefaults& defaults);

}  // namespace tirn
