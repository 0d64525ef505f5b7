#include "beam/strips/strip_design.hpp"

#include <algorithm>
#include <cmath>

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

/// The greatest `hogging_reach` over the load patterns.
std::optional<double> span_strip_length(const BeamModel& model, int span, Side side,
                                        double capacity) {
    double greatest = 0;
    for (const int condition : model.envelopes.support_moments.numbers()) {
        const auto reach = hogging_reach(span_forces(model, span, condition), side, capacity);
        if (!reach) {
            return std::nullopt;
        }
        greatest = std::max(greatest, *reach);
    }
    return greatest;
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

    DesignedSection support{moments,
                            moments.is_nil() ? 0 : model.envelopes.spans[number].shear[side],
                            design_section(cast_solid(span.section), moments, params)};
    if (support.design && span.section.is_tee()) {
        const auto [semi_solid, rib] = strip_capacities(
            span.section, *support.design, params.support_steel_pct * span_steel / 100, params);
        support.strips = {span_strip_length(model, number, side, semi_solid),
                          span_strip_length(model, number, side, rib)};
    }
    return support;
}

}  // namespace

std::optional<double> hogging_reach(const SpanForces& forces, Side side, double capacity) {
    constexpr double rounding_noise = 1e-6;  // kgm; a hinge without steel exceeds nothing
    const auto exceeds = [&](double moment) { return -moment > capacity + rounding_noise; };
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
    const SpanForces forces = loaded_cantilever_forces(beam, side);
    const Side root_end = opposite(side);
    const MomentRange moments{forces.end_moment(root_end), 0};

    DesignedSection root{moments, forces.end_shear(root_end),
                         design_section(cast_solid(section), moments, params)};
    if (root.design && section.is_tee()) {
        const auto [semi_solid, rib] =
            strip_capacities(section, *root.design,
                             params.cantilever_steel_pct * root.design->top_steel / 100, params);
        root.strips = {hogging_reach(forces, root_end, semi_solid).value_or(forces.length),
                       hogging_reach(forces, root_end, rib).value_or(forces.length)};
    }
    return root;
}

}  // namespace tirn::beam
