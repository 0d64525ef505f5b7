#include "beam/strips/strip_design.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/envelopes/load_pattern.hpp"

namespace tirn::beam {
namespace {

/// The hogging moments (kgm) that the floor can carry where it is no longer solid.
struct StripCapacities {
    double semi_solid = 0;
    double rib = 0;
};

/// `least_bottom_steel` (cmq) is what the engineer lays there in any case.
StripCapacities strip_capacities(const SpanSection& section, const SectionDesign& support,
                                 double least_bottom_steel, const StripParams& params) {
    const BendingSteel steel{support.top_steel, std::max(support.bottom_steel, least_bottom_steel)};
    const double semi_solid_width = (section.flange_width + section.web_width) / 2;
    return {resisting_moment(semi_solid_width, section.depth, steel, params),
            resisting_moment(section.web_width, section.depth, steel, params)};
}

SpanSection cast_solid(const SpanSection& section) {
    return SpanSection::rectangle(section.flange_width, section.depth);
}

/// p l^2 / divisor; 0 when no minimum moment is assumed.
double minimum_moment(const Span& span, double divisor) {
    return divisor == 0 ? 0 : span.full_load() * span.span_length * span.span_length / divisor;
}

DesignedSection design_middle(const BeamModel& model, int number) {
    const Span& span = model.beam.spans[number];
    const StripParams& params = model.beam.design_params;
    MomentRange moments = model.envelopes.spans[number].moment;
    moments.max = std::max(moments.max, minimum_moment(span, params.span_divisor));
    return {.moments = moments, .design = design_section(span.section, moments, params)};
}

DesignedSection design_support(const BeamModel& model, int number, Side side, double span_steel) {
    const Span& span = model.beam.spans[number];
    const StripParams& params = model.beam.design_params;
    MomentRange moments = model.envelopes.supports[side == Side::left ? number : number + 1];
    moments.min = std::min(moments.min, -minimum_moment(span, params.support_divisor));

    DesignedSection support{moments, model.envelopes.spans[number].shear[side],
                            design_section(cast_solid(span.section), moments, params)};
    if (support.design && span.section.is_tee()) {
        const auto [semi_solid, rib] = strip_capacities(
            span.section, *support.design, params.support_steel_pct * span_steel / 100, params);
        const SpanLoadCases cases = span_load_cases(model.beam, model.envelopes.load_cases, number);
        support.strips = {greatest_hogging_reach(cases, side, semi_solid),
                          greatest_hogging_reach(cases, side, rib)};
    }
    return support;
}

/// A hinge without steel exceeds nothing.
bool exceeds_capacity(double moment, double capacity) {
    constexpr double rounding_noise = 1e-6;  // kgm
    return -moment > capacity + rounding_noise;
}

/// Whether the hogging moment exceeds the capacity everywhere within `reach` (m) of an end.
bool exceeds_throughout(const SpanForces& forces, Side side, double reach, double capacity) {
    const double from = side == Side::left ? 0 : forces.length - reach;
    const double to = side == Side::left ? reach : forces.length;
    std::vector<double> points{from, to};
    if (forces.load > 0 && from < forces.peak_position() && forces.peak_position() < to) {
        points.push_back(forces.peak_position());
    }
    return std::all_of(points.begin(), points.end(),
                       [&](double x) { return exceeds_capacity(forces.moment_at(x), capacity); });
}

/// The live load on one side of a span reaches it through one support, so the end moments that it
/// gives the span are multiples of those of one load case: `unit`, turned so that it lowers the
/// moment next to the end in hand.
struct CollinearCases {
    SpanForces unit;
    std::vector<double> sums;  // of the multiples over every subset of the cases, ascending

    CollinearCases(const std::vector<SpanForces>& cases, Side side) {
        const auto size = [](const SpanForces& forces) {
            return std::hypot(forces.end_moment(Side::left), forces.end_moment(Side::right));
        };
        for (const SpanForces& forces : cases) {
            if (size(forces) > size(unit)) {
                unit = forces;
            }
        }
        const double near = unit.end_moment(side);
        if (near > 0 || (near == 0 && unit.end_moment(opposite(side)) < 0)) {
            unit = unit.scaled(-1);
        }
        sums = {0};
        if (size(unit) == 0) {
            return;
        }
        for (const SpanForces& forces : cases) {
            const double multiple =
                (forces.end_moment(Side::left) * unit.end_moment(Side::left) +
                 forces.end_moment(Side::right) * unit.end_moment(Side::right)) /
                (size(unit) * size(unit));
            std::vector<double> shifted = sums;
            for (double& sum : shifted) {
                sum += multiple;
            }
            std::vector<double> merged(2 * sums.size());
            std::merge(sums.begin(), sums.end(), shifted.begin(), shifted.end(), merged.begin());
            sums = std::move(merged);
        }
    }

