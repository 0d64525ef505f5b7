#include "frame/results/beams/beam_bending.hpp"

#include <cmath>

#include "shared/mechanics/units.hpp"

namespace tirn {
namespace {

/// Every stress within its allowable value, the compression bars' too. A design at its limits is
/// admitted whatever its last digits.
bool admits(const AllowableStresses& allowable, const SectionStresses& found) {
    constexpr double rounding = 1 + 1e-9;
    return found.concrete <= rounding * allowable.concrete &&
           found.greatest_steel() <= rounding * allowable.steel;
}

/// Tension steel alone, at its limit: the lever arm and the neutral axis are corrected in turn.
/// The steel grows towards what it needs from below, so the axis is followed until it stands
/// still, well past the 0.01 cm of a calculation by hand, and no printed area falls short.
std::optional<BendingSteel> size_singly(const BendingShape& shape,
                                        const AllowableStresses& allowable, double moment) {
    constexpr int max_corrections = 200;
    constexpr double axis_tolerance = 1e-7;  // cm
    const double d = shape.effective_depth;
    const double n = allowable.modular_ratio;

    double x = 0;
    for (int correction = 0; correction < max_corrections; ++correction) {
        const BendingSteel steel{moment / ((d - x / 3) * allowable.steel), 0};
        const double previous = x;
        x = cracked_section(shape, steel, n).neutral_axis;
        if (std::abs(x - previous) < axis_tolerance) {
            return steel;
        }
    }
    return std::nullopt;
}

std::optional<BendingSteel> size_section(const BendingShape& shape,
                                         const AllowableStresses& allowable, double moment) {
    if (moment < balanced_section(shape, allowable).moment) {
        return size_singly(shape, allowable, moment);
    }
    return double_reinforcement(shape, allowable, moment);
}

/// Raises the bars step by step until both moments leave every stress admissible: while the
/// reverse moment is not admitted, the face that it puts in tension; then, while the design moment
/// is not, its compression face where those bars are overstressed, as where n sigma c exceeds
/// sigma f its neutral axis may overload them, or else its tension face. The bars added for the
/// reverse moment shorten its lever arm a little, so that face takes finer steps.
std::optional<BendingSteel> raise_until_admitted(const BendingShape& shape,
                                                 const AllowableStresses& allowable,
                                                 BendingSteel steel, double moment,
                                                 double reverse_moment) {
    constexpr double fine_step = 0.01;  // cmq
    const double n = allowable.modular_ratio;
    for (int step = 0; step <= max_steel_steps; ++step) {
        if (!admits(allowable, bending_stresses(shape, steel.reversed(), n, reverse_moment))) {
            steel.compression += steel_step;
        } else if (const SectionStresses found = bending_stresses(shape, steel, n, moment);
                   found.compression_steel > allowable.steel) {
            steel.compression += steel_step;
        } else if (!admits(allowable, found)) {
            steel.tension += fine_step;
        } else {
            return steel;
        }
    }
    return std::nullopt;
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

    auto steel = size_section(shape, allowable, moment);
    if (steel) {
        steel = raise_until_admitted(shape, allowable, *steel, moment, reverse_moment);
    }
    if (!steel) {
        return std::nullopt;
    }
    SectionStresses stresses = bending_stresses(shape, *steel, allowable.modular_ratio, moment);
    if (moment == 0) {
        stresses.steel = allowable.steel;  // as the rule for tension steel alone has it
    }
    const auto [lower, upper] = sagging >= hogging ? *steel : steel->reversed();
    return BeamStation{moments, upper, lower, stresses};
}

}  // namespace tirn
