#pragma once

#include "frame/model/frame.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// The menu that builds and corrects the section library, and stores it if it was changed.
void manage_section_library(Dialog& dialog, Frame& in_hand);

}  // namespace tirn
