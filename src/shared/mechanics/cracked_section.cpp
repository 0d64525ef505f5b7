#include "shared/mechanics/cracked_section.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tirn {
namespace {

double square(double value) {
    return value * value;
}

double cube(double value) {
    return value * value * value;
}

/// The depth about which the static moment of the reacting section is nil, were it in the web.
double axis_in_web(const BendingShape& shape, BendingSteel steel, double n) {
    const double wings = (shape.flange_width - shape.web_width) * shape.flange_thickness;
    const double area = wings + n * (steel.compression + steel.tension);
    const double static_moment =
        wings * shape.flange_thickness / 2 +
        n * (steel.compression * shape.cover + steel.tension * shape.effective_depth);
    return 2 * static_moment /
           (area + std::sqrt(square(area) + 2 * shape.web_width * static_moment));
}

/// The concrete's moment of area of order 1 or 2 about the neutral axis `x`.
template <int Order>
double concrete_moment(const BendingShape& shape, double x) {
    const auto power = Order == 1 ? square : cube;
    const double below_flange = std::max(x - shape.flange_thickness, 0.0);
    return (shape.flange_width * power(x) -
            (shape.flange_width - shape.web_width) * power(below_flange)) /
           (Order + 1);
}

}  // namespace

double compressed_inertia(const BendingShape& shape, double neutral_axis) {
    return concrete_moment<2>(shape, neutral_axis);
}

CrackedSection cracked_section(const BendingShape& shape, BendingSteel steel,
                               double modular_ratio) {
    if (steel.tension == 0 && steel.compression == 0) {
        return {};
    }
    const double n = modular_ratio;
    double x = axis_in_web(shape, steel, n);
    if (x < shape.flange_thickness) {
        x = axis_in_web(
            BendingShape::rectangle(shape.flange_width, shape.effective_depth, shape.cover), steel,
            n);
    }
    return {x, concrete_moment<2>(shape, x) + n * steel.compression * square(x - shape.cover) +
                   n * steel.tension * square(shape.effective_depth - x)};
}

SectionStresses bending_stresses(const BendingShape& shape, BendingSteel steel,
                                 double modular_ratio, double moment) {
    const auto [x, inertia] = cracked_section(shape, steel, modular_ratio);
    if (inertia == 0) {
        const double stress = moment == 0 ? 0 : std::numeric_limits<double>::infinity();
        return {0, stress, stress};
    }
    const double gradient = std::abs(moment) / inertia;
    const double compression_bars =
        steel.compression == 0 ? 0 : modular_ratio * gradient * (x - shape.cover);
    return {x, gradient * x, modular_ratio * gradient * (shape.effective_depth - x),
            compression_bars};
}

BalancedSection balanced_section(const BendingShape& shape, const AllowableStresses& allowable) {
    const double x = allowable.balanced_axis(shape.effective_depth);
    const double gradient = allowable.concrete / x;
    const double thrust = gradient * concrete_moment<1>(shape, x);
    return {gradient * concrete_moment<2>(shape, x) + thrust * (shape.effective_depth - x),
            thrust / allowable.steel};
}

std::optional<BendingSteel> double_reinforcement(const BendingShape& shape,
                                                 const AllowableStresses& allowable,
                                                 double moment) {
    const double d = shape.effective_depth;
    const double x = allowable.balanced_axis(d);
    if (x <= shape.cover) {
        return std::nullopt;
    }
    const BalancedSection balanced = balanced_section(shape, allowable);
    const double added =
        (std::abs(moment) - balanced.moment) / ((d - shape.cover) * allowable.steel);
    return BendingSteel{balanced.steel + added, added * (d - x) / (x - shape.cover)};
}

}  // namespace tirn
