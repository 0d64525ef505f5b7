#pragma once

#include "launcher/launcher.hpp"

namespace tirn::launcher {

/// The test before a hand-over. False, after telling the user, when a folder does not exist.
bool enter_program_folder(Launcher& launcher);

/// The folders dialog, which cannot be left without a program folder. True if any was changed.
bool edit_folders(Launcher& launcher);

}  // namespace tirn::launcher
