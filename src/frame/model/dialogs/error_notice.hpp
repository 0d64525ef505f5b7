#pragma once

#include "shared/dialog/dialog.hpp"

namespace tirn {

/// Under a main menu: tells once how many errors were logged since the user was last told.
void show_error_notice(Dialog& dialog, ChainState& state);

}  // namespace tirn
