#pragma once

#include <array>

#include "beam/envelopes/span_forces.hpp"
#include "beam/model/beam.hpp"
#include "beam/model/beam_model.hpp"

// Patterns 1 and 2 put the live load on the even and on the odd spans. Each later one belongs to a
// support: it loads the spans that meet there, and every second one beyond them.
//
// They are the patterns that the tables print and the diagrams draw. They miss some extremes (the
// opposite of a support's pattern is not among them: sagging at an inner support, reversed shear
// and uplift), so the envelopes are taken over every placement of the live load instead.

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

/// The live load of one place alone (see `Beam::place_count`), without the end loads.
LoadPattern place_live_load(const Beam& beam, int place);

/// The forces in a span under a pattern of a computed beam.
SpanForces span_forces(const BeamModel& model, int span, int condition);

/// The forces in a cantilever; all 0 at an end that has none.
SpanForces cantilever_forces(const Beam& beam, Side side, const LoadPattern& pattern);

/// The same under the whole of its loads.
SpanForces loaded_cantilever_forces(const Beam& beam, Side side);

/// The forces in a cantilever without its live load, and with it.
std::array<SpanForces, 2> cantilever_load_cases(const Beam& beam, Side side);

}  // namespace tirn::beam
