#pragma once

namespace tirn {

/// A typed character, or one of the keys below. F1 to F9 arrive as '1' to '9', and F10 as '0'.
using Key = char32_t;

namespace key {

inline constexpr Key backspace = 8;
inline constexpr Key enter = 13;
inline constexpr Key escape = 27;

// Beyond the last character of Unicode.
inline constexpr Key up = 0x110000;
inline constexpr Key down = 0x110001;
inline constexpr Key left = 0x110002;
inline constexpr Key right = 0x110003;
inline constexpr Key page_up = 0x110004;
inline constexpr Key page_down = 0x110005;
inline constexpr Key home = 0x110006;
inline constexpr Key end = 0x110007;
inline constexpr Key shift_f2 = 0x110008;
inline constexpr Key shift_f4 = 0x110009;
inline constexpr Key other = 0x11000A;  ///< a key that means nothing to the suite

}  // namespace key

/// Whether a key is one that types no character: an arrow, a page key, and the like.
constexpr bool is_extended(Key pressed) {
    return pressed >= key::up;
}

}  // namespace tirn
