/*
 * Fills patterns with items and moves the print position by columns, all through the write,
 * end_line and column of the derived output. Templates are kept in the map templates_, and the
 * slots of recent_ point into it, so the two must be emptied together.
 */
#include "shared/text/text_output.hpp"

#include <cstdint>
#include <string_view>

namespace tirn {

namespace {

/// Patterns built as the report goes could make them many; these are more than any report prints.
constexpr std::size_t most_templates = 256;

}  // namespace

void TextOutput::print_items(std::string_view pattern, std::span<const TemplateItem> items) {
    write_filled(template_of(pattern), items);
}

void TextOutput::write_filled(const PrintTemplate& filled, std::span<const TemplateItem> items) {
    filled_.clear();
    filled.append(filled_, items);
    write(filled_);
}

const PrintTemplate& TextOutput::template_of(std::string_view pattern) {
    const auto address = reinterpret_cast<std::uintptr_t>(pattern.data());
    const PrintTemplate*& recent = recent_[(address / 8 + pattern.size()) % recent_.size()];
    // The address only picks the slot; the pattern's own text decides. Two patterns sharing a
    // slot, or a buffer refilled with other text, cost a lookup and never give a wrong template.
    if (recent == nullptr || recent->pattern() != pattern) {
        recent = &read_template(pattern);
    }
    return *recent;
}

const PrintTemplate& TextOutput::read_template(std::string_view pattern) {
    if (const auto known = templates_.find(pattern); known != templates_.end()) {
        return known->second;
    }
    // Adding to an unordered_map leaves pointers to its elements valid, but clearing it does not,
    // hence the slots are reset too.
    if (templates_.size() == most_templates) {
        templates_.clear();
        recent_.fill(nullptr);
    }
    return templates_.emplace(pattern, PrintTemplate(pattern)).first->second;
}

void TextOutput::lines(std::initializer_list<std::string_view> texts) {
    for (const auto text : texts) {
        line(text);
    }
}

void TextOutput::blank_lines(int count) {
    for (; count > 0; --count) {
        end_line();
    }
}

void TextOutput::tab(int to_column) {
    if (column() > to_column) {
        end_line();
    }
    write_blanks(to_column - column());
}

void TextOutput::next_zone() {
    constexpr int zone_width = 14;
    // From column 1 this is 14 blanks, to column 15; from column 14 it is one. At the start of a
    // zone it moves a whole zone on.
    write_blanks(zone_width - (column() - 1) % zone_width);
}

void TextOutput::write_blanks(int count) {
    // Wider than a printed line, so that a tab is one piece of text, made once.
    static constexpr std::string_view blanks =
        "                                                                "
        "                                                                ";
    // substr stops at the end of the blanks, so a larger count takes several turns; zero or less
    // writes nothing.
    for (; count > 0; count -= static_cast<int>(blanks.size())) {
        write(blanks.substr(0, static_cast<std::size_t>(count)));
    }
}

}  // namespace tirn
