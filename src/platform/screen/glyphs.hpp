#pragma once

#include <array>
#include <cstdint>

namespace tirn {

/// Eight rows of eight dots, the leftmost in the highest bit.
using Glyph = std::array<std::uint8_t, 8>;

/// The shape of a character in a picture; a hollow box for one that has none.
Glyph find_glyph(char32_t character);

}  // namespace tirn
