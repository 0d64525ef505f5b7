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

constexpr auto powers_of_ten = powers_of<std::uint64_t, 20>(10);  // 10^19 is the last in 64 bits

/// The number of decimal digits of `magnitude`. A number of b binary digits has b * log10(2)
/// decimal ones, rounded down, or one more; 1233 / 4096 is log10(2) closely enough for 64 bits.
int decimal_digit_count(std::uint64_t magnitude) {
    const std::uint64_t counted = magnitude | 1;  // 0 has one digit, as 1 has
    const int at_least = static_cast<int>(std::bit_width(counted)) * 1233 >> 12;
    return at_least + (counted >= powers_of_ten[static_cast<std::size_t>(at_least)] ? 1 : 0);
}

/// Writes the `count` last decimal digits of `magnitude` at `text`, and gives their end: eight
/// at a time in 32 bits while eight are left, as four pairs, then pair by pair.
char* write_digits(char* text, std::uint64_t magnitude, int count) {
    const auto write_pair = [](char* at, std::uint32_t pair) {
        std::memcpy(at, &digit_pairs[2 * pair], 2);
    };
    char* digits = text + count;
    for (; digits - text >= 8; magnitude /= 100'000'000) {
        const auto eight = static_cast<std::uint32_t>(magnitude % 100'000'000);
        const std::uint32_t high = eight / 10000;
        const std::uint32_t low = eight % 10000;
        digits -= 8;
        write_pair(digits, high / 100);
        write_pair(digits + 2, high % 100);
        write_pair(digits + 4, low / 100);
        write_pair(digits + 6, low % 100);
    }
    auto rest = static_cast<std::uint32_t>(magnitude);
    for (; digits - text >= 2; rest /= 100) {
        digits -= 2;
        write_pair(digits, rest % 100);
    }
    if (digits > text) {
        *text = static_cast<char>('0' + rest % 10);
    }
    return text + count;
}

/// Drops the last `digits` digits of `first` and `last` while some multiple of `unit`, which is
/// 10^`digits`, lies between them, each time keeping the multiples that do; gives the digits
/// dropped.
template <std::uint64_t unit, int digits>
int drop_digits(std::uint64_t& first, std::uint64_t& last) {
    int dropped = 0;
    for (; last / unit * unit >= first; dropped += digits) {
        first = (first + unit - 1) / unit;
        last /= unit;
    }
    return dropped;
}

/// A decimal number: `digits` times ten to the `exponent`.
struct DecimalDigits {
    std::uint64_t digits;
    int exponent;
};

