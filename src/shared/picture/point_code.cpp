/*
 * Packs pen steps into signed integers and back, and holds the less travelled paths of
 * `RecordingPen`.
 */
#include "shared/picture/point_code.hpp"

#include <cstdlib>
#include <utility>

namespace tirn {

int pack_point_code(PenStep step) {
    const auto [x, y] = storable_pixel(step.to);
    // Colour 3, x 120 and y 45 make 3120045, negated for a line.
    const int magnitude = step.colour * 1'000'000 + x * 1000 + y;
    return step.draws ? -magnitude : magnitude;
}

PenStep unpack_point_code(int code) {
    // Division and remainder keep the code's sign, so each part is made positive.
    return {.to = {std::abs(code / 1000 % 1000), std::abs(code % 1000)},
            .draws = code < 0,
            .colour = std::abs(code / 1'000'000)};
}

void RecordingPen::step_slowly(double x, double y, bool draws) {
    const Point point{x, y};
    if (!draws_) {
        canvas_.place_cursor(point);
    } else if (draws) {
        canvas_.line_to(point);
    } else {
        canvas_.move_to(point);
    }
    // Noted after the cursor has moved, since the step is read from it.
    steps_.push_back(step_to_cursor(draws));
}

std::vector<PenStep> RecordingPen::take_steps() {
    std::vector<PenStep> steps = std::exchange(steps_, {});
    // The exchanged list has no room, and without it the next step would come back through
    // `step_slowly`.
    steps_.reserve(usual_steps);
    return steps;
}

}  // namespace tirn
