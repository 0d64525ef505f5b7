#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A template is copied as it stands, and each of its fields takes the next item:
//
//   ###.##    a number, right-aligned, halves rounded away from zero; a minus takes a digit place
//   +###      the same with its sign always in front
//   ###-      the same with a minus or a blank behind
//   #.##^^^^  scientific form, with two exponent digits (five carets: three)
//   \   \     a text as wide as the field, both backslashes included
//   !         the first character of a text
//   _         no field: the next character as it stands
//
// A number too wide for its field is printed whole after a "%". Items left over start the template
// again; without items left, the output stops before the next field. A number that is not finite
// throws `overflow`, and an item of the wrong kind `illegal_call`.

namespace tirn {

template <class T>
concept Arithmetic = std::integral<T> || std::floating_point<T>;

/// A number or a text on its way into a field.
struct TemplateItem {
    TemplateItem(Arithmetic auto number) : value(static_cast<double>(number)) {}
    TemplateItem(std::string_view text) : value(text) {}
    TemplateItem(const std::string& text) : value(std::string_view(text)) {}
    TemplateItem(const char* text) : value(std::string_view(text)) {}

    std::variant<double, std::string_view> value;
};

/// A template read once into its fields and the texts between them, to be filled many times.
class PrintTemplate {
public:
    explicit PrintTemplate(std::string_view pattern);

    const std::string& pattern() const { return pattern_; }

    /// Appends the template filled with `items`.
    void append(std::string& text, std::span<const TemplateItem> items) const;
    /// The same, where the pattern and every text are bytes below 128, which the code page has as
    /// they stand, and says so; otherwise appends nothing.
    bool append_bytes(std::string& bytes, std::span<const TemplateItem> items) const;

    enum class Sign { minus_only, leading, trailing };

    struct NumberField {
        int places = 0;    // digit places before the point
        int decimals = 0;  // after it
        int exponent_digits = 0;
        Sign sign = Sign::minus_only;
    };

    struct Field {
        NumberField number;
        int text_width = 0;     // 0 for a number field
        std::string literal;    // what follows, up to the next field
        std::size_t start = 0;  // of the field in the blank line
        std::size_t end = 0;    // of the field there, where its literal starts
    };

private:
    enum class Characters { any, bytes };

    bool fill(std::string& text, std::span<const TemplateItem> items, Characters) const;

    std::string pattern_;
    bool is_ascii_ = false;  // each character of the pattern is a byte below 128
    std::string opening_;    // what comes before the first field
    std::vector<Field> fields_;
    // The template with its fields blank, as wide as what fits them: most rows are this line with
    // the items written into it.
    std::string blank_line_;
};

void append_template(std::string& text, std::string_view pattern,
                     std::span<const TemplateItem> items);

template <class... Items>
std::string fill_template(std::string_view pattern, const Items&... items) {
    std::string text;
    append_template(text, pattern, std::array{TemplateItem(items)...});
    return text;
}

}  // namespace tirn
