/*
 * Turns a raster into one-bit dots for two kinds of output. For PDF, the dots are packed along the
 * rows and run-length coded; for an ESC/P printer, the image is first resampled to the printer's
 * resolution and then packed down the columns, in bands of eight rows. Both share the same packing
 * of eight pixels, which differs only in the direction of its step.
 */
#include "platform/printer/bitmap.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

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

/// A count of 0 to 127 announces one more bytes as they are, and one of 129 to 255 a byte that
/// stands 257 - count times.
std::string run_length_coded(std::string_view bytes) {
    constexpr std::size_t longest_run = 128;
    constexpr char end_mark = '\x80';
    std::string coded;
    while (!bytes.empty()) {
        const auto window = bytes.substr(0, longest_run);
        // In a window of one repeated byte the search gives npos, which the minimum turns into the
        // window's size.
        auto length = std::min(window.find_first_not_of(window.front()), window.size());
        if (length > 1) {
            coded += {static_cast<char>(257 - length), window.front()};
        } else {
            // Bytes are copied up to the next equal pair, where a run can start. AAAB becomes 254,
            // A, 0, B and then the end mark.
            length = static_cast<std::size_t>(std::ranges::adjacent_find(window) - window.begin());
            coded += static_cast<char>(length - 1);
            coded += window.substr(0, length);
        }
        bytes.remove_prefix(length);
    }
    return coded + end_mark;
}

}  // namespace

Bitmap inked(const Raster& image) {
    std::string bits;
    for (int y = 0; y < image.height; ++y) {
        // Eight pixels are read at each step, so the width must be a multiple of 8.
        for (int x = 0; x < image.width; x += 8) {
            bits += eight_dots(image, {x, y}, {1, 0});
        }
    }
    return {image.width, image.height, run_length_coded(bits)};
}

std::string escp_bit_image(const Raster& screen, PaperSize size) {
    constexpr double mm_per_inch = 25.4;
    constexpr char escape = 27;
    constexpr char ninety_dpi = 6;
    constexpr char band_height = 24;  // 216ths of an inch, which 8 dots fill
    const int width = static_cast<int>(std::lround(size.width / mm_per_inch * 90));
    // Rounded to whole bands of 8 dots: 100 mm give 35.4 bands, hence 35 bands or 280 dots.
    const int height = 8 * static_cast<int>(std::lround(size.height / mm_per_inch * 72 / 8));

    const Raster image = resampled(screen, width, height);
    std::string commands{escape, '3', band_height};
    for (int y = 0; y < height; y += 8) {
        // The count of columns goes low byte first: 567 columns are sent as 55 and 2.
        commands += {escape, '*', ninety_dpi, static_cast<char>(width % 256),
                     static_cast<char>(width / 256)};
        for (int x = 0; x < width; ++x) {
            commands += eight_dots(image, {x, y}, {0, 1});
        }
        commands += "\r\n";
    }
    // Puts the line spacing back to the printer's usual sixth of an inch, for the text that
    // follows.
    return commands + escape + '2';
}

}  // namespace tirn
