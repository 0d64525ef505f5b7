/*
 * Packs three fixities into the decimals of a support code, and reads them back.
 */
#include "frame/model/node.hpp"

#include <cmath>

namespace tirn {

RestraintCode RestraintCode::fixing(bool x, bool y, bool rotation) {
    const int digits = 100 * x + 10 * y + rotation;
    return {digits == 0 ? 0 : (1000 + digits) / 1000.0};
}

int RestraintCode::decimals() const {
    // Rounds, because 1.101 less 1 is not exactly 0.101.
    return static_cast<int>(std::lround(std::fmod(std::abs(value), 1.0) * 1000));
}

}  // namespace tirn
