#pragma once

#include "frame/model/elements.hpp"
#include "frame/run/elements/element_matrices.hpp"

namespace tirn {

/// The straight, deformable part of an element.
struct Prism {
    double length = 0;           // cm
    double elastic_modulus = 0;  // kg/cmq
    double shear_modulus = 0;    // kg/cmq; 0 for no shear deformation
    double inertia = 0;          // cm^4
    double area = 0;             // cmq
    double shear_factor = 0;
    double axial_amplification = 1;  // of E A / L, for a beam within a rigid floor
};

/// The rigid link between a node and the prism, in the axes of the member.
struct RigidArm {
    double along = 0;   // cm, towards the other end
    double across = 0;  // cm
};

/// All that the matrices of a member depend on. Each kind reads only what concerns it.
struct MemberProperties {
    ElementKind kind = ElementKind::plain;
    Prism prism;
    double load_i = 0;      // kg/cm across the axis at end i; all along, for a uniform load
    double load_j = 0;      // kg/cm
    double axial_load = 0;  // kg/cm
    RigidArm arm_i;
    RigidArm arm_j;
    double normal_subgrade = 0;      // kg/cm on each cm of the member, for a settlement of 1 cm
    double tangential_subgrade = 0;  // the same for sliding; 0 for none

    /// (k / 4EI)^(1/4) [1/cm]: how fast a disturbance dies away along a member on the soil.
    double winkler_lambda() const;
};

/// A wall: an upright prism whose ends are rigid bars between two nodes.
struct PanelProperties {
    Prism prism;        // as long as the panel is high
    double width = 0;   // cm
    double load_x = 0;  // kg on each cm of height
    double load_y = 0;  // kg on each cm of height
};

/// In the axes of the member.
ElementMatrices member_element_stiffness(const MemberProperties& member);

/// In the axes of the frame.
ElementMatrices panel_stiffness(const PanelProperties& panel);

}  // namespace tirn
