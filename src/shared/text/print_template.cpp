#include "shared/text/print_template.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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

/// A magnitude as its shortest decimal form: 0.digits times ten to the `exponent`. Rounding these
/// digits makes 2.675 a half, as it is on paper.
struct Decimal {
    std::string digits;
    int exponent = 0;

    explicit Decimal(double magnitude) {
        std::array<char, 32> buffer{};
        char* const end =
            std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific)
                .ptr;
        char* const mark = std::find(buffer.data(), end, 'e');
        digits.assign(buffer.data(), mark);
        std::erase(digits, '.');
        exponent = std::atoi(mark + 1) + 1;
    }

    /// Keeps `count` digits; a carry out of the first one adds a digit and raises the exponent.
    void round_to(int count) {
        const auto size = static_cast<std::size_t>(std::max(count, 0));
        bool carry = count >= 0 && size < digits.size() && digits[size] >= '5';
        digits.resize(size, '0');
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (carry) {
            digits.insert(0, 1, '1');
            ++exponent;
        }
    }
};

/// The digits of a magnitude in units of its last decimal; none for a value that rounds to 0.
std::string rounded_units(double magnitude, int decimals) {
    double scaled = magnitude;
    for (int k = 0; k < decimals; ++k) {
        scaled *= 10;
    }
    // Away from a half, binary arithmetic rounds to the same digits, and much sooner.
    if (scaled < 1e11) {
        const auto below = static_cast<std::int64_t>(scaled);
        const double fraction = scaled - static_cast<double>(below);
        if (std::abs(fraction - 0.5) > 1e-3) {
            const auto units = below + (fraction > 0.5 ? 1 : 0);
            std::array<char, 24> buffer{};
            char* const end = std::to_chars(buffer.begin(), buffer.end(), units).ptr;
            return units == 0 ? "" : std::string(buffer.data(), end);
        }
    }
    Decimal decimal(magnitude);
    decimal.round_to(decimal.exponent + decimals);
    return decimal.digits.erase(0, decimal.digits.find_first_not_of('0'));
}

/// Writes `digits`, the last `field.decimals` of them after the point, with sign and padding.
void append_digits(std::string& text, const NumberField& field, bool negative,
                   std::string_view digits, std::string_view exponent) {
    const int count = static_cast<int>(digits.size());
    const int whole_digits = std::max(count - field.decimals, 0);
    int room = field.places - whole_digits - (negative && field.sign == Sign::minus_only ? 1 : 0);
    const bool zero_before_point = whole_digits == 0 && room > 0;
    room -= zero_before_point ? 1 : 0;

    const bool signed_in_front =
        field.sign == Sign::leading || (negative && field.sign == Sign::minus_only);
    const auto whole = zero_before_point ? std::string_view("0")
                                         : digits.substr(0, static_cast<std::size_t>(whole_digits));
    const auto fraction = digits.substr(static_cast<std::size_t>(whole_digits));

    // The field is put together here and then written at once; only a number far too wide for
    // its field takes more room than a line.
    const std::size_t length = (room < 0 ? 1 : room) + (signed_in_front ? 1 : 0) + whole.size() +
                               (field.decimals > 0 ? 1 + field.decimals : 0) + exponent.size() +
                               (field.sign == Sign::trailing ? 1 : 0);
    std::array<char, 80> line_room;
    std::string more_room(length > line_room.size() ? length : 0, ' ');
    char* const first = length > line_room.size() ? more_room.data() : line_room.data();
    char* place = first;
    const auto put = [&place](std::string_view characters) {
        for (const char character : characters) {
            *place++ = character;
        }
    };
    if (room < 0) {
        *place++ = '%';
    }
    for (; room > 0; --room) {
        *place++ = ' ';
    }
    if (signed_in_front) {
        *place++ = negative ? '-' : '+';
    }
    put(whole);
    if (field.decimals > 0) {
        *place++ = '.';
        for (int zero = count; zero < field.decimals; ++zero) {
            *place++ = '0';
        }
        put(fraction);
    }
    put(exponent);
    if (field.sign == Sign::trailing) {
        *place++ = negative ? '-' : ' ';
    }
    text.append(first, place);
}

/// The mantissa fills every digit place that the sign leaves it.
void append_scientific(std::string& text, const NumberField& field, double value) {
    const bool sign_takes_place = value < 0 && field.sign == Sign::minus_only;
    const int whole_digits =
        std::max(field.places - (sign_takes_place ? 1 : 0), field.decimals == 0 ? 1 : 0);
    std::string digits;
    int power = 0;
    if (value != 0) {
        const int count = whole_digits + field.decimals;
        Decimal decimal(std::abs(value));
        decimal.round_to(count);
        digits = decimal.digits.substr(0, static_cast<std::size_t>(count));
        power = decimal.exponent - whole_digits;
    }
    const auto power_digits = std::to_string(std::abs(power));
    const int zeros = field.exponent_digits - text_width(power_digits);
    text += zeros < 0 ? "%" : "";
    append_digits(text, field, value < 0, digits,
                  (power < 0 ? "E-" : "E+") + repeated("0", zeros) + power_digits);
}

void append_number_field(std::string& text, const NumberField& field, double value) {
    require_finite(value);
    if (field.exponent_digits > 0) {
        append_scientific(text, field, value);
        return;
    }
    const auto digits = rounded_units(std::abs(value), field.decimals);
    append_digits(text, field, value < 0 && !digits.empty(), digits, "");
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
    text += opening_;
    auto field = fields_.begin();
    for (const auto& item : items) {
        if (field == fields_.end()) {
            text += opening_;
            field = fields_.begin();
        }
        const auto* number = std::get_if<double>(&item.value);
        if (field == fields_.end() || (field->text_width == 0) != (number != nullptr)) {
            throw Error(ErrorNumber::illegal_call, pattern_);
        }
        if (number) {
            append_number_field(text, field->number, *number);
        } else {
            text += fitted(std::get<std::string_view>(item.value), field->text_width);
        }
        text += field->literal;
        ++field;
    }
}

void append_template(std::string& text, std::string_view pattern,
                     std::span<const TemplateItem> items) {
    PrintTemplate(pattern).append(text, items);
}

}  // namespace tirn
