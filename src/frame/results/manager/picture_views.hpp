#pragma once

#include "frame/results/manager/frame_manager.hpp"

namespace tirn {

/// The moment diagrams, the shear diagrams and the deformed shapes. False when left with Esc.
bool show_frame_pictures(FrameManager& manager);

/// The diagrams of the beam lines, in the manager's layout.
void show_beam_line_pictures(FrameManager& manager);

/// The scheme alone, until a key that flips no option.
void show_scheme(FrameManager& manager);

}  // namespace tirn
