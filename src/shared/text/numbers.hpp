#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, outside templates. One that is not finite is never written: `overflow`.

namespace tirn {

/// The first `count` powers of `base`, from its power 0; each must be exact in `Number`.
template <class Number, std::size_t count>
constexpr std::array<Number, count> powers_of(Number base) {
    std::array<Number, count> powers{};
    Number power = 1;
    for (Number& place : powers) {
        place = power;
        power *= base;
    }
    return powers;
}

/// Ten to the powers that a double holds exactly: 10^0 to 10^22.
inline constexpr auto exact_powers_of_ten = powers_of<double, 23>(10);

/// "00", "01", ... "99": the digits of a number are written two at a time.
inline constexpr auto digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (int pair = 0; pair < 100; ++pair) {
        pairs[2 * pair] = static_cast<char>('0' + pair / 10);
        pairs[2 * pair + 1] = static_cast<char>('0' + pair % 10);
    }
    return pairs;
}();

/// A number turned into text: a blank or its minus sign, then at most 7 significant digits and no
/// zero before the point (" 12", "-.5", " 1E+20").
std::string number_text(double value);

/// A number printed without a template: `number_text` and a blank.
std::string free_form(double value);

/// Writes `value` at `text` in decimal digits, after a minus sign when it is negative, and gives
/// the end: at most `integer_text_room` characters.
char* write_integer(char* text, std::int32_t value);
constexpr std::size_t integer_text_room = 11;  // "-2147483648"

/// Writes at `text` the shortest text that reads back as the same value, and gives the end: at most
/// `exact_text_room` characters. A whole number stands without a point, as `write_integer` writes
/// it; an exponent is a capital E.
char* write_exact(char* text, double value);
constexpr std::size_t exact_text_room = 24;  // "-2.2250738585072014E-308"

/// Appends the text of `write_exact`.
void append_exact(std::string& text, double value);

/// Writes what `write_exact` writes, keeping the texts of the magnitudes written last: a file of
/// the suite gives the same number many times (a section on every member, a term of every matrix
/// of one length, the axial force at both ends of a member), and a text is copied in a fraction of
/// the steps in which it is found. A negative number is its magnitude after a minus sign, as
/// `write_exact` writes it.
class RecentExactTexts {
public:
    /// Writes at `text`, which has room for `exact_text_room` characters, and gives the end; the
    /// room beyond the end may be written over.
    char* write(char* text, double value);

private:
    struct Kept {
        std::uint64_t magnitude = 0;  // its bits; those of zero, which is never kept, mark none
        std::uint8_t length = 0;
        std::array<char, exact_text_room - 1> text;  // room for all but the sign
    };
    static constexpr int place_bits = 8;  // 256 places, 8 KB

    /// Writes the text of `magnitude` in its place, made at the first number written.
    const Kept& keep(std::size_t place, double magnitude);

    std::unique_ptr<std::array<Kept, std::size_t{1} << place_bits>> kept_;
};

/// Reads a number as std::from_chars does, to the same value and the same end, in fewer steps for
/// a plain decimal of up to 15 digits, as the files of the suite mostly hold ("-1335937.5").
std::from_chars_result read_exact(const char* first, const char* last, double& value);

/// The value of a text that is wholly one finite number ("+3", ".5", "1D+20"), blanks aside.
std::optional<double> parse_number(std::string_view text);

/// The least number of `decimals` decimals that is not below `value`, so that a steel area is never
/// printed smaller than it is. What lies within a part in 1e9 of such a number is taken as it.
double rounded_up(double value, int decimals);

/// Throws `overflow` unless the value is finite.
double require_finite(double value);

}  // namespace tirn