/// The shortest decimal that reads back as `magnitude`, or, of two as short, the nearer to it:
/// the digits that std::to_chars writes. It is found here for the positive normal numbers below
/// 2^53 and from 1e-10, which the files of the suite hold, and left to std::to_chars otherwise.
///
/// Every decimal that reads back as `magnitude` lies in the interval of the numbers that round to
/// it: half a unit in the last binary place either side, the ends included when the last binary
/// digit is even (ties go to even). The interval is scaled by a power of ten that puts 17 or 18
/// digits before the point, and its ends are taken exactly, as whole numbers of 2^-2 units in the
/// last place times 5^scale and a power of two. With 17 digits the interval holds a whole number
/// at least; the digits are then dropped from the right while it still holds a multiple of ten,
/// and of the numbers left the one nearest the double is taken, a tie going to the even one.
std::optional<DecimalDigits> shortest_decimal(double magnitude) {
    __extension__ typedef unsigned __int128 Wide;  // for the exact products; 118 bits at most
    static constexpr auto powers_of_five =
        powers_of<std::uint64_t, 28>(5);  // 5^27 is the last below 2^63
    constexpr double two_to_53 = 9007199254740992.0;
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased_exponent = static_cast<int>(bits >> 52);
    if (biased_exponent == 0 || magnitude >= two_to_53 || magnitude < 1e-10) {
        return std::nullopt;
    }
    constexpr std::uint64_t hidden_bit = std::uint64_t{1} << 52;
    const std::uint64_t mantissa = (bits & (hidden_bit - 1)) | hidden_bit;
    const int binary_exponent = biased_exponent - 1075;  // magnitude = mantissa * 2^binary_exponent
    const int least_power =
        ((binary_exponent + 52) * 1233) >> 12;  // log10, or 1 below, rounded down
    const int scale = 16 - least_power;

    // The interval in quarters of the last place; the gap below a power of two is half the gap
    // above.
    const std::uint64_t centre = 4 * mantissa;
    const std::uint64_t below = centre - (mantissa == hidden_bit && biased_exponent > 1 ? 1 : 2);
    const std::uint64_t above = centre + 2;
    const bool ends_included = mantissa % 2 == 0;
    const Wide five_power = powers_of_five[static_cast<std::size_t>(scale)];
    // The scaled interval is these products times 2^-fraction_bits: below 2^53 a quarter of the
    // last place is always a fraction of the 17th digit's unit, so the power of two is negative,
    // and from 1e-10 up it is 2^-62 at the least, so that the fraction fits in 64 bits.
    const int fraction_bits = 2 - binary_exponent - scale;
    const Wide low = below * five_power;
    const Wide high = above * five_power;
    const Wide middle = centre * five_power;
    const std::uint64_t fraction_mask = (std::uint64_t{1} << fraction_bits) - 1;
    auto first = static_cast<std::uint64_t>(low >> fraction_bits);
    auto last = static_cast<std::uint64_t>(high >> fraction_bits);
    first += (static_cast<std::uint64_t>(low) & fraction_mask) == 0 && ends_included ? 0 : 1;
    last -= (static_cast<std::uint64_t>(high) & fraction_mask) == 0 && !ends_included ? 1 : 0;
    if (first > last) {
        return std::nullopt;  // never with 17 digits; kept so that no wrong digit can come out
    }

    // Eight digits at a time, then two, then one, while a multiple of ten is left.
    const int dropped = drop_digits<100'000'000, 8>(first, last) +
                        drop_digits<100, 2>(first, last) + drop_digits<10, 1>(first, last);
    if (first == last) {
        return DecimalDigits{first, dropped - scale};
    }
    // The nearest of first..last to the middle, in units of 10^dropped: what lies beyond
    // `nearest`, exactly, against half a unit.
    const std::uint64_t unit = powers_of_ten[static_cast<std::size_t>(dropped)];
    const auto whole_middle = static_cast<std::uint64_t>(middle >> fraction_bits);
    std::uint64_t nearest = whole_middle / unit;
    const Wide beyond = Wide{whole_middle % unit} << fraction_bits |
                        (static_cast<std::uint64_t>(middle) & fraction_mask);
    const Wide half = Wide{unit} << (fraction_bits - 1);
    if (beyond > half || (beyond == half && nearest % 2 == 1)) {
        ++nearest;
    }
    nearest = std::clamp(nearest, first, last);
    return DecimalDigits{nearest, dropped - scale};
}

/// Writes `decimal` as std::to_chars writes a shortest form, with a capital E: fixed, or with an
/// exponent when that is shorter, a tie going to fixed ("0.001", "1E-05", "2.5E-07"). `decimal` has
/// no trailing zero.
char* write_decimal(char* text, DecimalDigits decimal) {
    const int count = decimal_digit_count(decimal.digits);
    const int power = decimal.exponent + count - 1;  // of the first digit
    const int power_digits = std::abs(power) >= 100 ? 3 : 2;
    const int scientific_length = count + (count > 1 ? 1 : 0) + 2 + power_digits;
    const int fixed_length = decimal.exponent >= 0 ? count + decimal.exponent
                             : power >= 0          ? count + 1
                                                   : count + 1 - power;  // "0.", zeros, digits
    if (fixed_length > scientific_length) {
        char* end = write_digits(text + 1, decimal.digits, count);
        text[0] = text[1];
        if (count > 1) {
            text[1] = '.';
        } else {
            end = text + 1;
        }
        *end++ = 'E';
        *end++ = power < 0 ? '-' : '+';
        return write_digits(end, static_cast<std::uint64_t>(std::abs(power)), power_digits);
    }
    if (decimal.exponent >= 0) {
        char* const end = write_digits(text, decimal.digits, count);
        return std::fill_n(end, decimal.exponent, '0');
    }
    if (power < 0) {
        text[0] = '0';
        text[1] = '.';
        char* const digits = std::fill_n(text + 2, -power - 1, '0');
        return write_digits(digits, decimal.digits, count);
    }
    // The digits one place on, then those before the point back one place, and the point.
    char* const end = write_digits(text + 1, decimal.digits, count);
    std::copy(text + 1, text + 2 + power, text);
    text[power + 1] = '.';
    return end;
}

/// At most a sign, 7 digits, a point and an exponent of 4 ("-1.234567E-100").
constexpr std::size_t number_text_room = 15;

