#pragma once

#include "launcher/launcher.hpp"

namespace tirn::launcher {

/// Where the editor opens.
enum class EditorStart { menu, folders };

/// Runs the editor until the user leaves it. Changes act on the chain state at once, and are
/// written to the configuration file if the user wants. True when there were any.
bool edit_configuration(Launcher& launcher, EditorStart start);

}  // namespace tirn::launcher
