/*
 * Checks a beam, solves it and gathers the extreme moments, shears and reactions that its loads
 * can cause. Two sets of solutions are made with one solver: the numbered patterns, kept for the
 * tables and diagrams, and the separate load cases, from which the extremes are taken. Since the
 * beam is linear, any placement of the live load is the dead case plus the live cases of the
 * loaded places. Geometry is checked before the stiffness is built, because that step divides by
 * the span lengths.
 */
#include "beam/envelopes/envelopes.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "beam/envelopes/placements.hpp"
#include "shared/text/numbers.hpp"

namespace tirn::beam {
namespace {

/// A moment that would be printed as 0 is 0, so that no steel is designed for it.
void drop_if_negligible(double& moment) {
    // Both 0.4 and -0.4 become 0, while 0.5 and -0.5 stay.
    if (std::abs(moment) < 0.5) {
        moment = 0;
    }
}

void raise_to_magnitude(double& greatest, double value) {
    // The check must come before std::max, which would silently pass over a value that is not a
    // number.
    greatest = std::max(greatest, std::abs(require_finite(value)));
}

// Returns the first fault met, spans before cantilevers. The inertia of a cantilever is not
// checked, as no force depends on it.
std::optional<BeamFault> find_geometry_fault(const Beam& beam) {
    for (const int i : beam.spans.numbers()) {
        if (beam.spans[i].span_length <= 0) {
            return BeamFault{BeamFault::Kind::span_length, i};
        }
        if (compute_section_inertia(beam.spans[i].section, beam.section_type) <= 0) {
            return BeamFault{BeamFault::Kind::span_inertia, i};
        }
    }
    for (const Side side : both_sides) {
        if (beam.ends[side].is_cantilever() && beam.ends[side].cantilever.span_length <= 0) {
            return BeamFault{.kind = BeamFault::Kind::cantilever_length, .side = side};
        }
    }
    return std::nullopt;
}

PatternSolution without_negligible_moments(PatternSolution solution) {
    for (double& moment : solution.support_moments) {
        drop_if_negligible(moment);
    }
    // The spans hold their own copy of the left moment, which must agree with the support moments
    // just changed. The reactions stay as solved.
    for (const int i : solution.spans.numbers()) {
        solution.spans[i].left_moment = solution.support_moments[i];
    }
    return solution;
}

/// The beam under its permanent loads, and under the live load of each place alone.
struct LoadCaseSolutions {
    PatternSolution dead;
    std::vector<PatternSolution> live;  // by place
};

LoadCaseSolutions solve_load_cases(const Beam& beam, const BeamSolver& solver) {
    LoadCaseSolutions cases{solver.solve(build_load_pattern(beam, dead_load_pattern)), {}};
    // The index in the vector is the place number, so places without live load are solved too and
    // none may be skipped.
    for (int place = 0; place < beam.place_count(); ++place) {
        cases.live.push_back(solver.solve(place_live_load(beam, place)));
    }
    return cases;
}

/// Starting from 0, as the design takes them.
MomentRange range_of(double least, double greatest) {
    // Extremes of -1800 and -800 give the range -1800 to 0.
    MomentRange range{std::min(least, 0.0), std::max(greatest, 0.0)};
    drop_if_negligible(range.min);
    drop_if_negligible(range.max);
    return range;
}

void widen_scales(Envelopes& envelopes, MomentRange moments) {
    raise_to_magnitude(envelopes.moment_abs_max, moments.min);
    raise_to_magnitude(envelopes.moment_abs_max, moments.max);
}

Envelopes envelopes_of(const Beam& beam, const Numbered<PatternSolution>& patterns,
                       const LoadCaseSolutions& cases) {
    Envelopes envelopes;
    // First by condition, then by support: span_forces relies on this order to rebuild the forces
    // of a span.
    for (const PatternSolution& pattern : patterns) {
        envelopes.support_moments.push_back(pattern.support_moments);
    }
    // These are the moments before small ones are dropped. Four live cases of 0.4 kgm add up to
    // 1.6, which would be lost if each were set to 0 first.
    envelopes.load_cases.dead = cases.dead.support_moments;
    for (const PatternSolution& solution : cases.live) {
        envelopes.load_cases.live.push_back(solution.support_moments);
    }
    for (const Side side : both_sides) {
        for (const SpanForces& cantilever : cantilever_load_cases(beam, side)) {
            raise_to_magnitude(envelopes.moment_abs_max, cantilever.end_moment(opposite(side)));
            raise_to_magnitude(envelopes.shear_abs_max, cantilever.end_shear(opposite(side)));
        }
    }
    for (const int support : beam.supports()) {
        // With -1000 from the dead load and -500, +200 and -300 from three live places, the least
        // is -1800 and the greatest -800.
        const auto [least, greatest] = extremes_over(
            cases.dead, cases.live,
            [&](const PatternSolution& solution) { return solution.support_moments[support]; });
        envelopes.supports.push_back(range_of(least.value, greatest.value));
        widen_scales(envelopes, envelopes.supports[support]);
    }
    for (const int span : beam.spans.numbers()) {
        // Reads the load cases stored above, so they must be complete before this loop.
        const SpanLoadCases span_cases = span_load_cases(beam, envelopes.load_cases, span);
        SpanEnvelope envelope{range_of(least_field_moment(span_cases).moment.value,
                                       greatest_moment(span_cases).moment.value)};
        for (const Side side : both_sides) {
            // The shear keeps its sign; only the choice between the two extremes goes by
            // magnitude.
            envelope.shear[side] =
                span_cases
                    .extremes([&](const SpanForces& forces) { return forces.end_shear(side); })
                    .of_larger_magnitude()
                    .value;
            raise_to_magnitude(envelopes.shear_abs_max, envelope.shear[side]);
        }
        widen_scales(envelopes, envelope.moment);
        envelopes.spans.push_back(envelope);
    }
    return envelopes;
}

/// The reactions under the full load if every span were simply supported.
Numbered<double> hinged_reactions(const Beam& beam) {
    Numbered<SpanForces> spans;
    for (const Span& span : beam.spans) {
        spans.push_back(SpanForces::between(span.span_length, span.full_load(), 0, 0));
    }
    return support_reactions(spans, {loaded_cantilever_forces(beam, Side::left),
                                     loaded_cantilever_forces(beam, Side::right)});
}

Numbered<ReactionEnvelope> reactions_of(const Beam& beam, const BeamSolver& solver,
                                        const LoadCaseSolutions& cases) {
    const auto& dead = cases.dead.support_reactions;
    const auto live = solver.solve(build_load_pattern(beam, live_load_pattern)).support_reactions;
    const auto hinged = hinged_reactions(beam);
    Numbered<ReactionEnvelope> reactions;
    for (const int j : beam.supports()) {
        const Extremes extremes = extremes_over(
            cases.dead, cases.live,
            [&](const PatternSolution& solution) { return solution.support_reactions[j]; });
        // The values follow the order of the fields in ReactionEnvelope. The last is a magnitude
        // without sign: two equal spans of 5 m on simple supports under 1000 kg/m in all give 6250
        // kg in the middle, where continuity governs, but 2500 kg at the ends, where the hinged
        // value exceeds 1875.
        reactions.push_back({extremes.of_larger_magnitude().value, extremes.least.value,
                             extremes.greatest.value, dead[j], live[j],
                             std::max(std::abs(hinged[j]), std::abs(dead[j] + live[j]))});
    }
    return reactions;
}

}  // namespace

std::variant<BeamAnalysis, BeamFault> compute_envelopes(const Beam& beam) {
    if (const auto fault = find_geometry_fault(beam)) {
        return *fault;
    }
    const auto solver = BeamSolver::factorise(beam);
    if (!solver) {
        return BeamFault{BeamFault::Kind::singular};
    }
    BeamAnalysis analysis;
    // Conditions count from 1, so the number of a condition is also its index in patterns.
    for (const int condition : Range{1, count_conditions(beam)}) {
        analysis.patterns.push_back(
            without_negligible_moments(solver->solve(build_load_pattern(beam, condition))));
    }
    const LoadCaseSolutions cases = solve_load_cases(beam, *solver);
    analysis.reactions = reactions_of(beam, *solver, cases);
    analysis.envelopes = envelopes_of(beam, analysis.patterns, cases);
    return analysis;
}

}  // namespace tirn::beam
