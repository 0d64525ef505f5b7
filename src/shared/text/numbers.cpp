#include "shared/text/numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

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

void append_exact(std::string& text, double value) {
    if (is_integer(require_finite(value))) {
        append_to_chars(text, static_cast<std::int32_t>(value));
    } else {
        append_to_chars(text, value);
    }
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
