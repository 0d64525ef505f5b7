#include "shared/picture/point_code.hpp"

#include <charconv>
#include <cstdlib>
#include <utility>

namespace tirn {

int pack_point_code(PenStep step) {
    const auto [x, y] = storable_pixel(step.to);
    const int magnitude = step.colour * 1'000'000 + x * 1000 + y;
    return step.draws ? -magnitude : magnitude;
}

namespace {

/// A pixel coordinate, 0..999, as three decimals.
char* write_three_digits(char* out, int value) {
    out[0] = static_cast<char>('0' + value / 100);
    out[1] = static_cast<char>('0' + value / 10 % 10);
    out[2] = static_cast<char>('0' + value % 10);
    return out + 3;
}

}  // namespace

char* write_point_code(char* out, PenStep step) {
    if (step.colour <= 0) {  // no digits above those of the pixel, which then lose their zeros
        return std::to_chars(out, out + longest_point_code, pack_point_code(step)).ptr;
    }
    // The colour's digits, then x and y in three each.
    const auto [x, y] = storable_pixel(step.to);
    if (step.draws) {
        *out++ = '-';
    }
    out = std::to_chars(out, out + longest_point_code, step.colour).ptr;
    return write_three_digits(write_three_digits(out, x), y);
}

PenStep unpack_point_code(int code) {
    return {.to = {std::abs(code / 1000 % 1000), std::abs(code % 1000)},
            .draws = code < 0,
            .colour = std::abs(code / 1'000'000)};
}

std::vector<PenStep> RecordingPen::take_steps() {
    return std::exchange(steps_, {});
}

}  // namespace tirn
