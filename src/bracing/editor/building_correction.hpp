#pragma once

#include "bracing/building/building.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

enum class AfterCorrection { main_menu, frame_package };

/// The correction menu for the building in hand. What was changed is saved on the way out.
AfterCorrection correct_building(Dialog& dialog, Building building);

}  // namespace tirn::bracing
