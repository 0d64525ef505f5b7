#include "shared/picture/point_code.hpp"

#include <array>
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

}  // namespace

char* write_point_code(char* out, PenStep step) {
    if (step.colour <= 0 ||
        step.colour >= 1000) {  // the pixel loses its zeros, or the colour is long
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

PenStep unpack_point_code(int code) {
    return {.to = {std::abs(code / 1000 % 1000), std::abs(code % 1000)},
            .draws = code < 0,
            .colour = std::abs(code / 1'000'000)};
}

std::vector<PenStep> RecordingPen::take_steps() {
    return std::exchange(steps_, {});
}

}  // namespace tirn
