#pragma once

#include <array>

#include "frame/results/beams/beam_bending.hpp"

// Shear stresses at the ends of a beam, and bent bars and stirrups along it.

namespace tirn {

/// The equal stretches into which the span is divided.
inline constexpr int shear_stretch_count = 6;

/// The shears of greatest size, with their signs [kg], from the left end of the beam as it stands.
/// A shear keeps its sign whichever way the member runs.
struct ShearEnvelope {
    double length = 0;  // m
    double at_left = 0;
    double at_right = 0;
    // At the middle of each stretch; or, where `peaks_inside`, the greatest along it, ends
    // included.
    std::array<double, shear_stretch_count> stretches{};
    bool peaks_inside = false;  // a member on soil, whose shear may be greatest anywhere
};

struct EndShear {
    double force = 0;   // kg
    double stress = 0;  // kg/cmq
    double steel = 0;   // cmq that carry the force in tension
};

struct ShearStretch {
    double from = 0;               // m from the left end
    double to = 0;                 // m
    double sliding_force = 0;      // kg
    bool beyond_concrete = false;  // more than the concrete carries alone
    double bent_bars = 0;          // cmq, at 45 degrees
    double stirrups = 0;           // cmq/m
};

struct ShearDesign {
    EndShear at_left;
    EndShear at_right;
    std::array<ShearStretch, shear_stretch_count> stretches;
    double greatest_stress = 0;  // kg/cmq: at the ends, and along a member whose shear peaks inside
};

/// `sigma_f` is allowed in the steel, and `tau_b0` in concrete without shear steel [kg/cmq].
ShearDesign design_beam_shear(const BeamSection& section, double sigma_f, double tau_b0,
                              const ShearEnvelope& shears);

}  // namespace tirn
