#include "shared/text/print_template.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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
    static constexpr std::size_t room_size = 256;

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

    /// Writes the first `count` digits, zeros beyond the shortest form.
    void copy_leading(char* room, int count) const {
        const int kept = std::clamp(size_, 0, std::max(count, 0));
        std::fill_n(std::copy_n(digits_.data(), kept, room), std::max(count - kept, 0), '0');
    }

private:
    std::array<char, 20> digits_;  // a double has at most 17 significant digits
    int size_ = 0;
    int exponent_ = 0;
};

/// The magnitude times ten to the `power`, rounded to a whole number, halves away from zero, where
/// one product (or quotient) in binary is sure to round as the magnitude's shortest decimal form
/// does: none where a half lies too near, as for 2.675, or where the digits are more than a double
/// holds.
///
/// The product by an exact power of ten is rounded once, so it lies within 2^-53 of the true one,
/// relative to it; the shortest form lies within half a unit of the magnitude's last bit, so it
/// too. Where no half lies within 2^-50 of the product, relative to it, all three round alike.
std::optional<std::uint64_t> rounded_units(double magnitude, int power) {
    if (std::abs(power) >= static_cast<int>(exact_powers_of_ten.size())) {
        return std::nullopt;
    }
    const double scaled = power >= 0 ? magnitude * exact_powers_of_ten[power]
                                     : magnitude / exact_powers_of_ten[-power];
    if (!(scaled < 0x1p50)) {
        return std::nullopt;
    }
    // A signed integer goes to and from a double in one instruction, an unsigned one in several.
    const auto below = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(below);  // exact, below 2^52
    if (std::abs(fraction - 0.5) <= scaled * 0x1p-50) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(below + (fraction > 0.5 ? 1 : 0));
}

/// The first `count` significant digits of a magnitude, rounded.
struct LeadingDigits {
    std::uint64_t units = 0;  // of `count` digits
    int power = 0;            // the magnitude is about `units` times ten to minus `power`
};

/// The leading digits rounded straight from the double, where `rounded_units` can round them.
std::optional<LeadingDigits> leading_digits_in_binary(double magnitude, int count) {
    constexpr int most_digits = 15;  // below 2^50, where `rounded_units` can still see a half
    if (count > most_digits || magnitude == 0) {
        return std::nullopt;
    }
    const auto least = static_cast<std::uint64_t>(exact_powers_of_ten[count - 1]);
    const std::uint64_t beyond = least * 10;  // the least number of one digit more
    // Ten to `power_below` is at most the magnitude and more than a hundredth of it, as two to its
    // binary exponent is at most the magnitude and more than half of it: the digits come at the
    // first or the second power tried. The shift by 18 of the exponent times 78913 is the whole
    // part of the exponent times log10(2) for every exponent of a double. A subnormal magnitude
    // (exponent field 0) gets a power too low: its digits are not found here.
    const int binary_exponent =
        static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
    const int power_below = (binary_exponent * 78913) >> 18;
    LeadingDigits digits{0, count - 1 - power_below};
    auto units = rounded_units(magnitude, digits.power);
    if (units && *units >= beyond) {
        units = rounded_units(magnitude, --digits.power);
    }
    if (!units || *units < least || *units > beyond) {
        return std::nullopt;
    }
    digits.units = *units;
    if (digits.units == beyond) {  // 9.99996 to four digits is 10.00: 1.000, one power up
        digits.units = least;
        --digits.power;
    }
    return digits;
}

/// A number as its field writes it: the digits, the last `decimals` of them after the point, and
/// for the scientific form its exponent ("E+002"). A number that is not finite throws `overflow`.
class SpelledNumber {
public:
    SpelledNumber(const NumberField& field, double value) {
        if (field.exponent_digits > 0) {
            spell_scientific(field, value);
        } else {
            spell_fixed(field, value);
        }
    }
    // `digits_` can point into this number's own `units_`: a copy would show the digits of the
    // number it was copied from, and lose them when that one goes.
    SpelledNumber(const SpelledNumber&) = delete;
    SpelledNumber& operator=(const SpelledNumber&) = delete;

