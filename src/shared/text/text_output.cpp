#include "shared/text/text_output.hpp"

#include "platform/text.hpp"

namespace tirn {

void TextOutput::print_items(std::string_view pattern, std::span<const TemplateItem> items) {
    filled_.clear();
    append_template(filled_, pattern, items);
    write(filled_);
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
    write(repeated(" ", to_column - column()));
}

void TextOutput::next_zone() {
    constexpr int zone_width = 14;
    write(repeated(" ", zone_width - (column() - 1) % zone_width));
}

}  // namespace tirn
