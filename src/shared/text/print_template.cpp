#include "shared/text/print_template.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/error.hpp"
#include "platform/text.hpp"
#include "shared/text/numbers.hpp"

namespace tirn {
namespace {

using Sign = PrintTemplate::Sign;
using NumberField = PrintTemplate::NumberField;

/// The character at `place`; none beyond the end.
char peek(std::string_view text, std::size_t place = 0) {
    return place < text.size() ? text[place] : '\0';
}

bool take(std::string_view& text, char character) {
    const bool found = peek(text) == character;
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// Takes the run of `character` that starts a text, and gives its length.
int take_run(std::string_view& text, char character) {
    std::size_t length = 0;
    while (peek(text, length) == character) {
        ++length;
    }
    text.remove_prefix(length);
    return static_cast<int>(length);
}

bool starts_number_field(std::string_view pattern) {
    take(pattern, '+');
    take(pattern, '.');
    return peek(pattern) == '#';
}

NumberField take_number_field(std::string_view& pattern) {
    NumberField field;
    field.sign = take(pattern, '+') ? Sign::leading : Sign::minus_only;
    field.places = take_run(pattern, '#');
    if (peek(pattern, 1) == '#' && take(pattern, '.')) {
        field.decimals = take_run(pattern, '#');
    }
    if (peek(pattern) == '^' && pattern.starts_with("^^^^")) {
        pattern.remove_prefix(4);
        field.exponent_digits = take(pattern, '^') ? 3 : 2;
    }
    if (field.sign == Sign::minus_only && take(pattern, '-')) {
        field.sign = Sign::trailing;
    }
    return field;
}

/// The width of the text field that starts a template; 0 if none does.
int text_field_width(std::string_view pattern) {
    if (!take(pattern, '\\')) {
        return peek(pattern) == '!' ? 1 : 0;
    }
    const int blanks = take_run(pattern, ' ');
    return peek(pattern) == '\\' ? blanks + 2 : 0;
}

/// A filled template on its way into a text. A table row is some twenty pieces, gathered here and
/// written into the text at once.
class Line {
public:
    static constexpr std::size_t room_size = 160;

    explicit Line(std::string& text) : text_(text) {}

    /// Room for `count` characters, at most `room_size`: the caller writes them, then `took`.
    char* room(std::size_t count) {
        if (count > room_size - used_) {
            write();
        }
        return room_.data() + used_;
    }
    void took(const char* end) { used_ = static_cast<std::size_t>(end - room_.data()); }

    void put(std::string_view characters) {
        if (characters.size() > room_size) {
            write();
            text_ += characters;
            return;
        }
        took(std::copy(characters.begin(), characters.end(), room(characters.size())));
    }

    void put_blanks(int count) {
        for (; count > static_cast<int>(room_size); count -= static_cast<int>(room_size)) {
            took(std::fill_n(room(room_size), room_size, ' '));
        }
        if (count > 0) {
            took(std::fill_n(room(static_cast<std::size_t>(count)), count, ' '));
        }
    }

    /// Writes what is gathered into the text.
    void write() {
        text_.append(room_.data(), used_);
        used_ = 0;
    }

private:
    std::string& text_;
    std::array<char, room_size> room_;
    std::size_t used_ = 0;
};

/// A magnitude as its shortest decimal form: 0.digits times ten to the `exponent`. Rounding these
/// digits makes 2.675 a half, as it is on paper.
class Decimal {
public:
    explicit Decimal(double magnitude) {
        std::array<char, 32> buffer;
        const char* const end =
            std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific)
                .ptr;
        const char* place = buffer.data();
        for (; *place != 'e'; ++place) {
            if (*place != '.') {
                digits_[size_++] = *place;
            }
        }
        int power = 0;
        std::from_chars(place + (place[1] == '+' ? 2 : 1), end, power);
        exponent_ = power + 1;
    }

    int exponent() const { return exponent_; }

    /// Keeps `count` digits; a carry out of the first one makes it a 1 and raises the exponent.
    void round_to(int count) {
        if (count < 0) {
            size_ = 0;
        }
        if (count < 0 || count >= size_) {
            return;  // the digits beyond the shortest form are zeros
        }
        bool carry = digits_[count] >= '5';
        size_ = count;
        for (int k = count - 1; carry && k >= 0; --k) {
            carry = digits_[k] == '9';
            digits_[k] = carry ? '0' : static_cast<char>(digits_[k] + 1);
        }
        if (carry) {
            digits_[0] = '1';
            size_ = 1;
            ++exponent_;
        }
    }

    /// The first `count` digits, zeros beyond the shortest form.
    std::string leading(int count) const {
        const int kept = std::clamp(size_, 0, std::max(count, 0));
        std::string text(digits_.data(), static_cast<std::size_t>(kept));
        text.append(static_cast<std::size_t>(std::max(count - kept, 0)), '0');
        return text;
    }

private:
    std::array<char, 20> digits_;  // a double has at most 17 significant digits
    int size_ = 0;
    int exponent_ = 0;
};

/// The magnitude in units of its last decimal, where binary arithmetic is sure to round it as its
/// shortest decimal form does: away from a half, and much sooner.
std::optional<std::uint64_t> units_in_binary(double magnitude, int decimals) {
    double scaled = magnitude;
    for (int k = 0; k < decimals; ++k) {
        scaled *= 10;
    }
    if (!(scaled < 1e11)) {
        return std::nullopt;
    }
    const auto below = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(below);
    if (std::abs(fraction - 0.5) <= 1e-3) {
        return std::nullopt;
    }
    return below + (fraction > 0.5 ? 1 : 0);
}

/// Where a number of `count` digits goes in its field, the last `field.decimals` of them after the
/// point: blanks, the sign, a zero where the point would start the number, the digits.
struct Placing {
    bool overflows = false;  // the number is printed whole after a "%"
    int blanks = 0;
    bool signed_in_front = false;
    bool zero_before_point = false;
    int whole_digits = 0;
    std::size_t length = 0;  // of the field, with `exponent_size` characters of exponent
};

Placing place_number(const NumberField& field, bool negative, int count,
                     std::size_t exponent_size) {
    Placing placing;
    placing.whole_digits = std::max(count - field.decimals, 0);
    int room =
        field.places - placing.whole_digits - (negative && field.sign == Sign::minus_only ? 1 : 0);
    placing.zero_before_point = placing.whole_digits == 0 && room > 0;
    room -= placing.zero_before_point ? 1 : 0;
    placing.overflows = room < 0;
    placing.blanks = std::max(room, 0);
    placing.signed_in_front =
        field.sign == Sign::leading || (negative && field.sign == Sign::minus_only);
    placing.length = (placing.overflows ? 1 : 0) + placing.blanks +
                     (placing.signed_in_front ? 1 : 0) + (placing.zero_before_point ? 1 : 0) +
                     placing.whole_digits + (field.decimals > 0 ? 1 + field.decimals : 0) +
                     exponent_size + (field.sign == Sign::trailing ? 1 : 0);
    return placing;
}

/// Writes what comes before the digits, and gives where they start.
char* put_front(char* place, const Placing& placing, bool negative) {
    if (placing.overflows) {
        *place++ = '%';
    }
    place = std::fill_n(place, placing.blanks, ' ');
    if (placing.signed_in_front) {
        *place++ = negative ? '-' : '+';
    }
    if (placing.zero_before_point) {
        *place++ = '0';
    }
    return place;
}

/// Writes `digits` with sign and padding; a number far too wide for its field takes more room than
/// a line.
void put_digits(Line& line, const NumberField& field, bool negative, std::string_view digits,
                std::string_view exponent) {
    const int count = static_cast<int>(digits.size());
    const Placing placing = place_number(field, negative, count, exponent.size());
    std::string wide;
    if (placing.length > Line::room_size) {
        wide.resize(placing.length);
    }
    char* place =
        put_front(wide.empty() ? line.room(placing.length) : wide.data(), placing, negative);
    const char* const point = digits.data() + placing.whole_digits;
    place = std::copy(digits.data(), point, place);
    if (field.decimals > 0) {
        *place++ = '.';
        place = std::fill_n(place, std::max(field.decimals - count, 0), '0');
        place = std::copy(point, digits.data() + count, place);
    }
    place = std::copy(exponent.begin(), exponent.end(), place);
    if (field.sign == Sign::trailing) {
        *place++ = negative ? '-' : ' ';
    }
    if (wide.empty()) {
        line.took(place);
    } else {
        line.put(wide);
    }
}

int digit_count(std::uint64_t units) {
    int count = 0;
    for (std::uint64_t power = 1; count < 19 && units >= power; power *= 10) {
        ++count;
    }
    return count;
}

/// Writes a number given in units of its last decimal: the decimals first, from the last one back,
/// then what is left of the units before the point.
void put_units(Line& line, const NumberField& field, bool negative, std::uint64_t units) {
    const Placing placing = place_number(field, negative, digit_count(units), 0);
    if (placing.length > Line::room_size) {
        put_digits(line, field, negative, std::to_string(units), "");
        return;
    }
    char* const whole = put_front(line.room(placing.length), placing, negative);
    char* const point = whole + placing.whole_digits;
    for (int k = field.decimals; k > 0; --k, units /= 10) {
        point[k] = static_cast<char>('0' + units % 10);
    }
    if (placing.whole_digits > 0) {
        std::to_chars(whole, point, units);
    }
    char* end = point;
    if (field.decimals > 0) {
        *point = '.';
        end += 1 + field.decimals;
    }
    if (field.sign == Sign::trailing) {
        *end++ = negative ? '-' : ' ';
    }
    line.took(end);
}

void put_fixed(Line& line, const NumberField& field, double value) {
    const double magnitude = std::abs(value);
    if (const auto units = units_in_binary(magnitude, field.decimals)) {
        put_units(line, field, value < 0 && *units != 0, *units);
        return;
    }
    Decimal decimal(require_finite(magnitude));
    decimal.round_to(decimal.exponent() + field.decimals);
    const auto digits = decimal.leading(decimal.exponent() + field.decimals);
    put_digits(line, field, value < 0 && !digits.empty(), digits, "");
}

/// The mantissa fills every digit place that the sign leaves it.
void put_scientific(Line& line, const NumberField& field, double value) {
    require_finite(value);
    const bool sign_takes_place = value < 0 && field.sign == Sign::minus_only;
    const int whole_digits =
        std::max(field.places - (sign_takes_place ? 1 : 0), field.decimals == 0 ? 1 : 0);
    std::string digits;
    int power = 0;
    if (value != 0) {
        const int count = whole_digits + field.decimals;
        Decimal decimal(std::abs(value));
        decimal.round_to(count);
        digits = decimal.leading(count);
        power = decimal.exponent() - whole_digits;
    }
    // "E", the sign, the zeros that widen the power to its digits, and the power
    std::array<char, 8> power_digits;
    char* const power_end =
        std::to_chars(power_digits.begin(), power_digits.end(), std::abs(power)).ptr;
    const int zeros = field.exponent_digits - static_cast<int>(power_end - power_digits.data());
    std::array<char, 16> exponent{'E', power < 0 ? '-' : '+'};
    char* const zeros_end = std::fill_n(exponent.data() + 2, std::max(zeros, 0), '0');
    char* const end = std::copy(power_digits.data(), power_end, zeros_end);
    if (zeros < 0) {
        line.put("%");
    }
    put_digits(line, field, value < 0, digits,
               std::string_view(exponent.data(), end - exponent.data()));
}

/// A number that is not finite throws `overflow` before anything of it is written.
void put_number_field(Line& line, const NumberField& field, double value) {
    if (field.exponent_digits > 0) {
        put_scientific(line, field, value);
    } else {
        put_fixed(line, field, value);
    }
}

void put_text_field(Line& line, int width, std::string_view text) {
    const auto kept = first_columns(text, width);
    line.put(kept);
    line.put_blanks(width - text_width(kept));
}

bool may_start_field(char character) {
    return character == '#' || character == '+' || character == '.' || character == '!' ||
           character == '\\' || character == '_';
}

/// Takes a template up to its next field, and gives what it prints.
std::string take_literal(std::string_view& pattern) {
    std::string literal;
    for (; !pattern.empty(); pattern.remove_prefix(1)) {
        if (may_start_field(pattern.front())) {
            if (starts_number_field(pattern) || text_field_width(pattern) > 0) {
                break;
            }
            pattern.remove_prefix(pattern.front() == '_' && pattern.size() > 1 ? 1 : 0);
        }
        literal += pattern.front();
    }
    return literal;
}

}  // namespace

PrintTemplate::PrintTemplate(std::string_view pattern) : pattern_(pattern) {
    auto rest = pattern;
    opening_ = take_literal(rest);
    while (!rest.empty()) {
        Field field;
        field.text_width = text_field_width(rest);
        if (field.text_width > 0) {
            rest.remove_prefix(static_cast<std::size_t>(field.text_width));
        } else {
            field.number = take_number_field(rest);
        }
        field.literal = take_literal(rest);
        fields_.push_back(std::move(field));
    }
}

void PrintTemplate::append(std::string& text, std::span<const TemplateItem> items) const {
    Line line(text);
    line.put(opening_);
    auto field = fields_.begin();
    for (const auto& item : items) {
        if (field == fields_.end()) {
            line.put(opening_);
            field = fields_.begin();
        }
        const auto* number = std::get_if<double>(&item.value);
        if (field == fields_.end() || (field->text_width == 0) != (number != nullptr)) {
            throw Error(ErrorNumber::illegal_call, pattern_);
        }
        if (number) {
            put_number_field(line, field->number, *number);
        } else {
            put_text_field(line, field->text_width, std::get<std::string_view>(item.value));
        }
        line.put(field->literal);
        ++field;
    }
    line.write();
}

void append_template(std::string& text, std::string_view pattern,
                     std::span<const TemplateItem> items) {
    PrintTemplate(pattern).append(text, items);
}

}  // namespace tirn
