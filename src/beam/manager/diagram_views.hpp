#pragma once

#include "beam/manager/beam_manager.hpp"

// The stored drawings of the job in hand, which must have a scheme.

namespace tirn::beam {

/// The scheme under the manager's menu.
void draw_small_scheme(const BeamManager& manager);

/// The scheme at full size, until a key that does not ask for it again.
void show_scheme(BeamManager& manager);

/// The envelope diagrams, one or two to a screen.
void show_diagrams(BeamManager& manager);

}  // namespace tirn::beam
