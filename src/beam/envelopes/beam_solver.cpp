/*
 * Finds the support moments, end shears and reactions of a continuous beam from the rotations of
 * its supports. The stiffness depends on the beam alone, so it is factorised once and the factor
 * serves every load pattern. For a pattern, the loads become couples on the supports, the factor
 * gives the rotations, and these give the moments at both ends of each span. Rotations and couples
 * are positive clockwise, while a moment is negative where it bends the beam over a support; hence
 * the opposite signs at the two ends of a span.
 */
#include "beam/envelopes/beam_solver.hpp"

#include "shared/text/numbers.hpp"

namespace tirn::beam {
namespace {

// A span ties only the two supports at its ends, whose equations are consecutive, so no term lies
// more than one place off the diagonal.
constexpr int band_width = 2;
constexpr double square_metres_per_cmq = 1e-4;

/// The supports that can turn. Their rotations are the unknowns, in this order.
Range free_supports(const Beam& beam) {
    // A fixed end has no equation. Three spans fixed only on the left give supports 2 to 4; one
    // span fixed at both ends gives 2 to 1, an empty range.
    return {beam.ends.left.is_fixed() ? 2 : 1,
            beam.span_count() + (beam.ends.right.is_fixed() ? 0 : 1)};
}

int equation_of(const Beam& beam, int support) {
    return support - free_supports(beam).first + 1;
}

/// EI/L in kgm. The stiffness of the span is this times [4 2; 2 4].
double flexural_ratio(const Beam& beam, const Span& span) {
    // For 312500 cm^4 on 5 m: 300000 * 312500 * 1e-4 / 5 = 1875000 kgm.
    return concrete_modulus * compute_section_inertia(span.section, beam.section_type) *
           square_metres_per_cmq / span.span_length;
}

double fixed_end_moment(const Span& span, double load) {
    return load * span.span_length * span.span_length / 12;
}

/// The clockwise couple that the cantilever, or the applied couple, puts on an end support.
double end_support_couple(const Beam& beam, Side side, const LoadPattern& pattern) {
    const double root_moment = cantilever_forces(beam, side, pattern).end_moment(opposite(side));
    const double applied = pattern.has_end_loads ? beam.ends[side].couple() : 0;
    return (side == Side::left ? root_moment : -root_moment) - applied;
}

SkylineMatrix assemble(const Beam& beam) {
    const Range free = free_supports(beam);
    auto stiffness = SkylineMatrix::banded(equation_of(beam, free.last), band_width);
    // Terms of a fixed support can be dropped, because its rotation is 0 and adds nothing to the
    // other equations.
    const auto add = [&](int support, int other, double term) {
        if (free.contains(support) && free.contains(other)) {
            stiffness.add(equation_of(beam, support), equation_of(beam, other), term);
        }
    };
    for (const int i : beam.spans.numbers()) {
        const double ratio = flexural_ratio(beam, beam.spans[i]);
        add(i, i, 4 * ratio);
        add(i, i + 1, 2 * ratio);
        add(i + 1, i + 1, 4 * ratio);
    }
    for (const Side side : both_sides) {
        add(beam.end_support(side), beam.end_support(side), beam.ends[side].spring());
    }
    return stiffness;
}

}  // namespace

double compute_section_inertia(const SpanSection& section, SectionType type) {
    if (type == SectionType::generic) {
        return section.generic_inertia;
    }
    const double b = section.web_width;
    const double wings = section.flange_width - b;
    const double s = section.flange_thickness;
    const double h = section.depth;
    const double area = s * wings + b * h;
    // Avoids dividing by a zero area; compute_envelopes reports a span with this result as a
    // fault.
    if (area <= 0 || h <= 0) {
        return 0;
    }
    // Measured from the top edge, as are the moments of inertia below before they are moved to the
    // centroid. A web 30 x 50 with a flange 100 x 20 has an area of 2900, its centroid at 17.76
    // and an inertia of about 522098.
    const double centroid = (s * s * wings + b * h * h) / (2 * area);
    return (s * s * s * wings + b * h * h * h) / 3 - centroid * centroid * area;
}

std::optional<BeamSolver> BeamSolver::factorise(const Beam& beam) {
    auto factor = CholeskyFactor::factorise(assemble(beam));
    if (!factor) {
        return std::nullopt;
    }
    return BeamSolver(beam, std::move(*factor));
}

Numbered<double> BeamSolver::support_rotations(const LoadPattern& pattern) const {
    Numbered<double> couples(beam_.supports().last);
    for (const int i : beam_.spans.numbers()) {
        const double moment = fixed_end_moment(beam_.spans[i], pattern.condition_load[i]);
        // With 1200 kg/m on 5 m the couple is 2500 kgm; equal spans cancel out at the support
        // between them.
        couples[i] += moment;
        couples[i + 1] -= moment;
    }
    for (const Side side : both_sides) {
        couples[beam_.end_support(side)] += end_support_couple(beam_, side, pattern);
    }

    // The place in this list is the equation number, so the order must be that of free_supports.
    Numbered<double> loads;
    for (const int support : free_supports(beam_)) {
        loads.push_back(couples[support]);
    }
    const Numbered<double> unknowns = factor_.solve(std::move(loads));

    // Fixed supports keep a rotation of 0.
    Numbered<double> rotations(couples.size());
    for (const int support : free_supports(beam_)) {
        rotations[support] = unknowns[equation_of(beam_, support)];
    }
    return rotations;
}

PatternSolution BeamSolver::solve(const LoadPattern& pattern) const {
    const Numbered<double> rotations = support_rotations(pattern);
    PatternSolution solution;
    for (const int i : beam_.spans.numbers()) {
        const Span& span = beam_.spans[i];
        const double load = pattern.condition_load[i];
        const double ratio = flexural_ratio(beam_, span);
        const double fixed = fixed_end_moment(span, load);
        const double left = ratio * (4 * rotations[i] + 2 * rotations[i + 1]) - fixed;
        const double right = -ratio * (2 * rotations[i] + 4 * rotations[i + 1]) - fixed;
        solution.spans.push_back(SpanForces::between(span.span_length, load, left, right));
        // The left moment is enough at an inner support: equilibrium makes it equal to the right
        // moment of the span before.
        solution.support_moments.push_back(left);
        if (i == beam_.span_count()) {
            solution.support_moments.push_back(right);
        }
    }
    for (const Side side : both_sides) {
        solution.cantilevers[side] = cantilever_forces(beam_, side, pattern);
    }
    solution.support_reactions = support_reactions(solution.spans, solution.cantilevers);
    for (const double reaction : solution.support_reactions) {
        require_finite(reaction);  // every other force enters one of them
    }
    return solution;
}

Numbered<double> support_reactions(const Numbered<SpanForces>& spans,
                                   const BothSides<SpanForces>& cantilevers) {
    Numbered<double> reactions(spans.size() + 1);
    for (const int i : spans.numbers()) {
        reactions[i] += spans[i].end_reaction(Side::left);
        reactions[i + 1] += spans[i].end_reaction(Side::right);
    }
    reactions[1] += cantilevers.left.end_reaction(Side::right);
    reactions[reactions.size()] += cantilevers.right.end_reaction(Side::left);
    return reactions;
}

}  // namespace tirn::beam
