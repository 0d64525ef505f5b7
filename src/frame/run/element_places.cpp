/*
 * Compares one field of some nodes with that of the first; the two public functions differ only in
 * the field.
 */
#include "frame/run/element_places.hpp"

#include <algorithm>

namespace tirn {
namespace {

int common_place(const Frame& frame, std::initializer_list<int> nodes, int Node::*place) {
    // The list must not be empty. Floors 2 and 2 give 2; floors 2 and 3 give 0.
    const int first = frame.nodes[*nodes.begin()].*place;
    const auto agrees = [&](int node) { return frame.nodes[node].*place == first; };
    return std::ranges::all_of(nodes, agrees) ? first : 0;
}

}  // namespace

int common_column_line(const Frame& frame, std::initializer_list<int> nodes) {
    return common_place(frame, nodes, &Node::column_line);
}

int common_floor(const Frame& frame, std::initializer_list<int> nodes) {
    return common_place(frame, nodes, &Node::floor);
}

}  // namespace tirn
