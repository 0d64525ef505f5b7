#include "platform/screen/screen.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/error.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr std::array graphics_modes{GraphicsMode{2, 640, 200, 25}, GraphicsMode{9, 640, 350, 25},
                                    GraphicsMode{12, 640, 480, 30}};
constexpr int monochrome_mode = 2;
constexpr int least_cell_height = 8;  // pixels
constexpr int fewest_text_rows = 10;
constexpr int most_text_rows = 60;

std::uint8_t colour_code(Colour colour) {
    return static_cast<std::uint8_t>(colour & 15);
}

/// Sets `count` cells from `first` on to `blank`. Cells of three bytes are set one at a time, so
/// only the first row is: the rest is copied from the cells already set, twice as many each time.
void fill_cells(Cell* first, std::size_t count, Cell blank) {
    std::fill_n(first, std::min<std::size_t>(count, Screen::columns), blank);
    for (std::size_t set = Screen::columns; set < count; set *= 2) {
        std::copy_n(first, std::min(set, count - set), first + set);
    }
}

/// Whether a cell shows each character of the text as it stands: printable ASCII.
bool shown_as_it_stands(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c < 0x7F; });
}

}  // namespace

std::optional<GraphicsMode> find_graphics_mode(int number) {
    const auto found = std::ranges::find(graphics_modes, number, &GraphicsMode::number);
    return found == graphics_modes.end() ? std::nullopt : std::optional(*found);
}

GraphicsMode nearest_graphics_mode(int pixels_x, int pixels_y) {
    const auto distance = [&](const GraphicsMode& mode) {
        return std::abs(mode.pixels_x - pixels_x) + std::abs(mode.pixels_y - pixels_y);
    };
    GraphicsMode nearest = graphics_modes.front();
    for (const GraphicsMode& mode : graphics_modes) {
        nearest = distance(mode) <= distance(nearest) ? mode : nearest;
    }
    return nearest;
}

Screen::Screen() {
    set_text_mode();
}

void Screen::set_text_mode(int rows) {
    canvas_.reset(0, 0);
    start_mode(0, std::clamp(rows, fewest_text_rows, most_text_rows));
}

void Screen::set_graphics_mode(int number, int text_rows) {
    const auto mode = find_graphics_mode(number);
    if (!mode) {
        throw Error(ErrorNumber::illegal_call, "schermo grafico n. " + std::to_string(number));
    }
    const bool readable =
        text_rows >= standard_rows && text_rows <= mode->pixels_y / least_cell_height;
    canvas_.reset(mode->pixels_x, mode->pixels_y);
    pen_ = {' ', white, 0};
    start_mode(number, readable ? text_rows : mode->text_rows);
}

void Screen::start_mode(int mode, int rows) {
    mode_ = mode;
    rows_ = rows;
    cells_.resize(static_cast<std::size_t>(rows) * columns);
    fill_cells(cells_.data(), cells_.size(), pen_);
    reset_text_window();
    end_transcript_line();
}

void Screen::set_colour(Colour foreground) {
    pen_.foreground = colour_code(mode_ == monochrome_mode ? white : foreground);
    canvas_.colour_ = pen_.foreground;
}

void Screen::set_colours(Colour foreground, Colour background) {
    set_colour(foreground);
    pen_.background = colour_code(mode_ == 0 ? background : 0);
}

void Screen::set_text_window(int top, int bottom) {
    top_ = std::clamp(top, 1, rows_);
    bottom_ = std::clamp(bottom, top_, rows_);
    cursor_ = {top_, 1};
}

void Screen::clear() {
    fill_cells(cells_.data() + index(top_, 1), index(bottom_ + 1, 1) - index(top_, 1), pen_);
    if (mode_ != 0) {
        const int first = (top_ - 1) * cell_height();
        const int end = bottom_ == rows_ ? canvas_.height() : bottom_ * cell_height();
        canvas_.erase({0, first}, canvas_.width(), end - first);
    }
    cursor_ = {top_, 1};
    end_transcript_line();
}

