#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "frame/run/elements/element_stiffness.hpp"
#include "frame/run/forces/end_forces.hpp"

namespace tirn {

/// A member on elastic soil under a uniform load, in one combination row. Values are in kg and cm,
/// with the signs of any other span; z is lambda times the distance from end i.
class WinklerSpan {
public:
    WinklerSpan(const MemberProperties& member, const MemberEndForces& row);

    double lambda() const { return lambda_; }  ///< 1/cm
    double end() const { return end_; }        ///< the z of end j

    double fn_winkler_deflection(double z) const;
    double fn_winkler_moment(double z) const;
    double fn_winkler_shear(double z) const;

    /// The z of each place where the shear changes sign: along the whole of a short member, and
    /// within two waves of either end of a long one, beyond which the moments have died away.
    std::vector<double> zeros_of_shear() const;
    /// A zero of the shear by secant steps from `z`. They may leave the member, and give nothing
    /// when they do not settle.
    std::optional<double> secant_search(double z) const;
    /// The z of each place between `from` and `to` where the shear turns, because the soil there
    /// carries just the load.
    std::vector<double> turns_of_shear(double from, double to) const;

private:
    bool is_long() const;
    double wave_derivative(int order, double z) const;
    /// kg/cm: the load together with the push of the soil, both to the left of i to j; the slope
    /// of the shear along the member.
    double net_load(double z) const;

    double k_;  // kg/cmq, subgrade constant times footprint width
    double lambda_;
    double end_;  // the z of end j
    double q_;
    MemberEndForces row_;
    std::complex<double> wave_i_;  // of a long member: the amplitude of the wave from each end
    std::complex<double> wave_j_;
};

}  // namespace tirn
