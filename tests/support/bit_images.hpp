#pragma once

#include <string>

namespace tirn::testing {

/// How many bands of an ESC/P bit image `dots_across` wide, of 8 dots at 72 to the inch, the
/// printer's commands hold.
inline int bit_image_bands(const std::string& commands, int dots_across) {
    const std::string band_start{'\x1b', '*', '\x06', static_cast<char>(dots_across % 256),
                                 static_cast<char>(dots_across / 256)};
    int found = 0;
    for (auto at = commands.find(band_start); at != std::string::npos;
         at = commands.find(band_start, at + 1)) {
        ++found;
    }
    return found;
}

}  // namespace tirn::testing
