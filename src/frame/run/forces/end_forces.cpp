/*
 * Adds and subtracts end forces field by field, with one signed sum behind each pair of operators.
 */
#include "frame/run/forces/end_forces.hpp"

namespace tirn {
namespace {

EndForces sum(const EndForces& left, double sign, const EndForces& right) {
    return {left.moment_i + sign * right.moment_i, left.shear_i + sign * right.shear_i,
            left.axial_i + sign * right.axial_i,   left.moment_j + sign * right.moment_j,
            left.shear_j + sign * right.shear_j,   left.axial_j + sign * right.axial_j};
}

// The forces go through sum and the end movements are treated alike. Without operators of their
// own, two MemberEndForces would be added as plain EndForces and lose their displacements and
// rotations.
MemberEndForces member_sum(const MemberEndForces& left, double sign, const MemberEndForces& right) {
    return {sum(left, sign, right), left.transverse_disp_i + sign * right.transverse_disp_i,
            left.rotation_i + sign * right.rotation_i,
            left.transverse_disp_j + sign * right.transverse_disp_j,
            left.rotation_j + sign * right.rotation_j};
}

}  // namespace

EndForces operator+(const EndForces& left, const EndForces& right) {
    return sum(left, +1, right);
}

// Not symmetric: each field of right is taken from that of left.
EndForces operator-(const EndForces& left, const EndForces& right) {
    return sum(left, -1, right);
}

MemberEndForces operator+(const MemberEndForces& left, const MemberEndForces& right) {
    return member_sum(left, +1, right);
}

MemberEndForces operator-(const MemberEndForces& left, const MemberEndForces& right) {
    return member_sum(left, -1, right);
}

}  // namespace tirn
