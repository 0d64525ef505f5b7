#pragma once

#include <optional>

#include "frame/model/calc_options.hpp"
#include "frame/results/beams/beam_bending.hpp"
#include "frame/results/beams/beam_shear.hpp"
#include "frame/run/elements/element_stiffness.hpp"
#include "frame/run/forces/result_file.hpp"

namespace tirn {

/// The end stations lie at the faces of any rigid or eccentric ends.
struct BeamDesign {
    BeamStation left;  // end i
    BeamStation span;
    BeamStation right;  // end j
    ShearDesign shear;
};

/// For the envelope of the combination rows and of the minimum moments. Nothing when one of the
/// stations cannot be designed.
std::optional<BeamDesign> design_beam(const BeamSection& section, const BeamParams& params,
                                      const MemberProperties& member,
                                      const MemberResultRecord& results);

}  // namespace tirn
