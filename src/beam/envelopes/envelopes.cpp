#include "beam/envelopes/envelopes.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shared/text/numbers.hpp"

namespace tirn::beam {
namespace {

/// A moment that would be printed as 0 is 0, so that no steel is designed for it.
void drop_if_negligible(double& moment) {
    if (std::abs(moment) < 0.5) {
        moment = 0;
    }
}

void keep_larger_magnitude(double& kept, double value) {
    if (std::abs(value) > std::abs(kept)) {
        kept = value;
    }
}

void raise_to_magnitude(double& greatest, double value) {
    greatest = std::max(greatest, std::abs(require_finite(value)));
}

void widen(MomentRange& range, double moment) {
    range = {std::min(range.min, moment), std::max(range.max, moment)};
}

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
    for (const int i : solution.spans.numbers()) {
        solution.spans[i].left_moment = solution.support_moments[i];
    }
    return solution;
}

void include_span(Envelopes& envelopes, const Beam& beam, int span, const SpanForces& forces) {
    SpanEnvelope& envelope = envelopes.spans[span];
    for (const Side side : both_sides) {
        keep_larger_magnitude(envelope.shear[side], forces.end_shear(side));
        raise_to_magnitude(envelopes.shear_abs_max, forces.end_shear(side));
    }
    if (!forces.peaks_inside()) {
        return;
    }
    if (!beam.options.has(BeamOption::full_print)) {
        drop_if_negligible(envelope.moment.min);
        drop_if_negligible(envelope.moment.max);
    }
    widen(envelope.moment, forces.peak_moment());
    raise_to_magnitude(envelopes.moment_abs_max, forces.peak_moment());
}

Envelopes envelopes_of(const Beam& beam, const Numbered<PatternSolution>& patterns) {
    Envelopes envelopes;
    envelopes.spans.resize(beam.span_count());
    envelopes.supports.resize(beam.supports().last);
    for (const Side side : both_sides) {
        const SpanForces cantilever = loaded_cantilever_forces(beam, side);
        raise_to_magnitude(envelopes.moment_abs_max, cantilever.end_moment(opposite(side)));
        raise_to_magnitude(envelopes.shear_abs_max, cantilever.end_shear(opposite(side)));
    }
    for (const PatternSolution& pattern : patterns) {
        envelopes.support_moments.push_back(pattern.support_moments);
        for (const int support : beam.supports()) {
            widen(envelopes.supports[support], pattern.support_moments[support]);
            raise_to_magnitude(envelopes.moment_abs_max, pattern.support_moments[support]);
        }
        for (const int span : beam.spans.numbers()) {
            include_span(envelopes, beam, span, pattern.spans[span]);
        }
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
                                        const Numbered<PatternSolution>& patterns) {
    const auto dead = solver.solve(build_load_pattern(beam, dead_load_pattern)).support_reactions;
    const auto live = solver.solve(build_load_pattern(beam, live_load_pattern)).support_reactions;
    const auto hinged = hinged_reactions(beam);
    Numbered<ReactionEnvelope> reactions;
    for (const int j : beam.supports()) {
        double greatest = 0;
        for (const PatternSolution& pattern : patterns) {
            keep_larger_magnitude(greatest, pattern.support_reactions[j]);
        }
        reactions.push_back({greatest, dead[j], live[j],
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
    for (const int condition : Range{1, count_conditions(beam)}) {
        analysis.patterns.push_back(
            without_negligible_moments(solver->solve(build_load_pattern(beam, condition))));
    }
    analysis.reactions = reactions_of(beam, *solver, analysis.patterns);
    analysis.envelopes = envelopes_of(beam, analysis.patterns);
    return analysis;
}

}  // namespace tirn::beam
