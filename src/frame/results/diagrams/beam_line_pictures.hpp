#pragma once

#include "frame/results/diagrams/drawing_job.hpp"

namespace tirn {

/// A picture to scale, with all the combination rows, for each line of beams or loaded members that
/// follow one another in number, node and direction. Gives how many it has numbered.
int draw_beam_line_diagrams(const DrawingJob& job, DiagramKind kind);

}  // namespace tirn
