#include "shared/picture/picture_records.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "platform/screen/screen.hpp"

namespace tirn {

namespace {

constexpr int largest_code = std::numeric_limits<int>::max();
constexpr Range paper_items{1, 32767};  // as the configuration file allows

/// The longest decimal text of a code.
constexpr std::size_t longest_point_code = 11;
constexpr std::ptrdiff_t longest_line = longest_point_code + 1;

/// The largest pixel and colour that take three digits or fewer.
constexpr int largest_group = 999;

/// A group of three digits, and a line end that the next group may write over.
using DigitGroup = std::array<char, 4>;

/// "000\n" to "999\n".
constexpr std::array<DigitGroup, largest_group + 1> digit_groups = [] {
    std::array<DigitGroup, largest_group + 1> table{};
    for (int value = 0; value <= largest_group; ++value) {
        table[value] = {static_cast<char>('0' + value / 100),
                        static_cast<char>('0' + value / 10 % 10),
                        static_cast<char>('0' + value % 10), '\n'};
    }
    return table;
}();

/// The digits of a colour without its leading zeros, from the first of four bytes that are
/// copied whole, and how many they are.
struct ColourDigits {
    DigitGroup text;
    int count = 0;
};

/// "1" to "999"; the digits of 0 are none.
constexpr std::array<ColourDigits, largest_group + 1> colour_digits = [] {
    std::array<ColourDigits, largest_group + 1> table{};
    for (int colour = 1; colour <= largest_group; ++colour) {
        const int count = colour >= 100 ? 3 : colour >= 10 ? 2 : 1;
        const DigitGroup& group = digit_groups[colour];
        for (int digit = 0; digit < count; ++digit) {
            table[colour].text[digit] = group[3 - count + digit];
        }
        table[colour].count = count;
    }
    return table;
}();

/// Writes the decimal text of the step's code and a line end at `out`, and gives the end. The
/// code's text is that of `pack_point_code`. The step is read where it lies: handed on by value, it
/// would come in two registers, to be taken apart again.
char* write_point_code_line(char* out, const PenStep& step) {
    // The colour, when it has digits, and the pixel, within the codes' range as every pen keeps
    // it, make the code's digits as they stand: the colour's, then x and y in three digits each
    // (the pixel's zeros count only after a colour's digits). Each part is copied as four bytes
    // whole, and the next part, or y's line end, takes the last ones over.
    const auto within_groups = [](int value) {
        return static_cast<unsigned>(value) <= static_cast<unsigned>(largest_group);
    };
    if (step.colour <= 0 || !within_groups(step.colour) || !within_groups(step.to.x) ||
        !within_groups(step.to.y)) [[unlikely]] {
        out = std::to_chars(out, out + longest_point_code, pack_point_code(step)).ptr;
        *out = '\n';
        return out + 1;
    }
    *out = '-';
    out += step.draws ? 1 : 0;
    const ColourDigits& colour = colour_digits[step.colour];
    std::memcpy(out, colour.text.data(), colour.text.size());
    out += colour.count;
    std::memcpy(out, digit_groups[step.to.x].data(), 4);
    std::memcpy(out + 3, digit_groups[step.to.y].data(), 4);
    return out + 7;
}

}  // namespace

void write_recorded_screen(RecordWriter& file, RecordedScreen screen) {
    file.record(screen.screen_mode, screen.text_rows, screen.text_columns);
}

RecordedScreen read_recorded_screen(RecordReader& file) {
    return {read_screen_mode(file), file.integer(), file.integer()};
}

int read_screen_mode(RecordReader& file) {
    const int mode = file.integer();
    if (!find_graphics_mode(mode)) {
        file.reject("modo grafico sconosciuto");
    }
    return mode;
}

PaperSize DrawnPaper::size() const {
    return {static_cast<double>(print_width_mm), print_width_mm * 1000.0 / aspect_calibrated};
}

void write_drawn_paper(RecordWriter& file, std::optional<DrawnPaper> paper) {
    if (paper) {
        file.record(paper->print_width_mm, paper->aspect_calibrated);
    }
}

std::optional<DrawnPaper> read_drawn_paper(RecordReader& file) {
    if (file.at_end()) {
        return std::nullopt;
    }
    const int width = file.integer(paper_items);
    return DrawnPaper{width, file.integer(paper_items)};
}

int read_code_count(RecordReader& file) {
    return file.integer(Range{0, largest_code});
}

std::string point_list_records(std::span<const PenStep> steps) {
    std::string records = std::to_string(steps.size()) + '\n';
    records.reserve(records.size() + steps.size() * longest_line);
    // The lines are made in a buffer and then appended a buffer at a time, so that the memory of
    // the records is written once: a string made longer first would clear it.
    std::array<char, 2048> buffer;
    constexpr std::size_t lines_per_buffer = buffer.size() / longest_line;
    while (!steps.empty()) {
        const auto batch = steps.first(std::min(steps.size(), lines_per_buffer));
        char* end = buffer.data();
        for (const PenStep& step : batch) {
            end = write_point_code_line(end, step);
        }
        records.append(buffer.data(), end);
        steps = steps.subspan(batch.size());
    }
    return records;
}

std::vector<PenStep> read_point_list(RecordReader& file, Range colours) {
    std::vector<PenStep> steps;
    for (int left = read_code_count(file); left > 0; --left) {
        steps.push_back(unpack_point_code(file.integer(Range{-largest_code, largest_code})));
        if (!colours.contains(steps.back().colour)) {
            file.reject("colore sconosciuto");
        }
    }
    return steps;
}

}  // namespace tirn
