#pragma once

#include <functional>

#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

/// The page on which the user picks what a series is to print. `show` lists the items, and `flip`
/// is given the digit of one that was picked. True when 0 starts the series, false after Esc.
bool choose_series(Dialog& dialog, Range items, const std::function<void()>& show,
                   const std::function<void(int)>& flip);

}  // namespace tirn::bracing
