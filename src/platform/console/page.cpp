/*
 * Fits a screen onto a page of terminal cells of another size. A text screen is copied cell by
 * cell, giving up rows and columns that do not fit. A graphics screen is resampled to dots, each
 * block of which becomes one braille character, and its text is then laid over them where there is
 * room. Screen rows and columns count from 1 and page positions from 0, hence the many steps of
 * one. Page cells that nothing is written to stay unpainted.
 */
#include "platform/console/page.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/screen/raster.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

// The braille patterns start here, and the low eight bits say which dots are set.
constexpr char32_t blank_braille = 0x2800;

PageCell page_cell(Cell cell) {
    return {cell_character(cell.code), cell.foreground, cell.background};
}

// Text screens

/// Whether a row holds nothing but blanks and the sides of a box.
bool is_empty_row(const Screen& screen, int row) {
    for (int column = 1; column <= Screen::columns; ++column) {
        const Cell cell = screen.cell(row, column);
        const char32_t character = cell_character(cell.code);
        // A change of background counts as content, so a highlighted stretch of blanks keeps its
        // row, while a row of one colour throughout may go.
        if ((character != ' ' && character != U'│' && character != U'║') ||
            cell.background != screen.cell(row, 1).background) {
            return false;
        }
    }
    return true;
}

// The screen rows to show, in ascending order. Starts from all of them and gives up one at a time:
// first row 3 if empty, then empty rows from the last but one upwards, then whatever is topmost.
// With 25 rows and room for 24, an empty row 3 is all that goes.
std::vector<int> visible_rows(const Screen& screen, std::size_t room) {
    constexpr int row_below_heading = 3;
    const int cursor_row = screen.cursor().row;
    std::vector<int> rows(static_cast<std::size_t>(screen.rows()));
    std::iota(rows.begin(), rows.end(), 1);

    const auto give_up = [&](int row, bool dispensable) {
        // The size is tested at each call, so the passes change nothing more once the rows fit.
        // The cursor's row is kept in every pass.
        if (dispensable && rows.size() > room && row != cursor_row) {
            std::erase(rows, row);
        }
    };
    give_up(row_below_heading, is_empty_row(screen, row_below_heading));
    for (int row = screen.rows() - 1; row > row_below_heading; --row) {
        give_up(row, is_empty_row(screen, row));
    }
    for (int row = 1; row <= screen.rows(); ++row) {
        give_up(row, true);
    }
    return rows;
}

// Pictures

/// The cell of two by four dots, in the colour that most of them have.
PageCell braille_cell(const Raster& dots, int row, int column) {
    // Unicode numbers the upper six dots down the left side and then the right, and the lowest
    // pair last. Top left with bottom right is 1 + 128, which gives U+2881.
    constexpr std::array<std::array<char32_t, 2>, 4> bits{{{1, 8}, {2, 16}, {4, 32}, {64, 128}}};
    std::array<int, 16> votes{};
    char32_t pattern = 0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
            // Colour 0 is the background: it sets no dot and has no vote.
            if (const auto colour = dots.at(2 * column + x, 4 * row + y); colour != 0) {
                pattern |= bits[y][x];
                ++votes[colour];
            }
        }
    }
    // Of colours with equal votes the lowest number wins, as max_element returns the first.
    const auto colour = static_cast<std::uint8_t>(std::ranges::max_element(votes) - votes.begin());
    return pattern == 0 ? PageCell{' ', 7, 0} : PageCell{blank_braille + pattern, colour, 0};
}

/// Words of a screen row that belong together, and where they go on the page.
struct Label {
    int first;  // screen column, from 1
    int length;
    // Page column, from 0; set by spread.
    int column = 0;
};

// Splits a row into labels wherever more than two blanks stand between characters. After a label
// in columns 5 to 7, a character in column 10 joins it, and one in column 11 starts another.
std::vector<Label> labels_of(const Screen& screen, int row) {
    constexpr int widest_gap = 2;
    std::vector<Label> labels;
    for (int column = 1; column <= Screen::columns; ++column) {
        if (screen.cell(row, column).code == ' ') {
            continue;
        }
        if (labels.empty() || column - labels.back().first - labels.back().length > widest_gap) {
            labels.push_back({column, 0});
        }
        labels.back().length = column - labels.back().first + 1;
    }
    return labels;
}

