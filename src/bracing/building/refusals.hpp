#pragma once

#include <functional>
#include <string_view>

#include "shared/dialog.hpp"

// How the interactive programs of the package say no.

namespace tirn::bracing {

/// A beep, and the message alone in the dialog area until a key is pressed.
void refuse(Dialog& dialog, std::string_view message);

/// Runs an operation on files. When it fails, tells the user why and gives false.
bool attempt(Dialog& dialog, const std::function<void()>& operation);

}  // namespace tirn::bracing
