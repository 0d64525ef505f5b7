#pragma once

#include "frame/model/frame.hpp"
#include "shared/numbered.hpp"

namespace tirn {

/// The nodes in the order in which they get their equations. Their own numbers never change.
using NodeOrder = Numbered<int>;

NodeOrder given_order(const Frame& frame);

/// The place of each node in an order.
Numbered<int> places_in(const NodeOrder& order);

/// Whether the frame asks for it, and is not too large for it.
bool is_to_be_renumbered(const Frame& frame);

/// The breadth-first order with the narrowest band, or the given order if none is narrower. Where
/// no element leads on, the search starts again from the lowest node that it has not reached.
NodeOrder renumber_nodes(const Frame& frame);

}  // namespace tirn
