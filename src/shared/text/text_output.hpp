#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "shared/text/numbers.hpp"
#include "shared/text/print_template.hpp"

namespace tirn {

/// Somewhere to print: the dialog area, a report file or the printer. A text alone is printed as
/// it stands; a text with items is their template.
class TextOutput {
public:
    TextOutput() = default;
    // The templates read so far are each output's own: a copy reads them again.
    TextOutput(const TextOutput&) {}
    TextOutput& operator=(const TextOutput&) { return *this; }
    virtual ~TextOutput() = default;

    /// Without a line end.
    void print(std::string_view text) { write(text); }
    template <class... Items>
    void print(std::string_view pattern, const Items&... items) {
        print_items(pattern, std::array{TemplateItem(items)...});
    }
    /// For a row whose number of items is not fixed.
    void print_items(std::string_view pattern, std::span<const TemplateItem> items);

    void line() { end_line(); }
    template <class... Items>
    void line(std::string_view text, const Items&... items) {
        print(text, items...);
        end_line();
    }
    /// Through a template read beforehand, as for a table's row that a report prints many times.
    template <class... Items>
    void line(const PrintTemplate& row, const Items&... items) {
        write_filled(row, std::array<TemplateItem, sizeof...(Items)>{TemplateItem(items)...});
        end_line();
    }
    void lines(std::initializer_list<std::string_view> texts);
    void blank_lines(int count);

    /// Pads with blanks up to a column (the first is 1); on a new line if it is already passed.
    void tab(int to_column);
    /// Pads to the next print zone; zones start at columns 1, 15, 29, ...
    void next_zone();

protected:
    virtual void write(std::string_view text) = 0;
    virtual void end_line() = 0;
    virtual int column() const = 0;
    /// Writes a template filled with `items`; an output that gathers its text may fill it there.
    virtual void write_filled(const PrintTemplate& filled, std::span<const TemplateItem> items);

private:
    struct PatternHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view pattern) const {
            return std::hash<std::string_view>{}(pattern);
        }
    };

    void write_blanks(int count);

    /// The template of this pattern, read the first time it is printed.
    const PrintTemplate& template_of(std::string_view pattern);
    /// The same, where it is not among the templates met last. Rare: kept out of the way of a row.
    [[gnu::cold]] const PrintTemplate& read_template(std::string_view pattern);

    std::string filled_;  // kept, so that a table row allocates nothing
    std::unordered_map<std::string, PrintTemplate, PatternHash, std::equal_to<>> templates_;
    // The templates met last, each in the place that the address of its pattern picks: a table
    // prints its few patterns from the same texts row after row, and finds them here unhashed.
    std::array<const PrintTemplate*, 16> recent_{};
};

}  // namespace tirn
