/*
 * Reduces a plan line to its start and unit direction: from (0, 0) to (3, 4), cos is 0.6 and sin
 * 0.8.
 */
#include "bracing/building/plan_axis.hpp"

#include <cmath>

namespace tirn::bracing {

std::optional<PlanAxis> PlanAxis::of(const PlanLine& line) {
    const double dx = line.x_end - line.x_start;
    const double dy = line.y_end - line.y_start;
    const double length = std::hypot(dx, dy);
    if (!std::isnormal(length)) {
        return std::nullopt;
    }
    return PlanAxis{{line.x_start, line.y_start}, dx / length, dy / length};
}

}  // namespace tirn::bracing
