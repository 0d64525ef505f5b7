#pragma once

#include "frame/model/frame.hpp"
#include "frame/model/run_products.hpp"
#include "frame/run/equations/renumbering.hpp"
#include "shared/numbered.hpp"

// All for a frame whose restraints and ties have passed the input checks.

namespace tirn {

inline constexpr int max_equations = 450;
inline constexpr int max_skyline_terms = 15000;

/// Whether a node takes its x from another.
bool is_slave(const Frame& frame, int node);

/// The equation of each freedom of an element, in the order of its matrices; 0 where there is none.
using ElementEquations = NumberedArray<int, 6>;

ElementEquations element_equations(const EquationTable& equations, const Member& member);
ElementEquations element_equations(const EquationTable& equations, const Panel& panel);

/// The start of a run's products: the equations, node by node (rotation, y, x), and their skyline.
/// A node that is tied to another has that node's x.
RunProducts number_equations(const Frame& frame, const NodeOrder& order);

/// How many terms of each column the skyline holds, the diagonal one included.
Numbered<int> column_heights(const RunProducts& run);

bool is_within_limits(const RunProducts& run);

}  // namespace tirn
