#pragma once

#include <tuple>

#include "beam/model/beam.hpp"
#include "shared/numbered.hpp"

// Moments are in kgm, sagging positive. Shears are in kg, positive at the left end of a simply
// supported span under downward load.

namespace tirn::beam {

/// The least and the greatest of some moments and 0.
struct MomentRange {
    double min = 0;
    double max = 0;

    bool is_nil() const { return min == 0 && max == 0; }
};

struct SpanEnvelope {
    MomentRange moment;       // at the points of zero shear within the span
    BothSides<double> shear;  // of the greatest magnitude over the patterns, with its sign
};

/// What the load patterns of a run leave for the strip design and the diagrams.
struct Envelopes {
    Numbered<Numbered<double>> support_moments;  // by pattern, then by support
    Numbered<MomentRange> supports;
    Numbered<SpanEnvelope> spans;
    double moment_abs_max = 0;
    double shear_abs_max = 0;

    int condition_count() const { return support_moments.size(); }

    auto fields() {
        return std::tie(support_moments, supports, spans, moment_abs_max, shear_abs_max);
    }
};

/// The model part of the package's chain state.
struct BeamModel {
    Beam beam;
    Envelopes envelopes;  // of the last run

    auto fields() { return std::tie(beam, envelopes); }
};

}  // namespace tirn::beam
