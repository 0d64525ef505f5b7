#pragma once

#include "frame/model/frame.hpp"
#include "shared/dialog/dialog.hpp"

namespace tirn {

/// Coordinates, floor and, if wanted, column line of every node. Each is tied to its floor.
void input_nodes(Dialog& dialog, Frame& frame, bool with_column_lines);
void input_restraints(Dialog& dialog, Frame& frame);
void input_masters(Dialog& dialog, Frame& frame);
void input_floor_masters(Dialog& dialog, Frame& frame);

}  // namespace tirn
