#pragma once

#include <algorithm>
#include <optional>

#include "shared/mechanics/cracked_section.hpp"

// The upper and lower steel of a rectangular beam section.

namespace tirn {

struct BeamSection {
    double width = 0;  // cm
    double depth = 0;  // cm
    double cover = 0;  // cm

    double effective_depth() const { return depth - cover; }
};

/// The extremes of the moments that a section meets, 0 among them. In kgm, sagging positive.
struct MomentRange {
    double least = 0;
    double greatest = 0;

    void include(double moment) {
        least = std::min(least, moment);
        greatest = std::max(greatest, moment);
    }
};

struct BeamStation {
    MomentRange moments;
    double upper_steel = 0;    // cmq
    double lower_steel = 0;    // cmq
    SectionStresses stresses;  // under the larger moment
};

/// Sizes the section for the larger of the two moments, then adds what the other one needs and
/// what keeps every stress, the compression bars' included, admissible under both. Nothing for a
/// section that cannot be designed.
std::optional<BeamStation> design_beam_station(const BeamSection& section,
                                               const AllowableStresses& allowable,
                                               MomentRange moments);

}  // namespace tirn