/// Puts each label over its place in the picture, but clear of its neighbours and of the edge.
void spread(std::vector<Label>& labels, int picture_columns, int page_columns) {
    int free = 0;
    for (Label& label : labels) {
        // Scales the middle of the label's first cell. In a picture twice as wide as the screen,
        // screen column 10 goes to (2 * 10 - 1) = 19. A label that would touch the one before is
        // moved right, leaving one blank.
        label.column =
            std::max((2 * label.first - 1) * picture_columns / (2 * Screen::columns), free);
        free = label.column + label.length + 1;
    }
    // The first pass may run over the right edge, so this one goes backwards and moves labels
    // left. On 40 columns, a label of length 10 at column 35 moves to 30, and the one before it
    // must then end by column 28.
    int limit = page_columns;
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        label->column = std::max(std::min(label->column, limit - label->length), 0);
        // Only a label longer than the page is cut.
        label->length = std::min(label->length, page_columns - label->column);
        limit = label->column - 1;
    }
}

// Looks at the cells under each label and one on either side. Blanks and braille count as free, so
// text may cover the picture but not other text. A row without labels has room anywhere.
bool has_room(const Page& page, int row, const std::vector<Label>& labels) {
    return std::ranges::all_of(labels, [&](const Label& label) {
        const int end = std::min(label.column + label.length + 1, page.columns);
        for (int column = std::max(label.column - 1, 0); column < end; ++column) {
            const char32_t character = page.at(row, column).character;
            if (character != ' ' && character < blank_braille) {
                return false;
            }
        }
        return true;
    });
}

/// The first row from `wanted` down with room for the labels, else the first above it.
int row_with_room(const Page& page, int wanted, const std::vector<Label>& labels) {
    for (int row = wanted; row < page.rows; ++row) {
        if (has_room(page, row, labels)) {
            return row;
        }
    }
    for (int row = wanted - 1; row >= 0; --row) {
        if (has_room(page, row, labels)) {
            return row;
        }
    }
    return wanted;
}

}  // namespace

Page Page::filled(TerminalSize size, PageCell cell) {
    return {size.rows, size.columns,
            std::vector<PageCell>(static_cast<std::size_t>(size.rows) * size.columns, cell)};
}

Page text_page(const Screen& screen, TerminalSize size) {
    Page page = Page::filled(size, {});
    const int width = std::min(size.columns, Screen::columns);
    const int cursor_column = std::min(screen.cursor().column, Screen::columns);
    // Scrolls just far enough to keep the cursor in view. With 10 columns and the cursor in column
    // 15, columns 6 to 15 are shown and the cursor lands on page column 9.
    const int hidden_columns = std::max(cursor_column - width, 0);
    int page_row = 0;
    for (const int row : visible_rows(screen, static_cast<std::size_t>(size.rows))) {
        for (int column = 0; column < width; ++column) {
            page.at(page_row, column) = page_cell(screen.cell(row, hidden_columns + column + 1));
        }
        if (row == screen.cursor().row) {
            page.cursor = {cursor_column - hidden_columns - 1, page_row};
        }
        ++page_row;
    }
    return page;
}

Page braille_page(const Screen& screen, TerminalSize size) {
    Page page = Page::filled(size, {});
    // A dialog that is spread over a large terminal falls apart.
    if (screen.window_top() > 1) {
        // Just the picture shrinks, into the top left corner. The page already has its full size.
        size = {std::min(size.rows, screen.rows()), std::min(size.columns, Screen::columns)};
    }
    const Raster dots = resampled(rasterise(screen.canvas()), 2 * size.columns, 4 * size.rows);
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column) {
            page.at(row, column) = braille_cell(dots, row, column);
        }
    }
    // Must follow the dots, which would otherwise overwrite the text.
    add_labels(page, screen, size.rows, size.columns);
    return page;
}

void add_labels(Page& page, const Screen& screen, int picture_rows, int picture_columns) {
    for (int row = 1; row <= screen.rows(); ++row) {
        auto labels = labels_of(screen, row);
        spread(labels, picture_columns, page.columns);
        // Scales the middle of the row. When 25 rows go onto 10, rows 1 and 2 both want page row
        // 0, and the later one has to look for room if their labels collide.
        const int wanted = (2 * row - 1) * picture_rows / (2 * screen.rows());
        const int page_row = row_with_room(page, wanted, labels);
        for (const auto& [first, length, column] : labels) {
            for (int k = 0; k < length; ++k) {
                page.at(page_row, column + k) = page_cell(screen.cell(row, first + k));
            }
        }
    }
}

}  // namespace tirn
