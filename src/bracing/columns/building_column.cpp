/*
 * Derives from an assembled column the values for its design: section areas, forces turned to its
 * own axes, and the loads on its foundation. Both sets of forces end in combine_base_conditions,
 * but the foundation loads keep the axes of the plan.
 */
#include "bracing/columns/building_column.hpp"

#include <cmath>

#include "frame/run/forces/combination_rows.hpp"

namespace tirn::bracing {

double StoreySection::area() const {
    if (type == SectionType::circular) {
        return std::numbers::pi * y_size * y_size / 4;
    }
    return static_cast<double>(x_size) * y_size;
}

Numbered<BiaxialForces> local_rows(const BuildingColumn& column, Numbered<BiaxialForces> base) {
    // A column at the upright angle is not turned. One at 120 degrees turns by 30, so mx 10 with
    // my 0 becomes 8.66 and -5.
    const double turn = column.settled_angle() - upright_angle;
    const double cos = std::cos(turn);
    const double sin = std::sin(turn);
    for (BiaxialForces& forces : base) {
        forces = {forces.mx * cos + forces.my * sin, forces.my * cos - forces.mx * sin,
                  forces.axial};
    }
    return combine_base_conditions(base);
}

bool stands_on_the_foundation(const BuildingColumn& column) {
    // The test for storeys comes first, as a column without them has no storey 1 to look at.
    return !column.storeys.empty() && column.storeys[1].section.exists();
}

Numbered<BiaxialForces> foundation_loads(const BuildingColumn& column) {
    return stands_on_the_foundation(column) ? combine_base_conditions(column.storeys[1].foot)
                                            : Numbered<BiaxialForces>{};
}

}  // namespace tirn::bracing
