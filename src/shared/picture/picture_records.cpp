#include "shared/picture/picture_records.hpp"

#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "platform/screen/screen.hpp"

namespace tirn {

namespace {

constexpr int largest_code = std::numeric_limits<int>::max();
constexpr Range paper_items{1, 32767};  // as the configuration file allows

/// The longest decimal text of a code.
constexpr std::size_t longest_point_code = 11;

using ThreeDigits = std::array<char, 3>;

/// "000" to "999".
constexpr std::array<ThreeDigits, 1000> three_digits = [] {
    std::array<ThreeDigits, 1000> table{};
    for (int value = 0; value < 1000; ++value) {
        table[value] = {static_cast<char>('0' + value / 100),
                        static_cast<char>('0' + value / 10 % 10),
                        static_cast<char>('0' + value % 10)};
    }
    return table;
}();

/// A pixel coordinate, 0..999.
char* write_three_digits(char* out, int value) {
    const ThreeDigits& digits = three_digits[value];
    out[0] = digits[0];
    out[1] = digits[1];
    out[2] = digits[2];
    return out + 3;
}

/// Writes the decimal text of the step's code at `out`, and gives its end.
char* write_point_code(char* out, PenStep step) {
    // Without a colour the pixel loses its zeros, and a colour of four digits is rare.
    if (step.colour <= 0 || step.colour >= 1000) {
        return std::to_chars(out, out + longest_point_code, pack_point_code(step)).ptr;
    }
    // The colour's digits, then x and y in three each.
    const auto [x, y] = storable_pixel(step.to);
    if (step.draws) {
        *out++ = '-';
    }
    const ThreeDigits& colour = three_digits[step.colour];
    if (step.colour >= 100) {
        *out++ = colour[0];
    }
    if (step.colour >= 10) {
        *out++ = colour[1];
    }
    *out++ = colour[2];
    return write_three_digits(write_three_digits(out, x), y);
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
    const std::size_t start = records.size();
    records.resize(start + steps.size() * (longest_point_code + 1));
    char* end = records.data() + start;
    for (const PenStep step : steps) {
        end = write_point_code(end, step);
        *end++ = '\n';
    }
    records.resize(static_cast<std::size_t>(end - records.data()));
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
