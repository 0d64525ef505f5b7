#pragma once

#include <functional>
#include <string_view>

#include "shared/dialog/dialog.hpp"

namespace tirn {

/// A beep, and on a clear dialog area the heading and what went wrong.
void show_file_failure(Dialog& dialog, std::string_view heading, const Error& error);

/// Runs `save`, which stores what the user typed. When that fails, a full disk say, the user is
/// told why and asked whether to try again, and can make room instead of losing the data. False
/// when the user gives up.
bool save_or_give_up(Dialog& dialog, const std::function<void()>& save);

}  // namespace tirn
