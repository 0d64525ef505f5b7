#pragma once

#include <string_view>

#include "shared/dialog/dialog.hpp"

namespace tirn {

/// Names the data folder and shows its files that match a pattern. False when none does.
bool list_data_folder(Dialog& dialog, std::string_view pattern);

}  // namespace tirn
