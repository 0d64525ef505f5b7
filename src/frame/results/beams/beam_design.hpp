#pragma once

#include <optional>

#include "frame/model/calc_options.hpp"
#include "frame/results/beams/beam_bending.hpp"
#include "frame/results/beams/beam_shear.hpp"
#include "frame/run/elements/element_stiffness.hpp"
#include "frame/run/forces/result_file.hpp"

namespace tirn {

/// One of the three stations of a beam.
struct DesignedStation {
    MomentRange moments;               // kgm
    std::optional<BeamStation> steel;  // nothing where the section cannot be designed
};

/// A beam as it stands, whichever way it was entered: its left end first, its upper steel on top,
/// sagging moments positive. The end stations lie at the faces of any rigid or eccentric ends.
struct BeamDesign {
    DesignedStation left;
    DesignedStation span;
    DesignedStation right;
    ShearDesign shear;

    bool designs_nothing() const { return !left.steel && !span.steel && !right.steel; }
};

/// For the envelope of the combination rows and of the minimum moments.
BeamDesign design_beam(const BeamSection& section, const BeamParams& params,
                       const MemberProperties& member, const MemberResultRecord& results);

}  // namespace tirn
