#pragma once

#include "bracing/columns/column_files.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::bracing {

/// Walks the storeys from the column and order that the user names, and stores the sections and
/// orientations that are changed. What is changed loses its steel.
void correct_sections(Dialog& dialog, const ColumnFiles& files, ColumnIndex& index);

}  // namespace tirn::bracing