    /// A number that rounds to 0 has no digits and no sign.
    bool negative() const { return negative_; }
    std::string_view digits() const { return digits_; }
    std::string_view exponent() const {
        return {exponent_.data(), static_cast<std::size_t>(exponent_size_)};
    }
    /// The power of ten has more digits than the field gives it.
    bool exponent_overflows() const { return exponent_overflows_; }

private:
    void spell_fixed(const NumberField& field, double value) {
        const double magnitude = std::abs(value);
        if (const auto units = rounded_units(magnitude, field.decimals)) {
            const char* const end = std::to_chars(units_.begin(), units_.end(), *units).ptr;
            digits_ = *units == 0 ? std::string_view()
                                  : std::string_view(units_.data(), end - units_.data());
        } else {
            Decimal decimal(require_finite(magnitude));
            decimal.round_to(decimal.exponent() + field.decimals);
            keep_leading(decimal, decimal.exponent() + field.decimals);
        }
        negative_ = value < 0 && !digits_.empty();
    }

    /// The mantissa fills every digit place that the sign leaves it.
    void spell_scientific(const NumberField& field, double value) {
        negative_ = require_finite(value) < 0;
        const bool sign_takes_place = negative_ && field.sign == Sign::minus_only;
        const int whole_digits =
            std::max(field.places - (sign_takes_place ? 1 : 0), field.decimals == 0 ? 1 : 0);
        int power = 0;
        if (value != 0) {
            const int count = whole_digits + field.decimals;
            Decimal decimal(std::abs(value));
            decimal.round_to(count);
            keep_leading(decimal, count);
            power = decimal.exponent() - whole_digits;
        }
        // "E", the sign, the zeros that widen the power to its digits, and the power
        std::array<char, 8> power_digits;
        char* const power_end =
            std::to_chars(power_digits.begin(), power_digits.end(), std::abs(power)).ptr;
        const int zeros = field.exponent_digits - static_cast<int>(power_end - power_digits.data());
        exponent_overflows_ = zeros < 0;
        exponent_[0] = 'E';
        exponent_[1] = power < 0 ? '-' : '+';
        char* const zeros_end = std::fill_n(exponent_.data() + 2, std::max(zeros, 0), '0');
        exponent_size_ = static_cast<int>(std::copy(power_digits.data(), power_end, zeros_end) -
                                          exponent_.data());
    }

    /// Keeps the first `count` digits of `decimal`, in `units_` where they fit.
    void keep_leading(const Decimal& decimal, int count) {
        const auto size = static_cast<std::size_t>(std::max(count, 0));
        char* room = units_.data();
        if (size > units_.size()) {
            long_digits_.resize(size);
            room = long_digits_.data();
        }
        decimal.copy_leading(room, count);
        digits_ = std::string_view(room, size);
    }

    bool negative_ = false;
    std::string_view digits_;
    std::array<char, 24> units_;
    std::string long_digits_;  // of a number far too wide for its field
    std::array<char, 16> exponent_;
    int exponent_size_ = 0;
    bool exponent_overflows_ = false;
};

/// Where a number goes in its field: blanks, the sign, a zero where the point would start the
/// number, its digits before the point, the point and the decimals, the exponent, a sign behind.
struct Placing {
    bool overflows = false;  // the number is printed whole after a "%"
    int blanks = 0;
    bool signed_in_front = false;
    bool zero_before_point = false;
    int whole_digits = 0;
    std::size_t length = 0;  // of the whole field
};

Placing place_number(const NumberField& field, const SpelledNumber& number) {
    const bool negative = number.negative();
    const int count = static_cast<int>(number.digits().size());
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
                     number.exponent().size() + (field.sign == Sign::trailing ? 1 : 0);
    return placing;
}

