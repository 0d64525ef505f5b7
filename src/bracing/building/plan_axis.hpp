#pragma once

#include <optional>

#include "frame/model/floors.hpp"
#include "platform/screen/canvas.hpp"

namespace tirn::bracing {

/// Where a bracing element stands in the plan: its own x axis, in the axes of the building.
struct PlanAxis {
    Point start;  // m, the element's x = 0
    double cos = 1;
    double sin = 0;

    /// Nothing when the two points of the line coincide.
    static std::optional<PlanAxis> of(const PlanLine& line);

    /// The plan point `along` the line from its start and `across` it to the left, in m.
    Point at(double along, double across = 0) const {
        return {start.x + along * cos - across * sin, start.y + along * sin + across * cos};
    }
};

}  // namespace tirn::bracing
