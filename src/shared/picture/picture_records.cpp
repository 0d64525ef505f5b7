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

/// A group of three digits, and a line end that the next group may write over.
using DigitGroup = std::array<char, 4>;

/// "000\n" to "999\n".
constexpr std::array<DigitGroup, 1000> digit_groups = [] {
    std::array<DigitGroup, 1000> table{};
    for (int value = 0; value < 1000; ++value) {
        table[value] = {static_cast<char>('0' + value / 100),
                        static_cast<char>('0' + value / 10 % 10),
                        static_cast<char>('0' + value % 10), '\n'};
    }
    return table;
}();

/// Writes the decimal text of the step's code and a line end at `out`, and gives the end. The
/// code's text is that of `pack_point_code`.
char* write_point_code_line(char* out, PenStep step) {
    // Without a colour the pixel loses its zeros, and a colour of four digits is rare.
    if (step.colour <= 0 || step.colour >= 1000) {
        out = std::to_chars(out, out + longest_point_code, pack_point_code(step)).ptr;
        *out = '\n';
        return out + 1;
    }
    // The sign and the colour's digits, then x and y in three digits each: the four bytes of a
    // group are copied whole, and y's group, or y's line end, takes the fourth.
    const auto [x, y] = storable_pixel(step.to);
    *out = '-';
    out += step.draws ? 1 : 0;
    const DigitGroup& colour = digit_groups[step.colour];
    if (step.colour >= 100) {
        *out++ = colour[0];
    }
    if (step.colour >= 10) {
        *out++ = colour[1];
    }
    *out++ = colour[2];
    std::memcpy(out, digit_groups[x].data(), 4);
    std::memcpy(out + 3, digit_groups[y].data(), 4);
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
        for (const PenStep step : batch) {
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
