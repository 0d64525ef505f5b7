/*
 * Turns a raster of palette numbers into the escape text that makes a terminal draw it, in one of
 * two forms. The sixel form names every palette colour once, then goes down the image in bands of
 * six rows and overlays one pass for each colour found in the band. The kitty form looks up each
 * pixel's colour and sends it as base 64 in chunks. Both return the text and keep nothing between
 * calls.
 */
#include "platform/console/image_protocols.hpp"

#include <algorithm>

#include "platform/screen/palette.hpp"

namespace tirn {
namespace {

constexpr int band_height = 6;
constexpr char no_dots = '?';

// Sixel colours run from 0 to 100. Adding 127 rounds to the nearest: 170 gives 17127 / 255 = 67.
std::string percent(std::uint8_t intensity) {
    return ';' + std::to_string((intensity * 100 + 127) / 255);
}

/// The dots of one colour in the band that starts at `top`, a character for each column.
std::string band_dots(const Raster& image, int top, std::size_t colour) {
    std::string dots(static_cast<std::size_t>(image.width), no_dots);
    for (int y = top; y < std::min(top + band_height, image.height); ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Each row has its own bit, the top one being 1, so dots in the first and third rows
            // give '?' + 5, which is 'D'.
            dots[x] = static_cast<char>(dots[x] + (image.at(x, y) == colour ? 1 << (y - top) : 0));
        }
    }
    // With no dots at all, npos + 1 wraps to 0 and the whole text goes. The caller skips a colour
    // whose text is empty.
    return dots.erase(dots.find_last_not_of(no_dots) + 1);
}

void append_runs(std::string& text, std::string_view dots) {
    while (!dots.empty()) {
        const auto run = std::min(dots.find_first_not_of(dots.front()), dots.size());
        text +=
            run > 3 ? '!' + std::to_string(run) + dots.front() : std::string(dots.substr(0, run));
        dots.remove_prefix(run);
    }
}

/// Three bytes of colour make four characters of base 64.
void append_base64(std::string& text, Rgb colour) {
    constexpr std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const unsigned bits = colour.red << 16 | colour.green << 8 | colour.blue;
    for (const int shift : {18, 12, 6, 0}) {
        text += digits[bits >> shift & 63];
    }
}

}  // namespace

std::string sixel_image(const Raster& image) {
    auto text =
        "\x1bP0;1q\"1;1;" + std::to_string(image.width) + ';' + std::to_string(image.height);
    for (std::size_t colour = 0; colour < palette.size(); ++colour) {
        const auto [red, green, blue] = palette[colour];
        text += '#' + std::to_string(colour) + ";2" + percent(red) + percent(green) + percent(blue);
    }
    for (int top = 0; top < image.height; top += band_height) {
        text += top > 0 ? "-" : "";
        for (std::size_t colour = 0; colour < palette.size(); ++colour) {
            if (const auto dots = band_dots(image, top, colour); !dots.empty()) {
                text += '#' + std::to_string(colour);
                append_runs(text, dots);
                // Goes back to the start of the same band, so that the next colour is laid over
                // this one.
                text += '$';
            }
        }
    }
    return text + "\x1b\\";
}

std::string kitty_image(const Raster& image) {
    // At four characters a pixel this makes 4096, the most that the protocol allows in one chunk.
    constexpr std::size_t chunk = 1024;  // pixels
    auto keys = "a=T,f=24,q=2,C=1,z=-1,s=" + std::to_string(image.width) +
                ",v=" + std::to_string(image.height) + ',';
    std::string text;
    for (std::size_t first = 0; first < image.pixels.size(); first += chunk) {
        const auto end = std::min(first + chunk, image.pixels.size());
        text += "\x1b_G" + keys + (end < image.pixels.size() ? "m=1;" : "m=0;");
        for (auto pixel = first; pixel < end; ++pixel) {
            append_base64(text, palette[image.pixels[pixel]]);
        }
        text += "\x1b\\";
        // The first chunk alone describes the image. Those after it carry just m, which is 0 on
        // the last.
        keys.clear();
    }
    return text;
}

}  // namespace tirn
