#pragma once

#include "beam/model/beam.hpp"
#include "beam/model/design_defaults.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::beam {

/// The run options and the design parameters of a beam anew, starting from the standard ones.
void input_options(Dialog& dialog, Beam& beam, const BeamDesignDefaults& defaults);

/// The parameter series, then the standard parameters, then the standard options.
void edit_beam_design_defaults(Dialog& dialog, BeamDesignDefaults& defaults);

}  // namespace tirn::beam
