/*
 * Turns the shear envelope of a beam into stresses at its two ends and into steel for each
 * stretch. Every stress is the force over width times a lever arm of 0.9 of the effective depth;
 * the sliding force of a stretch goes to the stirrups first, and the bent bars take the rest.
 */
#include "frame/results/beams/beam_shear.hpp"

#include <cmath>
#include <numbers>

#include "shared/mechanics/units.hpp"

namespace tirn {
namespace {

constexpr double least_stirrups = 3.0;  // cmq/m
constexpr double stirrup_share = 0.4;   // of the sliding force, at least

}  // namespace

ShearDesign design_beam_shear(const BeamSection& section, double sigma_f, double tau_b0,
                              const ShearEnvelope& shears) {
    const double lever_arm = 0.9 * section.effective_depth();  // cm
    const auto end_shear = [&](double force) {
        return EndShear{force, std::abs(force) / (lever_arm * section.width),
                        std::abs(force) / sigma_f};
    };
    ShearDesign design{end_shear(shears.at_left), end_shear(shears.at_right), {}, 0};
    design.greatest_stress = std::max(design.at_left.stress, design.at_right.stress);

    const double dz = shears.length / shear_stretch_count;  // m
    for (int k = 0; k < shear_stretch_count; ++k) {
        const double shear = shears.stretches[k];
        if (shears.peaks_inside) {
            design.greatest_stress = std::max(design.greatest_stress, end_shear(shear).stress);
        }
        const double sliding = shear * cm_per_m * dz / lever_arm;
        const double to_carry = std::abs(sliding);
        // With 10000 kg to carry over 0.5 m at 2000 kg/cmq, the share gives 4 cmq/m, above the
        // minimum. These stirrups carry 4000 kg, and the bars need 6000 / (1.414 x 2000) = 2.12
        // cmq.
        const double stirrups = std::max(least_stirrups, stirrup_share * to_carry / (sigma_f * dz));
        // The minimum stirrups may carry more than the whole force, which would leave the bars a
        // negative area.
        const double left_to_bars = std::max(to_carry - stirrups * sigma_f * dz, 0.0);
        design.stretches[k] = {.from = k * dz,
                               .to = (k + 1) * dz,
                               .sliding_force = sliding,
                               .beyond_concrete = to_carry > cm_per_m * dz * section.width * tau_b0,
                               .bent_bars = left_to_bars / (std::numbers::sqrt2 * sigma_f),
                               .stirrups = stirrups};
    }
    return design;
}

}  // namespace tirn
