#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/screen/canvas.hpp"

namespace tirn {

/// A graphics mode with its usual text grid.
struct GraphicsMode {
    int number;
    int pixels_x;
    int pixels_y;
    int text_rows;
};

/// Modes 2, 9 and 12 exist.
std::optional<GraphicsMode> find_graphics_mode(int number);
/// The mode whose pixels come nearest to these, the finer one of two as near.
GraphicsMode nearest_graphics_mode(int pixels_x, int pixels_y);

/// A text position; the top left cell is row 1, column 1.
struct TextCell {
    int row = 1;
    int column = 1;

    friend bool operator==(TextCell, TextCell) = default;
};

/// What a text position holds.
struct Cell {
    std::uint8_t code = ' ';  // code page 437
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;

    friend bool operator==(Cell, Cell) = default;
};

/// The screen in memory: text cells and, in a graphics mode, the pixels under them. Programs draw
/// here only; the console shows it when they wait.
class Screen {
public:
    static constexpr int columns = 80;
    static constexpr int standard_rows = 25;
    static constexpr int cell_width = 8;  // pixels

    Screen();

    /// A clear text screen, all of it the window.
    void set_text_mode(int rows = standard_rows);
    /// A clear black graphics screen with a white pen and no world window. `text_rows` 0, or a
    /// grid too fine to be read, gives the mode's own. An unknown mode throws `illegal_call`.
    void set_graphics_mode(int number, int text_rows = 0);

    /// 0 for text.
    int mode() const { return mode_; }
    int rows() const { return rows_; }

    /// The colour of the text and lines to come. Mode 2 knows only white.
    void set_colour(Colour foreground);
    /// The background shows in text mode only.
    void set_colours(Colour foreground, Colour background);

    /// Confines scrolling and clearing to these rows, and puts the cursor at their start.
    void set_text_window(int top, int bottom);
    void reset_text_window() { set_text_window(1, rows_); }
    int window_top() const { return top_; }

    /// Clears the text window, pixels included, and puts the cursor at its start.
    void clear();

    /// Moves the cursor to any cell; a position off the screen gives the nearest one on it.
    void locate(int row, int column);
    void locate(TextCell cell) { locate(cell.row, cell.column); }
    /// After a character in the last column the cursor waits in column 81, so that a full row
    /// neither scrolls the window nor is followed by an empty one.
    TextCell cursor() const { return cursor_; }

    void write(std::string_view text);
    void new_line();
    /// Rubs out the character before the cursor.
    void erase_backward();

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    /// The pixel rows of a text row, in a graphics mode.
    int cell_height() const { return canvas_.height() / rows_; }

    Cell cell(int row, int column) const { return cells_[index(row, column)]; }
    /// A row as text, without its trailing blanks.
    std::string row_text(int row) const;

    /// Shows again what an earlier copy of the screen holds.
    void restore(const Screen& earlier);

    /// From now on, everything printed is also kept as running text.
    void keep_transcript() { transcript_.kept = true; }
    /// The running text since the last call.
    std::string take_transcript();
    /// Ends its last line, if that is still open.
    void end_transcript_line();

    auto fields() {
        return std::tie(mode_, rows_, top_, bottom_, cursor_, pen_, cells_, canvas_, transcript_);
    }

private:
    struct Transcript {
        bool kept = false;
        bool line_open = false;
        TextCell end;  // where the last character left the cursor
        std::string text;

        auto fields() { return std::tie(kept, line_open, end, text); }
    };

    static std::size_t index(int row, int column) {
        return static_cast<std::size_t>(row - 1) * columns + (column - 1);
    }
    void start_mode(int mode, int rows);
    void put(char32_t character);
    void advance_row();
    void transcribe(TextCell start, std::string_view text);

    int mode_ = 0;
    int rows_ = standard_rows;
    int top_ = 1;
    int bottom_ = standard_rows;
    TextCell cursor_;
    Cell pen_;  // a blank in the current colours
    std::vector<Cell> cells_;
    Canvas canvas_;
    Transcript transcript_;
};

}  // namespace tirn
