#include "shared/text/numbers.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/error.hpp"
#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr int significant_digits = 7;
constexpr double largest_integer = INT32_MAX;

bool is_integer(double value) {
    return std::abs(value) <= largest_integer && value == static_cast<std::int32_t>(value);
}

/// The characters of std::to_chars, with a capital E before an exponent.
template <class... Arguments>
void append_to_chars(std::string& text, Arguments... arguments) {
    std::array<char, 32> buffer;
    char* const end = std::to_chars(buffer.begin(), buffer.end(), arguments...).ptr;
    std::replace(buffer.data(), end, 'e', 'E');
    text.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

/// "00", "01", ... "99": the digits of a number are written two at a time.
constexpr auto digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (int pair = 0; pair < 100; ++pair) {
        pairs[2 * pair] = static_cast<char>('0' + pair / 10);
        pairs[2 * pair + 1] = static_cast<char>('0' + pair % 10);
    }
    return pairs;
}();

/// The number of decimal digits of `magnitude`. A number of b binary digits has b * log10(2)
/// decimal ones, rounded down, or one more; 1233 / 4096 is log10(2) closely enough for 32 bits.
int decimal_digit_count(std::uint32_t magnitude) {
    static constexpr std::uint32_t powers_of_ten[] = {
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    const std::uint32_t counted = magnitude | 1;  // 0 has one digit, as 1 has
    const int at_least = static_cast<int>(std::bit_width(counted)) * 1233 >> 12;
    return at_least + (counted >= powers_of_ten[at_least] ? 1 : 0);
}

std::optional<double> convert(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value == 0 ? 0.0 : value;
}

}  // namespace

double rounded_up(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double nearest = std::round(scaled);
    const bool is_that_number =
        std::abs(scaled - nearest) <= 1e-9 * std::max(1.0, std::abs(scaled));
    return (is_that_number ? nearest : std::ceil(scaled)) / scale;
}

double require_finite(double value) {
    if (!std::isfinite(value)) {
        throw Error(ErrorNumber::overflow, "");
    }
    return value;
}

std::string number_text(double value) {
    std::string text = require_finite(value) < 0 ? "-" : " ";
    if (is_integer(value)) {
        append_to_chars(text, static_cast<std::int32_t>(std::abs(value)));
        return text;
    }
    append_to_chars(text, std::abs(value), std::chars_format::general, significant_digits);
    return text.compare(1, 2, "0.") == 0 ? text.erase(1, 1) : text;
}

std::string free_form(double value) {
    return number_text(value) + ' ';
}

char* write_integer(char* text, std::int32_t value) {
    if (value < 0) {
        *text++ = '-';
    }
    auto magnitude = static_cast<std::uint32_t>(value);
    magnitude = value < 0 ? 0 - magnitude : magnitude;
    char* const end = text + decimal_digit_count(magnitude);
    char* digits = end;
    const auto write_pair = [&digits](std::uint32_t pair) {
        digits -= 2;
        std::memcpy(digits, &digit_pairs[2 * pair], 2);
    };
    for (; magnitude >= 10000; magnitude /= 10000) {
        const std::uint32_t last_four = magnitude % 10000;
        write_pair(last_four % 100);
        write_pair(last_four / 100);
    }
    if (magnitude >= 100) {
        write_pair(magnitude % 100);
        magnitude /= 100;
    }
    if (magnitude >= 10) {
        write_pair(magnitude);
    } else {
        *text = static_cast<char>('0' + magnitude);
    }
    return end;
}

char* write_exact(char* text, double value) {
    if (is_integer(require_finite(value))) {
        return write_integer(text, static_cast<std::int32_t>(value));
    }
    char* const end = std::to_chars(text, text + exact_text_room, value).ptr;
    // An exponent ends the text: 'e', a sign and two or three digits.
    for (char* letter = std::max(text, end - 5); letter < end - 3; ++letter) {
        *letter = *letter == 'e' ? 'E' : *letter;
    }
    return end;
}

void append_exact(std::string& text, double value) {
    std::array<char, exact_text_room> buffer;
    text.append(buffer.data(), write_exact(buffer.data(), value));
}

std::optional<double> parse_number(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    if (const auto value = convert(text)) {
        return value;
    }
    auto respelled = upper_case(text);
    std::ranges::replace(respelled, 'D', 'E');
    return convert(respelled);
}

}  // namespace tirn
