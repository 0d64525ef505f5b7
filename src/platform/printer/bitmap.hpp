#pragma once

#include <string>
#include <tuple>

#include "platform/screen/raster.hpp"

namespace tirn {

/// A picture in ink: row by row, eight dots to a byte, the leftmost in the highest bit. The bytes
/// are run-length coded as PDF wants them, for a drawing is nearly all paper.
struct Bitmap {
    int width = 0;  // a multiple of 8
    int height = 0;
    std::string runs;

    auto fields() { return std::tie(width, height, runs); }
};

/// Ink wherever the image is not background.
Bitmap inked(const Raster& image);

/// How large a hard copy is on paper.
struct PaperSize {
    double width;   // mm
    double height;  // mm

    auto fields() { return std::tie(width, height); }
    friend bool operator==(PaperSize, PaperSize) = default;
};

/// The ESC/P commands that print a screen `size` large, at 90 dots to the inch across and 72 down.
std::string escp_bit_image(const Raster& screen, PaperSize size);

}  // namespace tirn
