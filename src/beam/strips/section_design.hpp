#pragma once

#include <optional>

#include "beam/model/beam.hpp"
#include "beam/model/beam_model.hpp"
#include "shared/mechanics/cracked_section.hpp"
#include "shared/mechanics/units.hpp"

namespace tirn::beam {

struct SectionDesign {
    double top_steel = 0;      // Afs, cmq
    double bottom_steel = 0;   // Afi, cmq
    SectionStresses stresses;  // under the larger moment
};

/// Whether sections can be designed with these parameters at all.
bool are_usable(const StripParams& params);

/// The least steel with which a section carries both moments (kgm) within the allowable stresses.
/// Nothing when no steel will do, or the sizes are not those of a section.
std::optional<SectionDesign> design_section(const SpanSection& section, MomentRange moments,
                                            const StripParams& params);

/// The moment (kgm) that brings the concrete of a rectangle (cm) to its allowable stress.
double resisting_moment(double width, double depth, BendingSteel steel, const StripParams& params);

}  // namespace tirn::beam
