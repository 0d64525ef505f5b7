#pragma once

#include "frame/run/elements/element_stiffness.hpp"
#include "frame/run/forces/end_forces.hpp"

namespace tirn {

/// The side of a member on which its soil lies: that opposite its normal, the axis from i to j
/// turned counter-clockwise, as the pressures at its ends take it; or that of its normal, below a
/// beam entered from right to left.
enum class SoilSide { opposite_normal, along_normal };

/// Where the soil presses least on a member.
struct LeastSoilPressure {
    double pressure = 0;  // kg/cmq, below 0 where the soil pulls
    double x = 0;         // m from end i
};

/// Along the whole member in one combination row; `subgrade_constant` in kg/cmc.
LeastSoilPressure least_normal_pressure(const MemberProperties& member, double subgrade_constant,
                                        SoilSide side, const MemberEndForces& row);

}  // namespace tirn
