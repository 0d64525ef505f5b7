#pragma once

#include <optional>

#include "beam/envelopes/load_pattern.hpp"
#include "beam/envelopes/span_forces.hpp"
#include "beam/model/beam.hpp"
#include "shared/mechanics/skyline.hpp"

namespace tirn::beam {

/// kg/cmq. Only the share of a moment that an end spring takes depends on it.
inline constexpr double concrete_modulus = 300000;

/// cm^4 about the centroid; 0 for a section without area or depth.
double compute_section_inertia(const SpanSection& section, SectionType type);

/// A beam in equilibrium under one load pattern.
struct PatternSolution {
    Numbered<SpanForces> spans;
    BothSides<SpanForces> cantilevers;
    Numbered<double> support_moments;    // kgm; at an end support, on the side of the span
    Numbered<double> support_reactions;  // kg, upward
};

/// The displacement method, with the rotations of the supports (clockwise) as unknowns.
class BeamSolver {
public:
    /// Nothing when the stiffness is singular. The beam must outlive the solver.
    static std::optional<BeamSolver> factorise(const Beam& beam);

    /// Throws `overflow` when a result is not finite.
    PatternSolution solve(const LoadPattern& pattern) const;

private:
    BeamSolver(const Beam& beam, CholeskyFactor factor) : beam_(beam), factor_(std::move(factor)) {}

    Numbered<double> support_rotations(const LoadPattern& pattern) const;

    const Beam& beam_;
    CholeskyFactor factor_;
};

/// What each support carries of the spans and cantilevers that meet there; kg, upward.
Numbered<double> support_reactions(const Numbered<SpanForces>& spans,
                                   const BothSides<SpanForces>& cantilevers);

}  // namespace tirn::beam
