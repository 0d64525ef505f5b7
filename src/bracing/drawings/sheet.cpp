/*
 * Puts text on a picture, moving between points in metres, text cells and pixels. Constructing a
 * sheet switches the screen to graphics and selects the notes colour. Titles and file names depend
 * on the view options, while labels are written whenever they are asked for.
 */
#include "bracing/drawings/sheet.hpp"

#include <algorithm>
#include <utility>

#include "platform/text.hpp"
#include "shared/manager/replay.hpp"

namespace tirn::bracing {

SheetColours read_sheet_colours(const Files& files, const Configuration& folders) {
    const auto colours = read_colour_file(files, folders.data_folder + "TIRN.COL");
    return {.notes = colours[8], .structure = colours[9]};
}

Sheet::Sheet(Screen& screen, const CommonState& state, SheetColours colours, ViewOptions options,
             std::string building_file)
    : screen_(screen),
      state_(state),
      colours_(colours),
      options_(options),
      building_file_(std::move(building_file)) {
    set_graphics_screen(screen_, state_);
    use_notes_colour();
}

// The cell is found by really moving the pen and then the text cursor, so both are left at the new
// place.
TextCell Sheet::label_cell(Point point) const {
    canvas().move_to(point);
    locate_at_graphics_cursor(screen_, state_.graphics().label_row_offset);
    return screen_.cursor();
}

bool Sheet::has_room(TextCell first, int width) const {
    // One column is checked on each side too, so that labels do not touch. The added blank stands
    // before column 1 and shifts the row by one: a label of width 3 at column 5 has columns 4 to 8
    // examined.
    const auto texts = text_columns(" " + screen_.row_text(first.row), first.column, width + 2);
    if (first.column + width - 1 > Screen::columns || !trimmed(texts).empty()) {
        return false;
    }
    const int cell_width = canvas().width() / Screen::columns;
    const int cell_height = canvas().height() / screen_.rows();
    // Cells count from 1 and pixels from 0. The test of the last column above keeps the scan
    // within the canvas width.
    const Pixel corner{(first.column - 1) * cell_width, (first.row - 1) * cell_height};
    for (int y = corner.y; y < corner.y + cell_height; ++y) {
        for (int x = corner.x; x < corner.x + width * cell_width; ++x) {
            if (canvas().at(x, y) != 0) {
                return false;
            }
        }
    }
    return true;
}

void Sheet::label(TextCell cell, std::string_view text) const {
    // A label too near the right edge is moved left until it just fits: with 80 columns, one of
    // width 3 starts at 78 at most.
    cell.column = std::min(cell.column, Screen::columns + 1 - text_width(text));
    write_on_picture(screen_, cell, text);
}

void Sheet::title(TextCell cell, std::string_view text) const {
    if (options_.title) {
        write_on_picture(screen_, cell, text);
    }
}

void Sheet::file_label(int row, std::string_view words, std::string_view name) const {
    if (options_.file_name) {
        write_at_right(screen_, row,
                       std::string(words) + bracketed_file_name(options_, state_, name));
    }
}

}  // namespace tirn::bracing