/// Writes the number from its sign on, after the blanks, and gives where it ends.
char* put_number(char* place, const NumberField& field, const Placing& placing,
                 const SpelledNumber& number) {
    const auto digits = number.digits();
    const char* const point = digits.data() + placing.whole_digits;
    if (placing.signed_in_front) {
        *place++ = number.negative() ? '-' : '+';
    }
    if (placing.zero_before_point) {
        *place++ = '0';
    }
    place = std::copy(digits.data(), point, place);
    if (field.decimals > 0) {
        *place++ = '.';
        place =
            std::fill_n(place, std::max(field.decimals - static_cast<int>(digits.size()), 0), '0');
        place = std::copy(point, digits.data() + digits.size(), place);
    }
    place = std::copy(number.exponent().begin(), number.exponent().end(), place);
    if (field.sign == Sign::trailing) {
        *place++ = number.negative() ? '-' : ' ';
    }
    return place;
}

/// Writes a number field whole, also one too wide for it; such a field may take more room than a
/// line.
void put_number_field(Line& line, const NumberField& field, double value) {
    const SpelledNumber number(field, value);
    const Placing placing = place_number(field, number);
    if (number.exponent_overflows()) {
        line.put("%");
    }
    std::string wide;
    if (placing.length > Line::room_size) {
        wide.resize(placing.length);
    }
    char* place = wide.empty() ? line.room(placing.length) : wide.data();
    if (placing.overflows) {
        *place++ = '%';
    }
    place = put_number(std::fill_n(place, placing.blanks, ' '), field, placing, number);
    if (wide.empty()) {
        line.took(place);
    } else {
        line.put(wide);
    }
}

void put_text_field(Line& line, int width, std::string_view text) {
    const auto kept = first_columns(text, width);
    line.put(kept);
    line.put_blanks(width - text_width(kept));
}

// A field is laid out from its right end, before the number of its digits is known, so its digits
// are written leftwards, two at a time. The shared `write_digits` writes rightwards and needs that
// number first: through it the templates took more instructions, not fewer.

char* put_pair_before(char* place, std::uint64_t pair) {
    place -= 2;
    std::memcpy(place, &digit_pairs[2 * pair], 2);
    return place;
}

