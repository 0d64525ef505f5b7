/*
 * Designs the steel of a rectangular storey by treating biaxial bending as two separate plane
 * problems, one for each moment with the same axial force. `design_storey` turns the forces of
 * head and foot into the column's axes and designs both ends; `StoreyDesign::steel` then reduces
 * them to the one pair of areas that is stored. A failure in either plane or at either end leaves
 * the whole storey without a design.
 */
#include "bracing/columns/manager/biaxial_design.hpp"

#include <algorithm>

#include "frame/run/forces/combination_rows.hpp"
#include "shared/text/numbers.hpp"

namespace tirn::bracing {
namespace {

std::vector<SectionForces> in_one_plane(const Numbered<BiaxialForces>& rows,
                                        double BiaxialForces::*moment) {
    std::vector<SectionForces> load_sets;
    for (const BiaxialForces& row : rows) {
        // The order of the rows is kept, because the reports look up the stresses by the row
        // numbers of the forces.
        load_sets.push_back({row.axial, row.*moment});
    }
    return load_sets;
}

/// The hundredths of a cmq that the column file keeps, never below what is needed.
double stored_area(double area) {
    return rounded_up(area, 2);
}

std::optional<ColumnEndDesign> design_end(StoreySection section, const BendingParams& params,
                                          const Numbered<BiaxialForces>& rows) {
    const auto design = [&](double width, double depth, double BiaxialForces::*moment) {
        return design_column_section({width, depth, params.cover}, params.allowable(),
                                     in_one_plane(rows, moment));
    };
    const auto for_mx = design(section.x_size, section.y_size, &BiaxialForces::mx);
    // Width and depth change places with the moment: a 30 x 50 section is 50 deep for mx and 30
    // deep for my.
    const auto for_my = design(section.y_size, section.x_size, &BiaxialForces::my);
    // The limit is applied to the rounded area, the one that is stored: 999.991 becomes 1000.00
    // and is refused.
    if (!for_mx || !for_my ||
        stored_area(std::max(for_mx->steel, for_my->steel)) > max_storey_steel) {
        return std::nullopt;
    }
    return ColumnEndDesign{rows, *for_mx, *for_my};
}

}  // namespace

StoreySteel StoreyDesign::steel() const {
    // The larger end governs: 4.321 at the head and 5.672 at the foot give 5.68.
    return {stored_area(std::max(head.for_mx.steel, foot.for_mx.steel)),
            stored_area(std::max(head.for_my.steel, foot.for_my.steel))};
}

std::optional<StoreyDesign> design_storey(const BuildingColumn& column, int order,
                                          const BendingParams& params) {
    const ColumnStorey& storey = column.storeys[order];
    const auto head = design_end(storey.section, params, local_rows(column, storey.head));
    const auto foot = design_end(storey.section, params, local_rows(column, storey.foot));
    if (!head || !foot) {
        return std::nullopt;
    }
    return StoreyDesign{*head, *foot};
}

// Needs only the section and the base forces, not a design, so it also serves circular storeys,
// which get none.
double minimum_storey_steel(const ColumnStorey& storey, const BendingParams& params) {
    const auto at_end = [&](const Numbered<BiaxialForces>& base) {
        return minimum_column_steel(
            storey.section.area(), params.sigma_c,
            in_one_plane(combine_base_conditions(base), &BiaxialForces::mx));
    };
    return std::max(at_end(storey.head), at_end(storey.foot));
}

}  // namespace tirn::bracing
