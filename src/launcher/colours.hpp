#pragma once

#include "launcher/launcher.hpp"

namespace tirn::launcher {

/// The dialog of the text screen's colours. True if any was changed.
bool edit_colours(Launcher& launcher);

}  // namespace tirn::launcher
