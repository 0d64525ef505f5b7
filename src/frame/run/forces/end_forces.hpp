#pragma once

namespace tirn {

/// What acts on an element at its ends; moments are counter-clockwise. A member's are in its own
/// axes: axial from i to j, shear turned 90 degrees counter-clockwise from that. A panel's shear
/// is along x, its axial force along y, and its end i the lower level. So compression is positive
/// at i and negative at j.
struct EndForces {
    double moment_i = 0;  // kgm
    double shear_i = 0;   // kg
    double axial_i = 0;   // kg
    double moment_j = 0;
    double shear_j = 0;
    double axial_j = 0;

    friend bool operator==(const EndForces&, const EndForces&) = default;
};

/// With the movements of the ends, which the deflection and the forces along a Winkler member
/// depend on.
struct MemberEndForces : EndForces {
    double transverse_disp_i = 0;  // cm
    double rotation_i = 0;         // rad
    double transverse_disp_j = 0;
    double rotation_j = 0;

    friend bool operator==(const MemberEndForces&, const MemberEndForces&) = default;
};

EndForces operator+(const EndForces& left, const EndForces& right);
EndForces operator-(const EndForces& left, const EndForces& right);
MemberEndForces operator+(const MemberEndForces& left, const MemberEndForces& right);
MemberEndForces operator-(const MemberEndForces& left, const MemberEndForces& right);

}  // namespace tirn