    /// How far from the end at `side` a larger multiple lowers the moment (m).
    double lowered_reach(Side side) const {
        const double near = unit.end_moment(side);
        const double far = unit.end_moment(opposite(side));
        return far <= 0 ? unit.length : unit.length * -near / (far - near);
    }
};

}  // namespace

std::optional<double> hogging_reach(const SpanForces& forces, Side side, double capacity) {
    const auto exceeds = [&](double moment) { return exceeds_capacity(moment, capacity); };
    const bool exceeds_here = exceeds(forces.end_moment(side));
    const bool exceeds_there = exceeds(forces.end_moment(opposite(side)));
    const bool exceeds_between =
        forces.peaks_inside() ? exceeds(forces.peak_moment()) : exceeds_here;
    if (exceeds_between && exceeds_here == exceeds_there) {
        return std::nullopt;
    }
    if (!exceeds_here) {
        return 0.0;
    }
    // The root of the parabola, in the form that also holds for an unloaded span.
    const double excess = -forces.end_moment(side) - capacity;
    const double shear_at_root = std::sqrt(std::max(forces.discriminant(-capacity), 0.0));
    return std::min(2 * excess / (forces.end_reaction(side) + shear_at_root), forces.length);
}

std::optional<double> greatest_hogging_reach(const SpanLoadCases& cases, Side side,
                                             double capacity) {
    const auto begin = cases.live.begin();
    const CollinearCases before(std::vector<SpanForces>(begin, begin + cases.place), side);
    const CollinearCases after(std::vector<SpanForces>(begin + cases.place + 1, cases.live.end()),
                               side);
    const bool before_is_smaller = before.sums.size() <= after.sums.size();
    const CollinearCases& enumerated = before_is_smaller ? before : after;
    const CollinearCases& searched = before_is_smaller ? after : before;
    const double lowered = searched.lowered_reach(side);

    double longest = 0;
    for (const bool loaded : {false, true}) {
        const SpanForces own = loaded ? cases.dead + cases.live[cases.place] : cases.dead;
        for (const double multiple : enumerated.sums) {
            const SpanForces start = own + enumerated.unit.scaled(multiple);
            const auto forces = [&](double other) { return start + searched.unit.scaled(other); };
            // Beyond the first multiple that keeps the moment beyond the capacity as far as the
            // searched cases lower it, they only shorten the strip; before it, they lengthen it.
            const auto first =
                std::partition_point(searched.sums.begin(), searched.sums.end(), [&](double other) {
                    return !exceeds_throughout(forces(other), side, lowered, capacity);
                });
            const auto reach =
                hogging_reach(forces(first == searched.sums.end() ? searched.sums.back() : *first),
                              side, capacity);
            if (!reach) {
                return std::nullopt;
            }
            longest = std::max(longest, *reach);
        }
    }
    return longest;
}

SpanDesign design_span(const BeamModel& model, int span) {
    const DesignedSection middle = design_middle(model, span);
    const double span_steel = middle.design ? middle.design->bottom_steel : 0;
    return {{design_support(model, span, Side::left, span_steel),
             design_support(model, span, Side::right, span_steel)},
            middle};
}

DesignedSection design_cantilever(const Beam& beam, Side side) {
    const SpanSection& section = beam.ends[side].cantilever.section;
    const StripParams& params = beam.design_params;
    const auto cases = cantilever_load_cases(beam, side);
    const Side root_end = opposite(side);

    DesignedSection root;
    for (const SpanForces& forces : cases) {
        const double moment = forces.end_moment(root_end);
        root.moments = {std::min(root.moments.min, moment), std::max(root.moments.max, moment)};
        if (std::abs(forces.end_shear(root_end)) > std::abs(root.shear)) {
            root.shear = forces.end_shear(root_end);
        }
    }
    root.design = design_section(cast_solid(section), root.moments, params);
    if (root.design && section.is_tee()) {
        const auto [semi_solid, rib] =
            strip_capacities(section, *root.design,
                             params.cantilever_steel_pct * root.design->top_steel / 100, params);
        const auto strip = [&](double capacity) {
            double longest = 0;
            for (const SpanForces& forces : cases) {
                longest = std::max(
                    longest, hogging_reach(forces, root_end, capacity).value_or(forces.length));
            }
            return longest;
        };
        root.strips = {strip(semi_solid), strip(rib)};
    }
    return root;
}

}  // namespace tirn::beam
