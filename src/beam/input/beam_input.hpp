#pragma once

#include "beam/model/beam.hpp"
#include "beam/model/design_defaults.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::beam {

Beam input_new_beam(Dialog& dialog, const BeamDesignDefaults& defaults);

/// Both ends anew, with all that a cantilever needs but its section.
void input_end_restraints(Dialog& dialog, Beam& beam);

/// Generic sections are not asked: the inertia of a cantilever changes no force.
void input_cantilever_sections(Dialog& dialog, Beam& beam);

}  // namespace tirn::beam
