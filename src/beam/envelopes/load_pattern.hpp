#pragma once

#include "beam/envelopes/span_forces.hpp"
#include "beam/model/beam.hpp"
#include "beam/model/beam_model.hpp"

// Patterns 1 and 2 put the live load on the even and on the odd spans. Each later one belongs to a
// support: it loads the spans that meet there, and every second one beyond them.
//
// Under downward live load they hold the greatest hogging moment, downward reaction and shear of
// the usual sign at every support, and the greatest sagging moment around the middle of every span.
// The opposite of a support's pattern is not among them: sagging at an inner support, reversed
// shear and uplift, which a short span beside a long one has, can be greater than they show.

namespace tirn::beam {

inline constexpr int dead_load_pattern = -1;
inline constexpr int live_load_pattern = 0;
inline constexpr Range alternate_span_patterns{1, 2};

struct LoadPattern {
    Numbered<double> condition_load;    // kg/m on each span
    BothSides<double> cantilever_load;  // kg/m
    bool has_end_loads = true;          // tip forces and end couples, which are permanent
};

/// The patterns from 1 up that the envelopes need; only one for a beam without live load.
int count_conditions(const Beam& beam);

LoadPattern build_load_pattern(const Beam& beam, int condition);

/// The forces in a span under a pattern of a computed beam.
SpanForces span_forces(const BeamModel& model, int span, int condition);

/// The forces in a cantilever; all 0 at an end that has none.
SpanForces cantilever_forces(const Beam& beam, Side side, const LoadPattern& pattern);

/// The same under the whole of its loads.
SpanForces loaded_cantilever_forces(const Beam& beam, Side side);

}  // namespace tirn::beam
