#pragma once

#include <vector>

#include "bracing/columns/assembly/column_assembly.hpp"
#include "bracing/columns/building_column.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

/// Has the user settle the orientation and the sections on which the frames disagree, and names
/// what each frame gives to such a storey. Whether anything was asked.
bool review_column(Dialog& dialog, BuildingColumn& column, const std::vector<FrameSection>& given);

}  // namespace tirn::bracing
