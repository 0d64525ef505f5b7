/*
 * Turns the emulated screen into the bytes that bring a terminal up to date. Answers from the
 * terminal select the way pictures are sent: as kitty images, as sixels or, failing both, as
 * braille characters. Text and braille go through a page of cells compared with the page last
 * shown, so that just the differences are sent. Pictures are sent whole, but not again while their
 * fingerprint is unchanged. `shown_` and `picture_` record what the terminal displays, and
 * `forget` resets both when one kind of output gives way to another.
 */
#include "platform/console/display.hpp"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <vector>

#include "platform/console/image_protocols.hpp"
#include "platform/screen/palette.hpp"
#include "platform/screen/raster.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr std::string_view hide_cursor = "\x1b[?25l";
constexpr std::string_view show_cursor = "\x1b[?25h";
constexpr PageCell black_cell{' ', 7, 0};

/// The numbers of a control sequence, in order.
std::vector<int> parameters_of(std::string_view sequence) {
    std::vector<int> numbers;
    for (const char* place = sequence.begin(); place < sequence.end();) {
        int number = 0;
        const auto [end, problem] = std::from_chars(place, sequence.end(), number);
        if (problem == std::errc{}) {
            numbers.push_back(number);
        }
        // Where no number starts, `from_chars` does not advance, so one character is skipped by
        // hand. "[6;16;8t" gives 6, 16 and 8.
        place = std::max(end, place + 1);
    }
    return numbers;
}

std::string move_cursor(int row, int column) {
    // Pages count rows and columns from 0, the terminal from 1.
    return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

// Gives the tail of a colour parameter; the caller puts 38 before it for the text or 48 for the
// background.
std::string true_colour(std::uint8_t colour) {
    const auto [red, green, blue] = palette[colour];
    return ";2;" + std::to_string(red) + ';' + std::to_string(green) + ';' + std::to_string(blue);
}

std::string set_colours(PageCell cell) {
    const bool painted = cell.background != PageCell::unpainted;
    // 49 selects the terminal's own background, for cells that leave it unpainted.
    return "\x1b[38" + true_colour(cell.foreground) +
           (painted ? ";48" + true_colour(cell.background) : ";49") + 'm';
}

/// The bytes that turn one page into another of the same size.
std::string changes(const Page& before, const Page& after) {
    std::string bytes;
    // The colours last sent. They outlive skipped cells and row ends, so they are sent again just
    // when a written cell needs others.
    std::optional<PageCell> pen;
    for (int row = 0; row < after.rows; ++row) {
        // True while the cursor already stands on the next cell. If columns 3, 4 and 6 of a row
        // differ, the cursor is moved to 3 and to 6. Starting each row with false avoids relying
        // on the terminal to wrap lines.
        bool in_place = false;
        for (int column = 0; column < after.columns; ++column) {
            const PageCell cell = after.at(row, column);
            if (cell == before.at(row, column)) {
                in_place = false;
                continue;
            }
            if (!in_place) {
                bytes += move_cursor(row, column);
            }
            if (!pen || pen->foreground != cell.foreground || pen->background != cell.background) {
                bytes += set_colours(cell);
            }
            append_character(bytes, cell.character);
            pen = cell;
            in_place = true;
        }
    }
    return bytes;
}

std::string clear_to(PageCell cell) {
    // Colours go first because many terminals erase with the background in force.
    return set_colours(cell) + "\x1b[2J\x1b[H";
}

std::size_t fingerprint(const Raster& image, TerminalSize size) {
    const std::string_view bytes(reinterpret_cast<const char*>(image.pixels.data()),
                                 image.pixels.size());
    // Setting the lowest bit keeps the result from being 0, the value of `picture_` that stands
    // for no picture. The terminal size is mixed in so that a resize draws the picture again.
    return (std::hash<std::string_view>{}(bytes) + 1000 * size.rows + size.columns) | 1;
}

}  // namespace

// Takes one answer without its leading escape byte. True marks the device attributes, which end in
// 'c'; the other answers give false.
bool Display::take_answer(std::string_view answer) {
    constexpr int sixel_attribute = 4;
    const auto numbers = parameters_of(answer);
    if (answer.starts_with("_Gi=31;OK")) {
        protocol_ = Protocol::kitty;
    } else if (answer.starts_with("[6;") && numbers.size() == 3) {
        // The answer gives height before width: "[6;16;8t" is a cell 8 wide and 16 high. The clamp
        // also keeps later divisions by the cell size away from zero.
        cell_size_ = {std::clamp(numbers[2], 4, 100), std::clamp(numbers[1], 4, 100)};
    } else if (answer.starts_with("[?2;0;") && answer.ends_with('S') && numbers.size() == 4 &&
               numbers[2] > 0 && numbers[3] > 0) {
        largest_sixel_ = {std::min(numbers[2], largest_sixel_.x),
                          std::min(numbers[3], largest_sixel_.y)};
    } else if (answer.ends_with('c') && !numbers.empty()) {
        // The first number is the terminal's class and not a feature, so it is left out: in
        // "[?62;4;22c" the 4 counts. Sixel is taken just in place of braille, so a kitty answer
        // received earlier wins.
        const bool has_sixel = std::count(numbers.begin() + 1, numbers.end(), sixel_attribute) > 0;
        if (has_sixel && protocol_ == Protocol::braille) {
            protocol_ = Protocol::sixel;
        }
        return true;
    }
    return false;
}

