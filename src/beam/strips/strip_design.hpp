#pragma once

#include <optional>

#include "beam/envelopes/placements.hpp"
#include "beam/envelopes/span_forces.hpp"
#include "beam/model/beam_model.hpp"
#include "beam/strips/section_design.hpp"

// Near a support the ribs of a floor are too narrow for the hogging moment. There the floor is cast
// solid, then semi-solid: with every second block left out, half way between rib and full width.

namespace tirn::beam {

/// How far from a support, in m. Nothing for a length that cannot be determined.
struct StripLengths {
    std::optional<double> solid;
    std::optional<double> semi_solid;  // which includes the solid strip

    bool are_determined() const { return solid && semi_solid; }
};

/// A section with what it has to carry and what it is given.
struct DesignedSection {
    MomentRange moments;                  // kgm
    double shear = 0;                     // kg
    std::optional<SectionDesign> design;  // nothing when it cannot be verified
    std::optional<StripLengths> strips;   // only at the support of a T section that can
};

struct SpanDesign {
    BothSides<DesignedSection> supports;
    DesignedSection middle;
};

/// How far from an end the hogging moment exceeds `capacity` (kgm). Nothing when it does so along
/// the whole span, or only away from the ends.
std::optional<double> hogging_reach(const SpanForces& forces, Side side, double capacity);

/// The greatest `hogging_reach` over every placement of the live load; nothing when a placement
/// leaves it undetermined.
std::optional<double> greatest_hogging_reach(const SpanLoadCases& cases, Side side,
                                             double capacity);

SpanDesign design_span(const BeamModel& model, int span);

/// The root section.
DesignedSection design_cantilever(const Beam& beam, Side side);

}  // namespace tirn::beam