void Screen::locate(int row, int column) {
    cursor_ = {std::clamp(row, 1, rows_), std::clamp(column, 1, columns)};
}

void Screen::write(std::string_view text) {
    const TextCell start = cursor_;
    if (is_ascii(text) && cursor_.column + std::ssize(text) - 1 <= columns &&
        (mode_ == 0 || canvas_.blank())) {
        // What `put` does to each character, when the text ends on its row and has no pixels to
        // clear: a character of ASCII is its own code.
        Cell* target = &cells_[index(cursor_.row, cursor_.column)];
        for (const char byte : text) {
            *target = pen_;
            target->code = static_cast<unsigned char>(byte);
            ++target;
        }
        cursor_.column += static_cast<int>(text.size());
    } else {
        for (auto rest = text; !rest.empty();) {
            put(take_character(rest));
        }
    }
    transcribe(start, text);
}

void Screen::put(char32_t character) {
    if (cursor_.column > columns) {
        advance_row();
    }
    Cell& target = cells_[index(cursor_.row, cursor_.column)];
    target = pen_;
    target.code = to_cp437(character);
    // A blank leaves the drawing alone: labels are padded with blanks. Nor is there anything to
    // clear under a label where nothing has been drawn, as in a picture that is only stored.
    if (mode_ != 0 && character != ' ' && !canvas_.blank()) {
        canvas_.erase({(cursor_.column - 1) * cell_width, (cursor_.row - 1) * cell_height()},
                      cell_width, cell_height());
    }
    ++cursor_.column;
}

void Screen::new_line() {
    if (transcript_.kept) {
        transcript_.text += '\n';
        transcript_.line_open = false;
    }
    advance_row();
}

void Screen::advance_row() {
    cursor_.column = 1;
    if (cursor_.row != bottom_) {
        cursor_.row = std::min(cursor_.row + 1, rows_);
        return;
    }
    Cell* const start = cells_.data();
    std::copy(start + index(top_ + 1, 1), start + index(bottom_ + 1, 1), start + index(top_, 1));
    std::fill_n(start + index(bottom_, 1), columns, pen_);
    if (mode_ != 0) {
        canvas_.scroll_up((top_ - 1) * cell_height(), bottom_ * cell_height(), cell_height());
    }
}

void Screen::erase_backward() {
    if (cursor_.column > 1) {
        --cursor_.column;
    } else if (cursor_.row > top_) {
        cursor_ = {cursor_.row - 1, columns};
    }
    cells_[index(cursor_.row, cursor_.column)] = pen_;
    // What has been transcribed cannot be taken back, so the line starts again.
    end_transcript_line();
    transcribe({cursor_.row, 1}, fitted(row_text(cursor_.row), cursor_.column - 1));
}

std::string Screen::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= columns; ++column) {
        append_character(text, cell_character(cell(row, column).code));
    }
    return text.erase(text.find_last_not_of(' ') + 1);
}

void Screen::restore(const Screen& earlier) {
    auto transcript = std::move(transcript_);
    *this = earlier;
    transcript_ = std::move(transcript);
}

std::string Screen::take_transcript() {
    return std::exchange(transcript_.text, {});
}

void Screen::end_transcript_line() {
    if (std::exchange(transcript_.line_open, false)) {
        transcript_.text += '\n';
    }
}

void Screen::transcribe(TextCell start, std::string_view text) {
    if (!transcript_.kept || text.empty()) {
        return;
    }
    if (start.row != transcript_.end.row || start.column < transcript_.end.column) {
        end_transcript_line();
    }
    if (!transcript_.line_open && trimmed(text).empty()) {
        return;  // a row being cleared; an indent comes back with the text that follows it
    }
    const int column = transcript_.line_open ? transcript_.end.column : 1;
    transcript_.text.append(static_cast<std::size_t>(start.column - column), ' ');
    if (shown_as_it_stands(text)) {
        transcript_.text += text;
    } else {
        while (!text.empty()) {
            append_character(transcript_.text, cell_character(to_cp437(take_character(text))));
        }
    }
    transcript_.line_open = true;
    transcript_.end = cursor_;
}

}  // namespace tirn