std::string Display::update(const Screen& screen, TerminalSize size) {
    if (screen.mode() != 0 && protocol_ != Protocol::braille) {
        return update_picture(screen, size);
    }
    // Kept as a statement of its own: `forget` must reset `shown_` before update_page compares
    // with it, and the operands of `+` have no fixed order.
    const auto removal = picture_ != 0 ? forget() : "";
    return removal +
           update_page(screen.mode() == 0 ? text_page(screen, size) : braille_page(screen, size));
}

std::string Display::forget() {
    // Kitty images lie apart from the text and need their own deletion command; the other
    // protocols need no such bytes.
    const bool has_image = picture_ != 0 && protocol_ == Protocol::kitty;
    shown_ = {};
    picture_ = 0;
    return std::string(has_image ? kitty_delete_images : "");
}

int Display::room_for_image(TerminalSize size, Pixel cell) const {
    // An image that reached the last row would scroll the terminal.
    Pixel room{size.columns * cell.x, (size.rows - 1) * cell.y};
    if (protocol_ == Protocol::sixel) {
        room = {std::min(room.x, largest_sixel_.x), std::min(room.y, largest_sixel_.y)};
    }
    // The widest 4:3 picture that fits. With 80 by 25 cells of 8 by 16 pixels the room is 640 by
    // 384, and 384 * 4 / 3 limits the width to 512. The minimum of 4 keeps the height at 3 or
    // more.
    return std::max(std::min(room.x, room.y * 4 / 3), 4);
}

std::string Display::update_picture(const Screen& screen, TerminalSize size) {
    const Raster whole = rasterise(screen);
    const auto mark = fingerprint(whole, size);
    if (mark == picture_) {
        return "";
    }

    // The cell size that comes with the terminal size is preferred; the one from the terminal's
    // answer is the fallback.
    const Pixel cell = size.cell_width > 0 && size.cell_height > 0
                           ? Pixel{size.cell_width, size.cell_height}
                           : cell_size_;
    const int room = room_for_image(size, cell);
    const bool fits = room >= whole.width;
    // A picture that fits is enlarged by a whole factor across, so its columns stay equally wide:
    // room for 1500 pixels shows 640 as 1280. A smaller room is filled as it is.
    const int width = fits ? room / whole.width * whole.width : room;
    const int height = width * 3 / 4;
    // Shrunk glyphs could not be read: a small terminal writes the labels itself.
    const Raster image = resampled(fits ? whole : rasterise(screen.canvas()), width, height);
    Page labels = Page::filled(size, black_cell);
    if (!fits) {
        add_labels(labels, screen, height / cell.y, width / cell.x);
    }

    // `forget` sets `picture_` to 0, so the new mark is stored after it.
    auto bytes = forget() + std::string(hide_cursor) + clear_to(black_cell);
    bytes += protocol_ == Protocol::kitty ? kitty_image(image) : sixel_image(image);
    picture_ = mark;
    // The terminal was just cleared to black cells, so comparing with a black page sends the label
    // cells alone, after the image.
    return bytes + changes(Page::filled(size, black_cell), labels);
}

std::string Display::update_page(Page page) {
    std::string bytes;
    if (page.rows != shown_.rows || page.columns != shown_.columns) {
        // A new size makes the old page useless for comparison. The terminal is cleared to default
        // cells and `shown_` is set to match.
        shown_ = Page::filled({page.rows, page.columns}, {});
        bytes = clear_to({});
    }
    bytes += changes(shown_, page);
    // With no changed cell and the cursor in place, nothing is sent. Otherwise the cursor is
    // hidden while cells are written and shown again at its final place, unless its column is
    // negative.
    if (!bytes.empty() || page.cursor != shown_.cursor) {
        bytes.insert(0, hide_cursor);
        if (page.cursor.x >= 0) {
            bytes += move_cursor(page.cursor.y, page.cursor.x);
            bytes += show_cursor;
        }
    }
    shown_ = std::move(page);
    return bytes;
}

}  // namespace tirn
