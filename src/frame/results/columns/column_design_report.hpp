#pragma once

#include <optional>
#include <vector>

#include "frame/model/frame.hpp"
#include "frame/results/columns/column_section.hpp"
#include "shared/text_output.hpp"

namespace tirn {

/// One end of a column or panel.
struct DesignedEnd {
    std::vector<SectionForces> rows;
    std::optional<ColumnDesign> design;
};

struct DesignedColumn {
    ColumnSection section;
    DesignedEnd end_i;  // the lower level of a panel
    DesignedEnd end_j;

    bool is_complete() const { return end_i.design && end_j.design; }
};

void print_column_design_heading(TextOutput& report, const BendingParams& params);

void print_column_design(TextOutput& report, const Frame& frame, int member,
                         const DesignedColumn& column);
void print_panel_design(TextOutput& report, const Frame& frame, int panel,
                        const DesignedColumn& column);

}  // namespace tirn
