#pragma once

#include "bracing/columns/building_column.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

/// Has the user settle the orientation and the sections on which the frames disagree.
void review_column(Dialog& dialog, BuildingColumn& column);

}  // namespace tirn::bracing
