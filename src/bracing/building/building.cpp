/*
 * Derives the number of load conditions from the forces: one nonzero alternating component on one
 * floor gives 3, or 4 with an eccentricity.
 */
#include "bracing/building/building.hpp"

#include <algorithm>

namespace tirn::bracing {

bool Building::has_alternating_forces() const {
    return std::any_of(floors.begin(), floors.end(), [](const BuildingFloor& floor) {
        return floor.alternating_forces.fx != 0 || floor.alternating_forces.fy != 0;
    });
}

int Building::load_condition_count() const {
    if (!has_alternating_forces()) {
        return 1;
    }
    return eccentricity == 0 ? 3 : 4;
}

}  // namespace tirn::bracing
