#pragma once

#include <optional>
#include <vector>

#include "frame/results/columns/column_section.hpp"
#include "frame/run/elements/element_stiffness.hpp"
#include "frame/run/forces/result_file.hpp"

namespace tirn {

/// One end of a column or panel.
struct DesignedEnd {
    std::vector<SectionForces> rows;     // by combination row
    std::optional<ColumnDesign> design;  // nothing if it cannot be designed
};

struct DesignedColumn {
    ColumnSection section;
    DesignedEnd end_i;  // the lower level of a panel
    DesignedEnd end_j;

    bool is_complete() const { return end_i.design && end_j.design; }
};

/// Each end for itself, at the face of any rigid or eccentric end.
DesignedColumn design_column(const ColumnSection& section, const AllowableStresses& allowable,
                             const MemberProperties& member, const MemberResultRecord& results);
DesignedColumn design_panel(const ColumnSection& section, const AllowableStresses& allowable,
                            const PanelResultRecord& results);

}  // namespace tirn
