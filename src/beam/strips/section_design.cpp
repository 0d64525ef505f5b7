#include "beam/strips/section_design.hpp"

#include <cmath>

namespace tirn::beam {
namespace {

AllowableStresses allowable_stresses(const StripParams& params) {
    return {params.concrete_stress, params.steel_stress, params.modular_ratio};
}

/// Both faces of bars count: where n sigma c exceeds sigma f the compressed ones may be the first
/// to reach their allowable stress.
bool is_within(const SectionStresses& stresses, const AllowableStresses& allowable, double share) {
    return stresses.concrete < share * allowable.concrete &&
           stresses.greatest_steel() < share * allowable.steel;
}

bool has_sound_sizes(const SpanSection& section, double cover) {
    return section.web_width > 0 && section.flange_width > 0 && section.flange_thickness >= 0 &&
           section.depth > 2 * cover;
}

/// A moment in kgcm, with the part of the section that it compresses.
struct Bending {
    BendingShape shape;
    double moment = 0;
};

/// A sagging moment compresses the flange, a hogging one the web alone.
Bending bending_of(const SpanSection& section, double cover, double moment_kgm) {
    const double h = section.depth - cover;
    const BendingShape tee{section.flange_width, section.web_width, section.flange_thickness, h,
                           cover};
    return {moment_kgm > 0 ? tee : BendingShape::rectangle(section.web_width, h, cover),
            std::abs(moment_kgm) * cm_per_m};
}

/// Alternates between the steel that reaches its allowable stress for a given neutral axis, and
/// the axis of that steel. Nothing when the axis does not settle.
std::optional<BendingSteel> iterate_tension_steel(const Bending& bending,
                                                  const AllowableStresses& allowable) {
    constexpr int max_iterations = 1000;
    constexpr double axis_tolerance = 0.001;  // cm
    const auto& [shape, moment] = bending;
    const double h = shape.effective_depth;
    const double n = allowable.modular_ratio;
    const auto flange = BendingShape::rectangle(shape.flange_width, h, shape.cover);
    double x = 0;
    for (int iteration = 0; iteration < max_iterations; ++iteration) {
        const double needed_inertia = moment * (h - x) * n / allowable.steel;
        const BendingSteel steel{(needed_inertia - compressed_inertia(shape, x)) /
                                 (n * (h - x) * (h - x))};
        const double axis =
            cracked_section(x > shape.flange_thickness ? shape : flange, steel, n).neutral_axis;
        if (std::abs(axis - x) <= axis_tolerance) {
            return steel;
        }
        x = axis;
    }
    return std::nullopt;
}

std::optional<BendingSteel> size_section_steel(const Bending& bending,
                                               const AllowableStresses& allowable) {
    if (bending.moment < balanced_section(bending.shape, allowable).moment) {
        return iterate_tension_steel(bending, allowable);
    }
    return double_reinforcement(bending.shape, allowable, bending.moment);
}

/// Raises the steel of each face in turn until both moments leave the stresses strictly below the
/// allowable ones.
std::optional<BendingSteel> verify_both_moments(BendingSteel steel, const Bending& main,
                                                const Bending& secondary,
                                                const AllowableStresses& allowable) {
    constexpr double strictly_below = 1 - 1e-9;  // a stress at its limit fails however it rounds
    const auto raise = [&](const Bending& bending, BendingSteel start) {
        return raise_tension_steel(bending.shape, start, allowable.modular_ratio, bending.moment,
                                   [&](const SectionStresses& stresses) {
                                       return is_within(stresses, allowable, strictly_below);
                                   });
    };
    const auto reversed = raise(secondary, steel.reversed());
    return reversed ? raise(main, reversed->reversed()) : std::nullopt;
}

}  // namespace

bool are_usable(const StripParams& params) {
    return allowable_stresses(params).are_positive() && params.cover >= 0;
}

std::optional<SectionDesign> design_section(const SpanSection& section, MomentRange moments,
                                            const StripParams& params) {
    if (moments.is_nil()) {
        return SectionDesign{};
    }
    if (!has_sound_sizes(section, params.cover)) {
        return std::nullopt;
    }
    const bool max_leads = std::abs(moments.max) >= std::abs(moments.min);
    const double main_moment = max_leads ? moments.max : moments.min;
    const Bending main = bending_of(section, params.cover, main_moment);
    const Bending secondary =
        bending_of(section, params.cover, max_leads ? moments.min : moments.max);
    const AllowableStresses allowable = allowable_stresses(params);

    auto steel = size_section_steel(main, allowable);
    if (steel && secondary.moment != 0) {
        steel = verify_both_moments(*steel, main, secondary, allowable);
    }
    if (!steel) {
        return std::nullopt;
    }
    constexpr double iteration_allowance = 1.001;
    const auto stresses = bending_stresses(main.shape, *steel, params.modular_ratio, main.moment);
    if (!is_within(stresses, allowable, iteration_allowance)) {
        return std::nullopt;
    }
    return main_moment < 0 ? SectionDesign{steel->tension, steel->compression, stresses}
                           : SectionDesign{steel->compression, steel->tension, stresses};
}

double resisting_moment(double width, double depth, BendingSteel steel, const StripParams& params) {
    const auto [axis, inertia] =
        cracked_section(BendingShape::rectangle(width, depth - params.cover, params.cover), steel,
                        params.modular_ratio);
    return axis > 0 ? params.concrete_stress * inertia / (cm_per_m * axis) : 0;
}

}  // namespace tirn::beam
