#pragma once

#include <variant>

#include "beam/envelopes/beam_solver.hpp"
#include "beam/model/beam_model.hpp"

namespace tirn::beam {

/// The reactions of a support; kg, upward.
struct ReactionEnvelope {
    double reaction_max = 0;       // of the greatest magnitude over every placement, with its sign
    double reaction_min = 0;       // the least over every placement: below 0 the beam lifts
    double reaction_greatest = 0;  // the greatest over every placement: the most it presses
    double reaction_g = 0;         // under the permanent loads alone
    double reaction_q = 0;         // under the live load alone, on every span
    double reaction_v = 0;  // under both, at least as much as with hinges on all the supports
};

struct BeamAnalysis {
    Numbered<PatternSolution> patterns;
    Numbered<ReactionEnvelope> reactions;
    Envelopes envelopes;
};

/// Why a beam cannot be computed.
struct BeamFault {
    enum class Kind { span_length, span_inertia, cantilever_length, singular };

    Kind kind = Kind::singular;
    int span = 0;            // of the first two kinds
    Side side = Side::left;  // of the third
};

/// Throws `overflow` when the data are so far out of scale that a result is not finite.
std::variant<BeamAnalysis, BeamFault> compute_envelopes(const Beam& beam);

}  // namespace tirn::beam
