#include "platform/console/display.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/console/image_protocols.hpp"
#include "platform/palette.hpp"
#include "platform/raster.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr std::string_view hide_cursor = "\x1b[?25l";
constexpr std::string_view show_cursor = "\x1b[?25h";
constexpr PageCell black_cell{' ', 7, 0};

/// Removes from `input` the first sequence with this start and end, and gives what lies between.
std::optional<std::string> take_answer(std::string& input, std::string_view start, char end) {
    const auto first = input.find(start);
    const auto last = input.find(end, first);
    if (last == std::string::npos) {
        return std::nullopt;
    }
    auto answer = input.substr(first + start.size(), last - first - start.size());
    input.erase(first, last - first + 1);
    return answer;
}

std::string move_cursor(int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(column + 1) + 'H';
}

std::string true_colour(std::uint8_t colour) {
    const auto [red, green, blue] = palette[colour];
    return ";2;" + std::to_string(red) + ';' + std::to_string(green) + ';' + std::to_string(blue);
}

std::string set_colours(PageCell cell) {
    const bool painted = cell.background != PageCell::unpainted;
    return "\x1b[38" + true_colour(cell.foreground) +
           (painted ? ";48" + true_colour(cell.background) : ";49") + 'm';
}

/// The bytes that turn one page into another of the same size.
std::string changes(const Page& before, const Page& after) {
    std::string bytes;
    std::optional<PageCell> pen;
    for (int row = 0; row < after.rows; ++row) {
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
    return set_colours(cell) + "\x1b[2J\x1b[H";
}

std::size_t fingerprint(const Raster& image, TerminalSize size) {
    const std::string_view bytes(reinterpret_cast<const char*>(image.pixels.data()),
                                 image.pixels.size());
    return (std::hash<std::string_view>{}(bytes) + 1000 * size.rows + size.columns) | 1;
}

}  // namespace

bool Display::take_answers(std::string& input) {
    if (const auto kitty = take_answer(input, "\x1b_Gi=31;", '\\');
        kitty && kitty->starts_with("OK")) {
        protocol_ = Protocol::kitty;
    }
    if (const auto cell = take_answer(input, "\x1b[6;", 't')) {
        const auto size = [&](std::size_t from) {
            return std::clamp(std::atoi(&(*cell)[from]), 4, 100);
        };
        cell_size_ = {size(cell->find(';') + 1), size(0)};
    }
    const auto attributes = take_answer(input, "\x1b[?", 'c');
    if (attributes && protocol_ == Protocol::braille &&
        (*attributes + ';').find(";4;") != std::string::npos) {
        protocol_ = Protocol::sixel;
    }
    return attributes.has_value();
}

std::string Display::update(const Screen& screen, TerminalSize size) {
    if (screen.mode() != 0 && protocol_ != Protocol::braille) {
        return update_picture(screen, size);
    }
    const auto removal = picture_ != 0 ? forget() : "";
    return removal +
           update_page(screen.mode() == 0 ? text_page(screen, size) : braille_page(screen, size));
}

std::string Display::forget() {
    const bool has_image = picture_ != 0 && protocol_ == Protocol::kitty;
    shown_ = {};
    picture_ = 0;
    return std::string(has_image ? kitty_delete_images : "");
}

std::string Display::update_picture(const Screen& screen, TerminalSize size) {
    const Raster whole = rasterise(screen);
    const auto mark = fingerprint(whole, size);
    if (mark == picture_) {
        return "";
    }

    // An image that reached the last row would scroll the terminal.
    const Pixel cell = size.cell_width > 0 && size.cell_height > 0
                           ? Pixel{size.cell_width, size.cell_height}
                           : cell_size_;
    const int room = std::max(std::min(size.columns * cell.x, (size.rows - 1) * cell.y * 4 / 3), 4);
    const bool fits = room >= whole.width;
    const int width = fits ? room / whole.width * whole.width : room;
    const int height = width * 3 / 4;
    // Shrunk glyphs could not be read: a small terminal writes the labels itself.
    const Raster image = resampled(fits ? whole : rasterise(screen.canvas()), width, height);
    Page labels = Page::filled(size, black_cell);
    if (!fits) {
        add_labels(labels, screen, height / cell.y, width / cell.x);
    }

    auto bytes = forget() + std::string(hide_cursor) + clear_to(black_cell);
    bytes += protocol_ == Protocol::kitty ? kitty_image(image) : sixel_image(image);
    picture_ = mark;
    return bytes + changes(Page::filled(size, black_cell), labels);
}

std::string Display::update_page(Page page) {
    std::string bytes;
    if (page.rows != shown_.rows || page.columns != shown_.columns) {
        shown_ = Page::filled({page.rows, page.columns}, {});
        bytes = clear_to({});
    }
    bytes += changes(shown_, page);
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
