#pragma once

#include <initializer_list>

#include "frame/model/frame.hpp"

// Where an element stands in the building, from its nodes.

namespace tirn {

/// The column line, or the floor, on which all these nodes lie; 0 when there is no such one.
int common_column_line(const Frame& frame, std::initializer_list<int> nodes);
int common_floor(const Frame& frame, std::initializer_list<int> nodes);

}  // namespace tirn
