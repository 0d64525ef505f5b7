/*
 * Builds a line from its start and unit direction, or none when the length is zero, subnormal,
 * infinite or not a number.
 */
#include "bracing/building/plan_line.hpp"

#include <cmath>

namespace tirn::bracing {

std::optional<PlanLine> PlanLine::through(Point start, Point end) {
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double length = std::hypot(dx, dy);
    if (!std::isnormal(length)) {
        return std::nullopt;
    }
    return PlanLine{start, dx / length, dy / length};
}

}  // namespace tirn::bracing
