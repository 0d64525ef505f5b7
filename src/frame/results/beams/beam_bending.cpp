#include "frame/results/beams/beam_bending.hpp"

#include <cmath>

#include "shared/mechanics/units.hpp"

namespace tirn {
namespace {

struct SizedSection {
    BendingSteel steel;
    SectionStresses stresses;
};

/// Tension steel alone, at its limit: the lever arm and the neutral axis are corrected in turn.
std::optional<SizedSection> size_singly(const BendingShape& shape,
                                        const AllowableStresses& allowable, double moment) {
    constexpr int max_corrections = 100;
    constexpr double axis_tolerance = 0.01;  // cm
    const double d = shape.effective_depth;
    const double n = allowable.modular_ratio;
    const double sf = allowable.steel;

    double x = 0;
    for (int correction = 0; correction < max_corrections; ++correction) {
        const BendingSteel steel{moment / ((d - x / 3) * sf), 0};
        const double previous = x;
        x = cracked_section(shape, steel, n).neutral_axis;
        if (std::abs(x - previous) < axis_tolerance) {
            return SizedSection{steel, {x, x * sf / ((d - x) * n), sf}};
        }
    }
    return std::nullopt;
}

std::optional<SizedSection> size_section(const BendingShape& shape,
                                         const AllowableStresses& allowable, double moment) {
    if (moment < balanced_section(shape, allowable).moment) {
        return size_singly(shape, allowable, moment);
    }
    const auto steel = double_reinforcement(shape, allowable, moment);
    if (!steel) {
        return std::nullopt;
    }
    const double x = allowable.balanced_axis(shape.effective_depth);
    return SizedSection{*steel, {x, allowable.concrete, allowable.steel}};
}

/// Raises the steel of the compressed face until it carries `reverse_moment` in tension.
std::optional<SizedSection> add_reverse_steel(const BendingShape& shape,
                                              const AllowableStresses& allowable,
                                              BendingSteel steel, double moment,
                                              double reverse_moment) {
    const double n = allowable.modular_ratio;
    const auto raised =
        raise_tension_steel(shape, steel.reversed(), n, reverse_moment, [&](SectionStresses found) {
            return found.concrete <= allowable.concrete && found.steel <= allowable.steel;
        });
    if (!raised) {
        return std::nullopt;
    }
    return SizedSection{raised->reversed(), bending_stresses(shape, raised->reversed(), n, moment)};
}

}  // namespace

std::optional<BeamStation> design_beam_station(const BeamSection& section,
                                               const AllowableStresses& allowable,
                                               MomentRange moments) {
    if (!allowable.can_design(section.width, section.depth, section.cover)) {
        return std::nullopt;
    }
    const auto shape =
        BendingShape::rectangle(section.width, section.effective_depth(), section.cover);
    const double sagging = cm_per_m * moments.greatest;  // kgcm
    const double hogging = -cm_per_m * moments.least;
    const auto [reverse_moment, moment] = std::minmax(sagging, hogging);

    auto sized = size_section(shape, allowable, moment);
    if (sized && reverse_moment > 0) {
        sized = add_reverse_steel(shape, allowable, sized->steel, moment, reverse_moment);
    }
    if (!sized) {
        return std::nullopt;
    }
    const auto [lower, upper] = sagging >= hogging ? sized->steel : sized->steel.reversed();
    return BeamStation{moments, upper, lower, sized->stresses};
}

}  // namespace tirn
