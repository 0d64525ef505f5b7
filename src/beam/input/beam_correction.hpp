#pragma once

#include <optional>

#include "beam/model/beam.hpp"
#include "beam/model/design_defaults.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn::beam {

/// The correction menu. Gives the corrected beam, or nothing when the user has only looked.
std::optional<Beam> correct_beam(Dialog& dialog, Beam beam, const BeamDesignDefaults& defaults);

}  // namespace tirn::beam
