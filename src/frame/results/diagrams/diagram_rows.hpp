#pragma once

#include <vector>

#include "frame/model/frame.hpp"

namespace tirn {

/// The combination rows that get a picture of their own: all of them, or the permanent loads and
/// the pair with the greatest overturning moment. Only the first for a frame without floors.
std::vector<int> rows_to_draw(const Frame& frame, bool all_rows);

}  // namespace tirn
