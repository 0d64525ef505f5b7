#pragma once

#include <string>
#include <string_view>

#include "platform/screen/raster.hpp"

// The two ways in which terminals take an image. Each puts it at the cursor.

namespace tirn {

std::string sixel_image(const Raster& image);

/// The image lies under the terminal's text.
std::string kitty_image(const Raster& image);
inline constexpr std::string_view kitty_delete_images = "\x1b_Ga=d,d=A,q=2\x1b\\";

}  // namespace tirn
