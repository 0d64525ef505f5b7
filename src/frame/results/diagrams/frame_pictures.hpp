#pragma once

#include "frame/results/diagrams/drawing_job.hpp"

// Pictures over the outline of the whole frame. Each function gives how many it has numbered.

namespace tirn {

/// One for each row that is drawn and, with several load conditions, their envelope, which is shown
/// but never stored.
int draw_frame_diagrams(const DrawingJob& job, DiagramKind kind);

int draw_deformed_shapes(const DrawingJob& job);

}  // namespace tirn
