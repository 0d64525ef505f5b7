#pragma once

#include <vector>

#include "frame/model/frame.hpp"

// What the members and panels of a frame take from the section library: the numbers in rising
// order, without those that no library can have.

namespace tirn {

std::vector<int> profiles_in_use(const Frame& frame);
std::vector<int> materials_in_use(const Frame& frame);

}  // namespace tirn
