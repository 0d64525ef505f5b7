#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/screen/screen.hpp"

namespace tirn {

/// An image in the colours of the palette, row by row; 0 is the background.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Raster blank(int width, int height);

    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    auto fields() { return std::tie(width, height, pixels); }
};

/// The drawing alone.
Raster rasterise(const Canvas& canvas);
/// The drawing with the screen's text on it.
Raster rasterise(const Screen& screen);

/// The image in another size. When it shrinks, no line is lost.
Raster resampled(const Raster& image, int width, int height);

}  // namespace tirn
