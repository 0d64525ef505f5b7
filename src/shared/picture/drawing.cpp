/*
 * Places text over a picture and reads its colours. The graphics cursor's pixel is scaled to a
 * text cell, the text cursor is set there, and writing is cut where the row ends. The two label
 * functions share that scaling and differ in row offset and right margin.
 */
#include "shared/picture/drawing.hpp"

#include <algorithm>
#include <cmath>

#include "platform/text.hpp"
#include "shared/text/records.hpp"

namespace tirn {
namespace {

/// The cell under the graphics cursor; halves go to the even row or column.
TextCell cell_at_graphics_cursor(const Screen& screen, double row_offset) {
    const Canvas& canvas = screen.canvas();
    const auto [x, y] = canvas.cursor_pixel();
    // Clamped before rounding, so the result stays within 1..count. With 25 rows and a height of
    // 350, y = 175 gives 12.5 and so row 12.
    const auto nearest = [](double position, int count) {
        return static_cast<int>(std::nearbyint(std::clamp<double>(position, 1, count)));
    };
    return {
        nearest(1.0 * y * screen.rows() / std::max(canvas.height(), 1) + row_offset, screen.rows()),
        nearest(1.0 * x * Screen::columns / std::max(canvas.width(), 1), Screen::columns)};
}

}  // namespace

// A default box already holds (0, 0); start from `BoundingBox::around` unless the origin belongs
// in it.
void extend_bounding_box(BoundingBox& box, Point point) {
    box = {std::min(box.x_min, point.x), std::max(box.x_max, point.x), std::min(box.y_min, point.y),
           std::max(box.y_max, point.y)};
}

Canvas& set_graphics_screen(Screen& screen, const Configuration& configuration) {
    const GraphicsRow& mode = configuration.graphics();
    screen.set_graphics_mode(mode.screen_mode, mode.text_rows);
    return screen.canvas();
}

void locate_at_graphics_cursor(Screen& screen, int label_row_offset) {
    const auto [row, column] = cell_at_graphics_cursor(screen, label_row_offset / 100.0);
    // With 80 columns, 78 to 80 become 76 to 78, and 77 stays.
    screen.locate(row, column > Screen::columns - 3 ? column - 2 : column);
}

TextCell locate_label_cell(Screen& screen, const GraphicsRow& mode) {
    const auto [row, column] = cell_at_graphics_cursor(screen, mode.label_row_offset / 100.0);
    screen.locate(row, column > Screen::columns - 5 ? column - 4 : column);
    return screen.cursor();
}

void write_on_picture(Screen& screen, TextCell cell, std::string_view text) {
    screen.locate(cell);
    // The room is counted from where the cursor now stands: at column 71 of 80, ten columns.
    screen.write(first_columns(text, Screen::columns - screen.cursor().column + 1));
}

void write_at_right(Screen& screen, int row, std::string_view text) {
    // With 80 columns, a text 10 wide starts at 70 and ends at 79; one too wide starts at 1 and is
    // cut.
    write_on_picture(screen, {row, std::max(Screen::columns - text_width(text), 1)}, text);
}

DrawingColours read_colour_file(const Files& files, std::string_view path) {
    RecordReader reader(files, path, Layout::line_by_line);
    DrawingColours colours;
    for (Colour& colour : colours.items) {
        colour = reader.integer({0, 15});
        reader.end_record();
    }
    reader.end_file();
    return colours;
}

}  // namespace tirn
