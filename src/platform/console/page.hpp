#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/console/terminal.hpp"
#include "platform/screen/screen.hpp"

// How the screen is laid out on a terminal of any size. Positions count from 0 here.

namespace tirn {

struct PageCell {
    /// The terminal's own background, outside the screen.
    static constexpr std::uint8_t unpainted = 16;

    char32_t character = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = unpainted;

    friend bool operator==(PageCell, PageCell) = default;
};

/// What a terminal shows.
struct Page {
    int rows = 0;
    int columns = 0;
    std::vector<PageCell> cells;
    Pixel cursor{-1, -1};  // hidden when off the page

    static Page filled(TerminalSize size, PageCell cell);

    PageCell& at(int row, int column) {
        return cells[static_cast<std::size_t>(row) * columns + column];
    }
    PageCell at(int row, int column) const {
        return cells[static_cast<std::size_t>(row) * columns + column];
    }

    auto fields() { return std::tie(rows, columns, cells, cursor); }
};

/// A text screen. A terminal that is too short loses empty rows first, then the topmost ones.
Page text_page(const Screen& screen, TerminalSize size);

/// A graphics screen in braille dots over the whole terminal, with its labels as text. One
/// that has a dialog area is not made larger than its own text grid.
Page braille_page(const Screen& screen, TerminalSize size);

/// Adds the text of a graphics screen whose picture covers so many rows and columns of the page.
void add_labels(Page& page, const Screen& screen, int picture_rows, int picture_columns);

}  // namespace tirn
