#pragma once

#include "launcher/launcher.hpp"

// The dialogs about graphics modes. Those that edit give true when they have changed something.

namespace tirn::launcher {

bool edit_graphics_mode(Launcher& launcher);

/// Prints two boxes and asks for their measures, from which drawings take their scale on paper.
bool calibrate_proportions(Launcher& launcher);

void list_screen_modes(Launcher& launcher);

}  // namespace tirn::launcher
