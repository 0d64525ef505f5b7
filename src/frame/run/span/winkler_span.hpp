#pragma once

#include <complex>
#include <optional>

#include "frame/run/elements/element_stiffness.hpp"
#include "frame/run/forces/end_forces.hpp"

namespace tirn {

/// A member on elastic soil under a uniform load, in one combination row. Values are in kg and cm,
/// with the signs of any other span; z is lambda times the distance from end i.
class WinklerSpan {
public:
    WinklerSpan(const MemberProperties& member, const MemberEndForces& row);

    double lambda() const { return lambda_; }  ///< 1/cm

    double fn_winkler_deflection(double z) const;
    double fn_winkler_moment(double z) const;
    double fn_winkler_shear(double z) const;

    /// The z of a zero of the shear: of the one with the greatest moment, if the member has
    /// several. Else secant steps from mid-span find it; they may leave the member, and give
    /// nothing when they do not settle.
    std::optional<double> zero_of_shear() const;

private:
    bool is_long() const;
    double wave_derivative(int order, double z) const;
    std::optional<double> secant_search(double z) const;
    double bisect_shear(double from, double to) const;

    double k_;  // kg/cmq, subgrade constant times footprint width
    double lambda_;
    double end_;  // the z of end j
    double q_;
    MemberEndForces row_;
    std::complex<double> wave_i_;  // of a long member: the amplitude of the wave from each end
    std::complex<double> wave_j_;
};

}  // namespace tirn