/// Writes the last `count` decimal digits of `rest` leftwards from `place`, takes them off `rest`,
/// and gives where they begin.
char* put_last_digits(char* place, std::uint64_t& rest, int count) {
    for (; count >= 2; count -= 2, rest /= 100) {
        place = put_pair_before(place, rest % 100);
    }
    if (count > 0) {
        *--place = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    return place;
}

/// Writes every decimal digit of `rest`, none for 0, leftwards from `place`, and gives where they
/// begin.
char* put_all_digits(char* place, std::uint64_t rest) {
    for (; rest >= 100; rest /= 100) {
        place = put_pair_before(place, rest % 100);
    }
    if (rest >= 10) {
        return put_pair_before(place, rest);
    }
    if (rest > 0) {
        *--place = static_cast<char>('0' + rest);
    }
    return place;
}

/// Whole numbers of up to this many digits can have too many for their field; `rounded_units`
/// gives at most 2^50, which is below ten to this power.
constexpr int most_whole_digits = 16;

/// Whether a whole number has more digits than `places`.
bool has_more_digits(std::uint64_t whole, int places) {
    return places < 0 || (places < most_whole_digits &&
                          static_cast<double>(static_cast<std::int64_t>(whole)) >=
                              exact_powers_of_ten[static_cast<std::size_t>(places)]);
}

/// Writes a number of fixed form into its blank field from the right, laid out as the rule table
/// says: the sign behind, the decimals, the point, the digits before it (or a zero, where the
/// field has a place for it), the sign in front. False where the number needs more than binary
/// arithmetic to round, or more places than the field has.
bool fill_fixed_field(char* end, const NumberField& field, double value) {
    const auto units = rounded_units(std::abs(value), field.decimals);
    if (!units) {
        return false;
    }
    const bool negative = value < 0 && *units != 0;
    const int free_places = field.places - (negative && field.sign == Sign::minus_only ? 1 : 0);
    std::uint64_t rest = *units;
    char* place = end;
    if (field.sign == Sign::trailing) {
        *--place = negative ? '-' : ' ';
    }
    place = put_last_digits(place, rest, field.decimals);
    if (field.decimals > 0) {
        *--place = '.';
    }
    if (has_more_digits(rest, free_places)) {
        return false;
    }
    if (rest == 0 && free_places > 0) {
        *--place = '0';
    }
    place = put_all_digits(place, rest);
    if (field.sign == Sign::leading || (negative && field.sign == Sign::minus_only)) {
        *--place = negative ? '-' : '+';
    }
    return true;
}

/// Writes a number of scientific form into its blank field from the right: the sign behind, the
/// power, its sign and the "E", the decimals, the point, the digits before it, which fill every
/// place that the sign leaves them, the sign in front. False where the number needs more than
/// binary arithmetic to round, has no digit before the point, or a power of more digits than the
/// field gives it.
bool fill_scientific_field(char* end, const NumberField& field, double value) {
    const bool negative = value < 0;
    const int whole_digits = field.places - (negative && field.sign == Sign::minus_only ? 1 : 0);
    if (whole_digits < 1) {
        return false;
    }
    const auto leading = leading_digits_in_binary(std::abs(value), whole_digits + field.decimals);
    if (!leading) {
        return false;
    }
    // The mantissa is the digits over ten to the decimals.
    const int power = field.decimals - leading->power;
    if (std::abs(power) >= exact_powers_of_ten[field.exponent_digits]) {
        return false;
    }
    char* place = end;
    if (field.sign == Sign::trailing) {
        *--place = negative ? '-' : ' ';
    }
    auto rest = static_cast<std::uint64_t>(std::abs(power));
    place = put_last_digits(place, rest, field.exponent_digits);
    *--place = power < 0 ? '-' : '+';
    *--place = 'E';
    rest = leading->units;
    place = put_last_digits(place, rest, field.decimals);
    if (field.decimals > 0) {
        *--place = '.';
    }
    place = put_last_digits(place, rest, whole_digits);
    if (field.sign == Sign::leading || (negative && field.sign == Sign::minus_only)) {
        *--place = negative ? '-' : '+';
    }
    return true;
}

/// Fills the blank field at `place` with a number of scientific form through its decimal digits,
/// if the number fits it. Rare, and kept out of the way of the common rows.
[[gnu::cold]] bool fill_scientific_field_by_decimal(char* place, const NumberField& field,
                                                    double value) {
    const SpelledNumber number(field, value);
    const Placing placing = place_number(field, number);
    if (placing.overflows || number.exponent_overflows()) {
        return false;
    }
    put_number(place + placing.blanks, field, placing, number);
    return true;
}

/// Fills the blank field from `place` to `end` with a number, if the number fits it.
bool fill_number_field(char* place, char* end, const NumberField& field, double value) {
    if (field.exponent_digits == 0) {
        return fill_fixed_field(end, field, value);
    }
    return fill_scientific_field(end, field, value) ||
           fill_scientific_field_by_decimal(place, field, value);
}

/// Fills the blank field at `place` with a text, if each of its characters is a byte.
bool fill_text_field(char* place, int width, std::string_view text) {
    if (!is_ascii(text)) {
        return false;
    }
    const auto kept = text.substr(0, static_cast<std::size_t>(width));
    std::copy(kept.begin(), kept.end(), place);
    return true;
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

using Field = PrintTemplate::Field;

/// A number, or a text of bytes below 128.
bool is_bytes(const TemplateItem& item) {
    const auto* text = std::get_if<std::string_view>(&item.value);
    return text == nullptr || is_ascii(*text);
}

/// The characters that a field takes when what it holds fits it.
int width_of(const Field& field) {
    if (field.text_width > 0) {
        return field.text_width;
    }
    const NumberField& number = field.number;
    return (number.sign == Sign::leading ? 1 : 0) + number.places +
           (number.decimals > 0 ? 1 + number.decimals : 0) +
           (number.exponent_digits > 0 ? 2 + number.exponent_digits : 0) +
           (number.sign == Sign::trailing ? 1 : 0);
}

/// Appends a round of the template as its blank line with the items filled in, if every item fits
/// its field and every character is a byte: the common case, a row of a table. Otherwise the text
/// stays as it was.
bool fill_blank_line(std::string& text, std::string_view blank_line, std::span<const Field> fields,
                     std::span<const TemplateItem> items) {
    const std::size_t length =
        items.empty() ? fields.empty() ? blank_line.size() : fields.front().start
                      : fields[items.size() - 1].end + fields[items.size() - 1].literal.size();
    const std::size_t before = text.size();
    text.append(blank_line.data(), length);
    char* const start = text.data() + before;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Field& field = fields[k];
        char* const place = start + field.start;
        const auto* number = std::get_if<double>(&items[k].value);
        const bool filled =
            field.text_width == 0
                ? number && fill_number_field(place, start + field.end, field.number, *number)
                : !number && fill_text_field(place, field.text_width,
                                             std::get<std::string_view>(items[k].value));
        if (!filled) {
            text.resize(before);
            return false;
        }
    }
    return true;
}

/// Writes a round of the template field by field, whatever the items are. Rare, and kept out of
/// the way of the common rows.
[[gnu::cold]] void append_round(std::string& text, std::string_view opening,
                                std::span<const Field> fields, std::span<const TemplateItem> items,
                                const std::string& pattern) {
    Line line(text);
    line.put(opening);
    auto field = fields.begin();
    for (const auto& item : items) {
        const auto* number = std::get_if<double>(&item.value);
        if ((field->text_width == 0) != (number != nullptr)) {
            throw Error(ErrorNumber::illegal_call, pattern);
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

}  // namespace

PrintTemplate::PrintTemplate(std::string_view pattern)
    : pattern_(pattern), is_ascii_(tirn::is_ascii(pattern)) {
    auto rest = pattern;
    opening_ = take_literal(rest);
    blank_line_ = opening_;
    while (!rest.empty()) {
        Field field;
        field.text_width = text_field_width(rest);
        if (field.text_width > 0) {
            rest.remove_prefix(static_cast<std::size_t>(field.text_width));
        } else {
            field.number = take_number_field(rest);
        }
        field.literal = take_literal(rest);
        field.start = blank_line_.size();
        blank_line_.append(static_cast<std::size_t>(width_of(field)), ' ');
        field.end = blank_line_.size();
        blank_line_ += field.literal;
        fields_.push_back(std::move(field));
    }
}

void PrintTemplate::append(std::string& text, std::span<const TemplateItem> items) const {
    fill(text, items, Characters::any);
}

bool PrintTemplate::append_bytes(std::string& bytes, std::span<const TemplateItem> items) const {
    return is_ascii_ && fill(bytes, items, Characters::bytes);
}

bool PrintTemplate::fill(std::string& text, std::span<const TemplateItem> items,
                         Characters characters) const {
    if (fields_.empty() && !items.empty()) {
        throw Error(ErrorNumber::illegal_call, pattern_);
    }
    const std::size_t before = text.size();
    // Items beyond the fields start the template again: each round of it takes as many items as
    // it has fields, the last one what is left.
    std::size_t first = 0;
    do {
        const auto round = items.subspan(first, std::min(fields_.size(), items.size() - first));
        if (!fill_blank_line(text, blank_line_, fields_, round)) {
            // The blank line takes texts of bytes alone; this round may still have others.
            if (characters == Characters::bytes && !std::ranges::all_of(round, is_bytes)) {
                text.resize(before);
                return false;
            }
            append_round(text, opening_, fields_, round, pattern_);
        }
        first += round.size();
    } while (first < items.size());
    return true;
}

void append_template(std::string& text, std::string_view pattern,
                     std::span<const TemplateItem> items) {
    PrintTemplate(pattern).append(text, items);
}

}  // namespace tirn
