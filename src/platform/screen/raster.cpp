/*
 * Turns a canvas or a whole screen into an image of palette numbers, and brings such an image to
 * another size. A screen in graphics mode starts from its drawing, whose waiting strokes are
 * played back by `pixels()`, and one in text mode from an empty image; the characters are then
 * drawn on top, dot by dot.
 */
#include "platform/screen/raster.hpp"

#include <algorithm>

#include "platform/screen/glyphs.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr int text_cell_height = 16;  // pixels, in text mode

void draw_glyph(Raster& image, Pixel corner, int height, Cell cell) {
    const Glyph glyph = find_glyph(cell_character(cell.code));
    for (int y = 0; y < height; ++y) {
        // Stretches the eight rows of the glyph over the cell: at a height of 16 each row comes
        // twice, at 14 some come once.
        const unsigned dots = glyph[static_cast<std::size_t>(y) * glyph.size() / height];
        for (int x = 0; x < Screen::cell_width; ++x) {
            if ((dots << x & 0x80) != 0) {
                // Colour 0 is the background of an image, so a black character would vanish; it is
                // drawn in white.
                image.at(corner.x + x, corner.y + y) =
                    cell.foreground == 0 ? white : cell.foreground;
            }
        }
    }
}

/// The pixels `first` up to `end` of the old size that fall on one of the new size.
struct Span {
    int first;
    int end;
};

// Shrinking 640 to 200, position 0 covers pixels 0 to 2 and position 1 covers 3 to 5; spans meet,
// so no pixel is skipped. Enlarging 200 to 640, position 1 would cover none, and `first + 1` gives
// it pixel 0.
Span span_of(int position, int new_size, int old_size) {
    const int first = position * old_size / new_size;
    return {first, std::max((position + 1) * old_size / new_size, first + 1)};
}

// Takes the first pixel that is not background, by rows from the top, so a line one pixel wide
// survives. Where colours meet in a span, the topmost wins.
std::uint8_t first_colour(const Raster& image, Span across, Span down) {
    for (int y = down.first; y < down.end; ++y) {
        for (int x = across.first; x < across.end; ++x) {
            if (image.at(x, y) != 0) {
                return image.at(x, y);
            }
        }
    }
    return 0;
}

}  // namespace

Raster Raster::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
}

Raster rasterise(const Canvas& canvas) {
    return {canvas.width(), canvas.height(), canvas.pixels()};
}

Raster rasterise(const Screen& screen) {
    // In text mode the canvas has no size, so the image gets its size from the rows and columns.
    const bool text_mode = screen.mode() == 0;
    const int height = text_mode ? text_cell_height : screen.cell_height();
    Raster image = text_mode
                       ? Raster::blank(Screen::columns * Screen::cell_width, screen.rows() * height)
                       : rasterise(screen.canvas());
    for (int row = 1; row <= screen.rows(); ++row) {
        for (int column = 1; column <= Screen::columns; ++column) {
            if (const Cell cell = screen.cell(row, column); cell.code != ' ') {
                draw_glyph(image, {(column - 1) * Screen::cell_width, (row - 1) * height}, height,
                           cell);
            }
        }
    }
    return image;
}

Raster resampled(const Raster& image, int width, int height) {
    Raster result = Raster::blank(width, height);
    for (int y = 0; y < height; ++y) {
        const Span down = span_of(y, height, image.height);
        for (int x = 0; x < width; ++x) {
            result.at(x, y) = first_colour(image, span_of(x, width, image.width), down);
        }
    }
    return result;
}

}  // namespace tirn
