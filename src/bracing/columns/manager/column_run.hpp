#pragma once

#include "bracing/columns/column_files.hpp"
#include "frame/model/calc_options.hpp"
#include "shared/dialog/dialog.hpp"

// The steps of the column manager that go through every column and leave a report.

namespace tirn::bracing {

/// `name.SOL`
void report_column_forces(Dialog& dialog, const ColumnIndex& index, bool with_sections);
/// `name.FON`
void report_foundation_loads(Dialog& dialog, const ColumnIndex& index);

struct ColumnDesignRequest {
    BendingParams params;
    bool changed_only = false;  // the storeys that have steel keep it
    bool summary_only = false;  // no `name.VER`
};

/// Stores the steel of the rectangular storeys, and sums it up in `name.ARM`. A storey that cannot
/// be designed is logged and stays without steel.
void design_building_columns(Dialog& dialog, ChainState& state, ColumnIndex& index,
                             const ColumnDesignRequest& request);

}  // namespace tirn::bracing
