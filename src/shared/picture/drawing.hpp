#pragma once

#include <string_view>

#include "platform/files.hpp"
#include "platform/screen/screen.hpp"
#include "shared/chain/configuration.hpp"
#include "shared/numbered.hpp"

// What every drawing needs besides the pen, which is `Screen::canvas()`.

namespace tirn {

struct BoundingBox {
    double x_min = 0;
    double x_max = 0;
    double y_min = 0;
    double y_max = 0;

    /// The box of a single point, from which to extend.
    static BoundingBox around(Point point) { return {point.x, point.x, point.y, point.y}; }

    double width() const { return x_max - x_min; }
    double height() const { return y_max - y_min; }
};

void extend_bounding_box(BoundingBox& box, Point point);

/// Switches to a clear screen in the active graphics mode, and gives its canvas.
Canvas& set_graphics_screen(Screen& screen, const Configuration& configuration);

/// Moves the text cursor to the cell under the graphics cursor, for a short label. The offset is in
/// hundredths of a row.
void locate_at_graphics_cursor(Screen& screen, int label_row_offset = 0);

/// The same for the labels that pictures record: it keeps further from the right edge and applies
/// the mode's row offset. Gives the cell.
TextCell locate_label_cell(Screen& screen, const GraphicsRow& mode);

/// Writes as much of a text as fits on the row, so that a picture never scrolls.
void write_on_picture(Screen& screen, TextCell cell, std::string_view text);
/// The same, ending in the last column but one.
void write_at_right(Screen& screen, int row, std::string_view text);

/// The nine colours of a package's drawings.
struct DrawingColours {
    NumberedArray<Colour, 9> items;

    static constexpr int outline_index = 8;
    static constexpr int text_index = 9;

    Colour operator[](int index) const { return items[index]; }
    Colour outline() const { return items[outline_index]; }
    Colour text() const { return items[text_index]; }
};

/// Reads `TIRN.COL` or `VEXARI.COL`.
DrawingColours read_colour_file(const Files& files, std::string_view path);

}  // namespace tirn
