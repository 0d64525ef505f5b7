#include "platform/printer/bitmap.hpp"

namespace tirn {
namespace {

/// Eight pixels from `start`, a `step` apart, the first in the highest bit.
char eight_dots(const Raster& image, Pixel start, Pixel step) {
    unsigned dots = 0;
    for (int k = 0; k < 8; ++k) {
        dots = dots << 1 | (image.at(start.x + k * step.x, start.y + k * step.y) != 0 ? 1 : 0);
    }
    return static_cast<char>(dots);
}

}  // namespace

Bitmap inked(const Raster& image) {
    Bitmap bitmap{image.width, image.height, {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; x += 8) {
            bitmap.bits += eight_dots(image, {x, y}, {1, 0});
        }
    }
    return bitmap;
}

std::string escp_bit_image(const Raster& screen) {
    // At 90 dots to the inch across and 72 down, these make 4:3.
    constexpr int width = 640;
    constexpr int height = 384;
    constexpr char escape = 27;
    constexpr char ninety_dpi = 6;
    constexpr char band_height = 24;  // 216ths of an inch

    const Raster image = resampled(screen, width, height);
    std::string commands{escape, '3', band_height};
    for (int y = 0; y < height; y += 8) {
        commands += {escape, '*', ninety_dpi, static_cast<char>(width % 256), width / 256};
        for (int x = 0; x < width; ++x) {
            commands += eight_dots(image, {x, y}, {0, 1});
        }
        commands += "\r\n";
    }
    return commands + escape + '2';
}

}  // namespace tirn
