#include "shared/picture/point_code.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tirn {
namespace {

Pixel storable(Pixel pixel) {
    return {std::clamp(pixel.x, 0, 999), std::clamp(pixel.y, 0, 999)};
}

}  // namespace

int pack_point_code(PenStep step) {
    const auto [x, y] = storable(step.to);
    const int magnitude = step.colour * 1'000'000 + x * 1000 + y;
    return step.draws ? -magnitude : magnitude;
}

PenStep unpack_point_code(int code) {
    return {.to = {std::abs(code / 1000 % 1000), std::abs(code % 1000)},
            .draws = code < 0,
            .colour = std::abs(code / 1'000'000)};
}

void RecordingPen::move_to(Point point) {
    canvas_.move_to(point);
    record_point(false);
}

void RecordingPen::line_to(Point point) {
    canvas_.line_to(point);
    record_point(true);
}

void RecordingPen::line_step(double dx, double dy) {
    canvas_.line_step(dx, dy);
    record_point(true);
}

std::vector<PenStep> RecordingPen::take_steps() {
    return std::exchange(steps_, {});
}

void RecordingPen::record_point(bool draws) {
    steps_.push_back({storable(canvas_.cursor_pixel()), draws, colour_});
}

}  // namespace tirn
