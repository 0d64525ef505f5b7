/*
 * Designs the two ends of a column or panel, each for all its combination rows together. Both
 * kinds meet in design_ends; a column's forces are first moved to the faces of its rigid ends,
 * while a panel's are taken as they are.
 */
#include "frame/results/columns/column_design.hpp"

#include "frame/run/forces/combination_rows.hpp"
#include "frame/run/span/member_span.hpp"

namespace tirn {
namespace {

DesignedColumn design_ends(const ColumnSection& section, const AllowableStresses& allowable,
                           const Numbered<EndForces>& rows) {
    DesignedColumn column{section, {}, {}};
    for (const EndForces& row : rows) {
        column.end_i.rows.push_back({row.axial_i, row.moment_i});
        // The axial force at end j is turned round to follow the sign used at end i: 1000 at i and
        // -1000 at j give 1000 in both sections.
        column.end_j.rows.push_back({-row.axial_j, row.moment_j});
    }
    for (DesignedEnd* end : {&column.end_i, &column.end_j}) {
        end->design = design_column_section(section, allowable, end->rows);
    }
    return column;
}

}  // namespace

DesignedColumn design_column(const ColumnSection& section, const AllowableStresses& allowable,
                             const MemberProperties& member, const MemberResultRecord& results) {
    Numbered<EndForces> faces;
    for (const MemberEndForces& row : combine_base_conditions(results.conditions)) {
        faces.push_back(shift_to_zone_ends(member, row));
    }
    return design_ends(section, allowable, faces);
}

DesignedColumn design_panel(const ColumnSection& section, const AllowableStresses& allowable,
                            const PanelResultRecord& results) {
    return design_ends(section, allowable, combine_base_conditions(results.conditions));
}

}  // namespace tirn
