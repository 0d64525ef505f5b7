/*
 * Decides which load lies on each span and cantilever in a numbered condition, and gives the
 * forces that follow directly from it. The conditions are the dead load, the live load, the
 * alternate spans, and then one for each support with beam on both sides. The solver takes the
 * patterns made here, and span_forces later rebuilds the same loads from the condition number, so
 * the numbering must stay the same between the two.
 */
#include "beam/envelopes/load_pattern.hpp"

#include <algorithm>

namespace tirn::beam {
namespace {

bool is_even(int number) {
    return number % 2 == 0;
}

bool has_live_load(const Beam& beam) {
    const auto is_loaded = [](const Span& span) { return span.live_load != 0; };
    return std::any_of(beam.spans.begin(), beam.spans.end(), is_loaded) ||
           is_loaded(beam.ends.left.cantilever) || is_loaded(beam.ends.right.cantilever);
}

/// The supports that have a pattern of their own: those with a span or cantilever on both sides.
Range continuous_supports(const Beam& beam) {
    // Three spans without cantilevers give supports 2 and 3; a cantilever at each end widens this
    // to 1 to 4.
    return {beam.ends.left.is_cantilever() ? 1 : 2,
            beam.span_count() + (beam.ends.right.is_cantilever() ? 1 : 0)};
}

/// `place` is the number of a span; the cantilevers count as spans 0 and N + 1.
bool carries_live_load(const Beam& beam, int place, int condition) {
    if (alternate_span_patterns.contains(condition)) {
        // An even condition loads the odd places and an odd one the even places, cantilevers
        // included.
        return !is_even(place + condition);
    }
    const int support =
        continuous_supports(beam).first + (condition - alternate_span_patterns.last - 1);
    // Counts the spans between this place and the support. For support 3, places 2 and 3 give 0
    // and are loaded, 1 and 4 give 1 and are not, 0 and 5 give 2 and are loaded again.
    const int spans_between = place < support ? support - 1 - place : place - support;
    return is_even(spans_between);
}

double pattern_load(const Beam& beam, const Span& span, int place, int condition) {
    switch (condition) {
        case dead_load_pattern: return span.dead_load;
        case live_load_pattern: return span.live_load;
        default:
            return carries_live_load(beam, place, condition) ? span.full_load() : span.dead_load;
    }
}

}  // namespace

int count_conditions(const Beam& beam) {
    if (!has_live_load(beam)) {
        return 1;
    }
    const Range supports = continuous_supports(beam);
    // A single span without cantilevers has the range 2 to 1, which adds 0.
    return alternate_span_patterns.last + (supports.last - supports.first + 1);
}

LoadPattern build_load_pattern(const Beam& beam, int condition) {
    LoadPattern pattern;
    for (const int span : beam.spans.numbers()) {
        pattern.condition_load.push_back(pattern_load(beam, beam.spans[span], span, condition));
    }
    pattern.cantilever_load = {
        pattern_load(beam, beam.ends.left.cantilever, 0, condition),
        pattern_load(beam, beam.ends.right.cantilever, beam.span_count() + 1, condition)};
    // The end loads belong to the permanent loads. Leaving them out here lets dead and live
    // results be added without counting them twice.
    pattern.has_end_loads = condition != live_load_pattern;
    return pattern;
}

LoadPattern place_live_load(const Beam& beam, int place) {
    LoadPattern pattern;
    for (const int span : beam.spans.numbers()) {
        pattern.condition_load.push_back(span == place ? beam.spans[span].live_load : 0);
    }
    for (const Side side : both_sides) {
        pattern.cantilever_load[side] =
            place == beam.place_of(side) ? beam.ends[side].cantilever.live_load : 0;
    }
    pattern.has_end_loads = false;
    return pattern;
}

// Needs no new solution, but the envelopes in the model must have been computed for its present
// beam.
SpanForces span_forces(const BeamModel& model, int span, int condition) {
    const Numbered<double>& moments = model.envelopes.support_moments[condition];
    return SpanForces::between(model.beam.spans[span].span_length,
                               build_load_pattern(model.beam, condition).condition_load[span],
                               moments[span], moments[span + 1]);
}

SpanForces cantilever_forces(const Beam& beam, Side side, const LoadPattern& pattern) {
    const BeamEnd& end = beam.ends[side];
    return SpanForces::cantilever(side, end.cantilever.span_length, pattern.cantilever_load[side],
                                  pattern.has_end_loads ? end.tip_force() : 0);
}

SpanForces loaded_cantilever_forces(const Beam& beam, Side side) {
    const BeamEnd& end = beam.ends[side];
    return SpanForces::cantilever(side, end.cantilever.span_length, end.cantilever.full_load(),
                                  end.tip_force());
}

// The live load of a cantilever is either absent or present, and loads on the spans do not change
// its forces, so two cases cover it. The tip force acts in both.
std::array<SpanForces, 2> cantilever_load_cases(const Beam& beam, Side side) {
    const BeamEnd& end = beam.ends[side];
    const double length = end.cantilever.span_length;
    return {SpanForces::cantilever(side, length, end.cantilever.dead_load, end.tip_force()),
            SpanForces::cantilever(side, length, end.cantilever.full_load(), end.tip_force())};
}

}  // namespace tirn::beam
