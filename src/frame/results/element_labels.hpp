#pragma once

#include <string>

#include "frame/model/frame.hpp"

// How the design reports name an element and its place in the building. A label that its field
// would cut loses the blanks before its numbers instead.

namespace tirn {

/// The member and its two nodes.
std::string member_label(const Frame& frame, int member);

/// The floor and the column lines between which a beam spans.
std::string beam_location(const Frame& frame, const Member& member);
/// The line of a column, and the floors between which it stands.
std::string column_location(const Frame& frame, const Member& member);

/// The column line of a panel, and the floor of one of its levels.
std::string panel_location(const Frame& frame, const Panel& panel);
std::string level_location(const Frame& frame, int left_node, int right_node);

}  // namespace tirn
