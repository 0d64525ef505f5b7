#pragma once

#include "shared/dialog/dialog.hpp"

namespace tirn {

/// The menu that builds and corrects the section library, and stores it if it was changed.
void manage_section_library(Dialog& dialog);

}  // namespace tirn
