/*
 * Finds the place of a stiffness term in the packed upper triangle.
 */
#include "frame/model/floors.hpp"

#include <algorithm>

namespace tirn {

int FloorMatrix::term(int row, int column) const {
    const auto [low, high] = std::minmax(row, column);
    checked_index(low, floor_count());
    checked_index(high, floor_count());
    // Terms (2, 3) and (3, 2) both give 3 * 2 / 2 + 2 = 5.
    return high * (high - 1) / 2 + low;
}

}  // namespace tirn
