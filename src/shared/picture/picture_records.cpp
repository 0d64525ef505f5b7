#include "shared/picture/picture_records.hpp"

#include <limits>

#include "platform/screen/screen.hpp"

namespace tirn {

namespace {

constexpr int largest_code = std::numeric_limits<int>::max();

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

int read_code_count(RecordReader& file) {
    return file.integer(Range{0, largest_code});
}

void write_point_list(RecordWriter& file, std::span<const PenStep> steps) {
    file.record(steps.size());
    for (const PenStep step : steps) {
        file.record(pack_point_code(step));
    }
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
