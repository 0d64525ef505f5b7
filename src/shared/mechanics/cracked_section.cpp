#include "shared/mechanics/cracked_section.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/mechanics/roots.hpp"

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

struct ConcreteThrust {
    double force = 0;   // kg
    double moment = 0;  // kgcm, about the tension steel
};

/// The compressed concrete above the neutral axis `x`, its stress growing by `slope` kg/cmq a cm.
ConcreteThrust concrete_thrust(const BendingShape& shape, double x, double slope) {
    const double force = slope * concrete_moment<1>(shape, x);
    return {force, slope * concrete_moment<2>(shape, x) + force * (shape.effective_depth - x)};
}

/// The tension steel at its allowable stress, and for the moment that the concrete leaves, a couple
/// of bars on both faces. The axis is the balanced one, unless that lies below the middle between
/// the bars, which would leave the compression bars above the allowable stress of steel.
std::optional<BendingSteel> balanced_section_and_couple(const BendingShape& shape,
                                                        const AllowableStresses& allowable,
                                                        double moment) {
    const double d = shape.effective_depth;
    const double c = shape.cover;
    const double x = std::min(allowable.balanced_axis(d), (d + c) / 2);
    if (x <= c) {
        return std::nullopt;
    }
    const double n = allowable.modular_ratio;
    const double sf = allowable.steel;
    const double slope = sf / (n * (d - x));
    const ConcreteThrust concrete = concrete_thrust(shape, x, slope);
    const double couple = std::max(moment - concrete.moment, 0.0) / (d - c);  // kg
    const double compression_bars = n * slope * (x - c);                      // kg/cmq
    return BendingSteel{(concrete.force + couple) / sf, couple / compression_bars};
}

/// Tension steel alone, below its allowable stress, with the concrete at its own: the axis lies
/// below the balanced one, where the concrete carries the moment. Nothing when no axis above the
/// tension steel lets it.
std::optional<BendingSteel> tension_steel_alone(const BendingShape& shape,
                                                const AllowableStresses& allowable, double moment) {
    const double d = shape.effective_depth;
    const auto carried = [&](double x) {
        return concrete_thrust(shape, x, allowable.concrete / x).moment;
    };
    if (carried(d) <= moment) {
        return std::nullopt;
    }
    // What the concrete carries grows with the depth of the axis, from the balanced one down.
    const auto falls_short = [&](double x) { return carried(x) < moment; };
    const double x = halve_to_change(falls_short, {allowable.balanced_axis(d), d}).fails;
    // The steel that puts the axis at `x`, where the concrete carries at least the moment.
    return BendingSteel{concrete_moment<1>(shape, x) / (allowable.modular_ratio * (d - x)), 0};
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
    const ConcreteThrust concrete = concrete_thrust(shape, x, allowable.concrete / x);
    return {concrete.moment, concrete.force / allowable.steel};
}

std::optional<BendingSteel> double_reinforcement(const BendingShape& shape,
                                                 const AllowableStresses& allowable,
                                                 double moment) {
    const auto couple = balanced_section_and_couple(shape, allowable, std::abs(moment));
    const double lever = allowable.balanced_axis(shape.effective_depth) - shape.cover;
    if (lever >= least_bar_lever) {
        return couple;
    }
    const auto alone = tension_steel_alone(shape, allowable, std::abs(moment));
    const auto total = [](BendingSteel steel) { return steel.tension + steel.compression; };
    return alone && !(couple && total(*couple) < total(*alone)) ? alone : couple;
}

}  // namespace tirn
