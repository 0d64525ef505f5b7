#include "shared/picture/picture_records.hpp"

#include <limits>
#include <string>

#include "platform/screen/screen.hpp"

namespace tirn {

namespace {

constexpr int largest_code = std::numeric_limits<int>::max();
constexpr Range paper_items{1, 32767};  // as the configuration file allows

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
