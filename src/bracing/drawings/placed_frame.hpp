#pragma once

#include "bracing/building/plan_axis.hpp"
#include "bracing/drawings/projection.hpp"
#include "frame/model/frame.hpp"
#include "platform/files.hpp"
#include "shared/chain/configuration.hpp"

namespace tirn::bracing {

/// A bracing frame, standing in its building.
struct PlacedFrame {
    int job = 0;
    Frame frame;
    PlanAxis axis;

    /// Where a point of the frame's own plane is.
    SpacePoint in_space(Point point) const {
        const Point plan = axis.at(point.x);
        return {plan.x, plan.y, point.y};
    }
};

/// A frame whose two plan points coincide stands nowhere, and throws as a damaged file does.
PlacedFrame read_placed_frame(const Files& files, const Configuration& folders, int job);

}  // namespace tirn::bracing
