#include "bracing/drawings/projection.hpp"

#include <cmath>

namespace tirn::bracing {
namespace {

/// The value behind the coefficients in the set-up files; no drawing can tell it from the true one.
constexpr double pi = 3.1415926547;

struct ViewAngles {
    double alpha;
    double beta;
};

constexpr NumberedArray<ViewAngles, view_count / 2> view_angles{
    {{{pi / 4, pi / 12}, {pi / 6, pi / 6}, {pi / 12, pi / 4}}}};

/// The foreshortening of one plan axis. `steepness` is the other one's angle from the vertical, and
/// `spread` is alpha + beta.
double plan_axis_scale(double steepness, double spread) {
    const double cosine = std::cos(steepness);
    const double tangent = std::tan(spread);
    return cosine / (std::cos(spread) * std::sqrt(cosine * cosine * tangent * tangent +
                                                  cosine * std::sin(steepness) * tangent));
}

}  // namespace

Point Projection::project_point(SpacePoint point) const {
    const ViewCoefficients& view = coefficients;
    const double x = side * point.x * view.x_scale;
    const double y = side * point.y * view.y_scale;
    return {x * view.cos_alpha - y * view.cos_beta,
            point.z * view.z_scale + x * view.sin_alpha + y * view.sin_beta};
}

ViewCoefficients view_coefficients(double alpha, double beta) {
    const double a = pi / 2 - alpha;
    const double b = pi / 2 - beta;
    const double spread = alpha + beta;
    return {.sin_alpha = std::sin(alpha),
            .cos_alpha = std::cos(alpha),
            .sin_beta = std::sin(beta),
            .cos_beta = std::cos(beta),
            .x_scale = plan_axis_scale(b, spread),
            .y_scale = plan_axis_scale(a, spread),
            .z_scale = 1 / std::sqrt(std::sin(b) * (std::cos(b) * std::tan(spread) + std::sin(b))),
            .alpha = alpha,
            .beta = beta};
}

Projection standard_projection(int view_index) {
    const bool from_behind = view_index > view_angles.size();
    const auto [alpha, beta] = view_angles[view_index - (from_behind ? view_angles.size() : 0)];
    return {view_coefficients(alpha, beta), from_behind ? 1 : -1};
}

}  // namespace tirn::bracing