/// Writes the text of `number_text` at `text`, and gives its end.
char* write_number_text(char* text, double value) {
    char* const digits = text + 1;
    *text = require_finite(value) < 0 ? '-' : ' ';
    if (is_integer(value)) {
        return write_integer(digits, static_cast<std::int32_t>(std::abs(value)));
    }
    char* const end = std::to_chars(digits, text + number_text_room, std::abs(value),
                                    std::chars_format::general, significant_digits)
                          .ptr;
    std::replace(digits, end, 'e', 'E');
    if (digits[0] == '0' && digits[1] == '.') {  // no zero before the point: ".5"
        digits[0] = *text;
        return std::copy(digits, end, text);
    }
    return end;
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
    // A power of ten that a double holds is exact both in the table and from std::pow, which takes
    // many more steps to give it.
    const bool in_table = decimals >= 0 && decimals < std::ssize(exact_powers_of_ten);
    const double scale = in_table ? exact_powers_of_ten[static_cast<std::size_t>(decimals)]
                                  : std::pow(10.0, decimals);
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
    std::array<char, number_text_room> text;
    return {text.data(), write_number_text(text.data(), value)};
}

std::string free_form(double value) {
    std::array<char, number_text_room + 1> text;
    char* const end = write_number_text(text.data(), value);
    *end = ' ';
    return {text.data(), end + 1};
}

char* write_integer(char* text, std::int32_t value) {
    if (value < 0) {
        *text++ = '-';
    }
    auto magnitude = static_cast<std::uint32_t>(value);
    magnitude = value < 0 ? 0 - magnitude : magnitude;
    return write_digits(text, magnitude, decimal_digit_count(magnitude));
}

char* write_exact(char* text, double value) {
    if (value == 0) {  // the commonest number in the files, -0 with it
        *text = '0';
        return text + 1;
    }
    if (is_integer(require_finite(value))) {
        return write_integer(text, static_cast<std::int32_t>(value));
    }
    if (value < 0) {
        *text++ = '-';
    }
    if (const auto decimal = shortest_decimal(std::abs(value))) {
        return write_decimal(text, *decimal);
    }
    char* const end = std::to_chars(text, text + exact_text_room - 1, std::abs(value)).ptr;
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

char* RecentExactTexts::write(char* text, double value) {
    if (value == 0) {
        return write_exact(text, value);
    }
    const double magnitude = std::abs(value);
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    // The top bits of a product with an odd factor near 2^64 / golden ratio mix all of the bits.
    constexpr std::uint64_t spreading_factor = 0x9e3779b97f4a7c15;
    const std::size_t place = (bits * spreading_factor) >> (64 - place_bits);
    const Kept& kept =
        kept_ && (*kept_)[place].magnitude == bits ? (*kept_)[place] : keep(place, magnitude);
    if (value < 0) {
        *text++ = '-';
    }
    // The whole room is copied, in fewer steps than a length is; what lies beyond the text is room
    // that the caller gave.
    std::memcpy(text, kept.text.data(), kept.text.size());
    return text + kept.length;
}

const RecentExactTexts::Kept& RecentExactTexts::keep(std::size_t place, double magnitude) {
    if (!kept_) {
        kept_ = std::make_unique<std::array<Kept, std::size_t{1} << place_bits>>();
    }
    // A magnitude that is not finite throws before anything is written.
    Kept& kept = (*kept_)[place];
    kept.length =
        static_cast<std::uint8_t>(write_exact(kept.text.data(), magnitude) - kept.text.data());
    kept.magnitude = std::bit_cast<std::uint64_t>(magnitude);
    return kept;
}

std::from_chars_result read_exact(const char* first, const char* last, double& value) {
    // Below 2^53 the digits are the number itself, and a power of ten up to 10^22 is exact, so one
    // division, rounded as every operation is, gives the double nearest the decimal, as
    // std::from_chars does. Anything else goes to it: an exponent, more digits, no digit at all.
    constexpr std::uint64_t two_to_53 = std::uint64_t{1} << 53;
    constexpr std::ptrdiff_t most_digits = 19;  // so many cannot overflow 64 bits
    const char* at = first;
    const bool negative = at != last && *at == '-';
    at += negative ? 1 : 0;
    std::uint64_t digits = 0;
    const auto take_digits = [&] {
        const char* const start = at;
        for (; at != last && *at >= '0' && *at <= '9'; ++at) {
            digits = digits * 10 + static_cast<unsigned>(*at - '0');
        }
        return at - start;
    };
    const std::ptrdiff_t whole_digits = take_digits();
    std::ptrdiff_t decimals = 0;
    if (at != last && *at == '.') {
        ++at;
        decimals = take_digits();
    }
    const bool exponent_follows = at != last && (*at == 'e' || *at == 'E');
    const std::ptrdiff_t digit_count = whole_digits + decimals;
    if (digit_count == 0 || digit_count > most_digits || digits > two_to_53 ||
        decimals >= std::ssize(exact_powers_of_ten) || exponent_follows) {
        return std::from_chars(first, last, value);
    }
    const double magnitude =
        static_cast<double>(digits) / exact_powers_of_ten[static_cast<std::size_t>(decimals)];
    value = negative ? -magnitude : magnitude;
    return {at, std::errc{}};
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
