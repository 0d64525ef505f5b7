#pragma once

#include "beam/model/beam.hpp"

namespace tirn::beam {

/// The moment (kgm, sagging positive) and the shear (kg) along a span or a cantilever under a
/// uniform load; x is in m from its left end.
struct SpanForces {
    double length = 0;  // m
    double load = 0;    // p, kg/m
    double left_moment = 0;
    double left_shear = 0;

    static SpanForces between(double length, double load, double left_moment, double right_moment) {
        return {length, load, left_moment,
                (right_moment - left_moment) / length + load * length / 2};
    }

    static SpanForces cantilever(Side side, double length, double load, double tip_force) {
        if (side == Side::left) {
            return {length, load, 0, -tip_force};
        }
        return {length, load, -(load * length / 2 + tip_force) * length, load * length + tip_force};
    }

    /// The forces of two load cases together; both on the same span.
    SpanForces operator+(const SpanForces& other) const {
        return {length, load + other.load, left_moment + other.left_moment,
                left_shear + other.left_shear};
    }
    SpanForces scaled(double factor) const {
        return {length, factor * load, factor * left_moment, factor * left_shear};
    }

    double moment_at(double x) const { return left_moment + (left_shear - load * x / 2) * x; }
    double shear_at(double x) const { return left_shear - load * x; }

    double end_moment(Side side) const { return moment_at(side == Side::left ? 0 : length); }
    double end_shear(Side side) const { return shear_at(side == Side::left ? 0 : length); }
    /// The upward force that an end takes from its support.
    double end_reaction(Side side) const {
        return side == Side::left ? end_shear(side) : -end_shear(side);
    }

    /// The square of the shear where the moment is `moment`; negative if it is so nowhere, not even
    /// beyond the ends.
    double discriminant(double moment) const {
        return left_shear * left_shear + 2 * load * (left_moment - moment);
    }

    /// Whether the shear is nil at one point, and that point lies between the ends.
    bool peaks_inside() const {
        return load != 0 && 0 <= peak_position() && peak_position() <= length;
    }
    // These two need a load.
    double peak_position() const { return left_shear / load; }
    double peak_moment() const { return discriminant(0) / (2 * load); }
};

}  // namespace tirn::beam
