#pragma once

#include <tuple>
#include <vector>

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
    MomentRange moment;       // the greatest anywhere; the least at mid-span and inner zero shear
    BothSides<double> shear;  // of the greatest magnitude over every placement, with its sign
};

/// The support moments under the permanent loads alone, and under the live load of each place
/// alone: those of any placement of the live load are the sum of some of them.
struct LoadCaseMoments {
    Numbered<double> dead;
    std::vector<Numbered<double>> live;  // by place, see `Beam::place_count`

    auto fields() { return std::tie(dead, live); }
};

/// What a run leaves for the strip design and the diagrams. The extremes are over every placement
/// of the live load on whole spans and cantilevers; the load patterns are those of the tables.
struct Envelopes {
    Numbered<Numbered<double>> support_moments;  // by pattern, then by support
    LoadCaseMoments load_cases;
    Numbered<MomentRange> supports;
    Numbered<SpanEnvelope> spans;
    double moment_abs_max = 0;
    double shear_abs_max = 0;

    int condition_count() const { return support_moments.size(); }

    auto fields() {
        return std::tie(support_moments, load_cases, supports, spans, moment_abs_max,
                        shear_abs_max);
    }
};

/// The model part of the package's chain state.
struct BeamModel {
    Beam beam;
    Envelopes envelopes;  // of the last run

    auto fields() { return std::tie(beam, envelopes); }
};

}  // namespace tirn::beam
