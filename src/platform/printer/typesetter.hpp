#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/pdf_document.hpp"

namespace tirn {

/// Does to a document what a dot-matrix printer does to paper: 66 lines of 80 columns, or of 132
/// in condensed type. A line that is longer still is squeezed, so that a table row stays one row.
class Typesetter {
public:
    explicit Typesetter(PdfDocument& document) : document_(document) {}

    /// Text in code page 437 with ESC/P control codes.
    void print(std::string_view bytes);
    /// A screen, centred across the page.
    void print(const Bitmap& picture, PaperSize size);
    void end_page();

private:
    struct Style {
        bool condensed = false;
        bool emphasised = false;

        friend bool operator==(Style, Style) = default;
    };
    struct Run {
        Style style;
        std::string text;
    };
    enum class Expecting { text, command, parameter };

    void take_text(char byte);
    void take_command(char byte);
    void set_line();
    void feed_line();
    void make_room(double height);

    PdfDocument& document_;
    Expecting expecting_ = Expecting::text;
    Style style_;
    std::vector<Run> line_;
    double used_ = 0;  // points of the page, from its first line down
};

}  // namespace tirn
