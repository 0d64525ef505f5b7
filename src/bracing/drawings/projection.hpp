#pragma once

#include "platform/screen/canvas.hpp"
#include "shared/numbered.hpp"

// Orthogonal axonometry of the building, seen from above.

namespace tirn::bracing {

inline constexpr int view_count = 6;

/// A point of the building [m]: x and y in the plan, z upward.
struct SpacePoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The coefficients c1 to c9 of a view, in this order. The building's x and y axes are drawn at
/// the angles alpha and beta from the horizontal, to the right and to the left.
struct ViewCoefficients {
    double sin_alpha = 0;
    double cos_alpha = 0;
    double sin_beta = 0;
    double cos_beta = 0;
    double x_scale = 0;  // the drawn length of a metre along each axis
    double y_scale = 0;
    double z_scale = 0;
    double alpha = 0;  // rad
    double beta = 0;   // rad
};

struct Projection {
    ViewCoefficients coefficients;
    int side = 1;  // -1 turns the building by half a turn, so that x and y point at the viewer

    Point project_point(SpacePoint point) const;
};

ViewCoefficients view_coefficients(double alpha, double beta);

/// Views 1 to 3 look at the building from the side of positive x and y, 4 to 6 from behind.
Projection standard_projection(int view_index);

}  // namespace tirn::bracing
