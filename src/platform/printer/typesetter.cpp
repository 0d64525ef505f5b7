/*
 * Sets a stream of printer bytes as text on PDF pages. Each byte passes through a small state
 * machine: printable ones gather in `line_` as runs of one style, and a line feed, carriage
 * return, form feed or picture has the gathered line placed on the page. `used_` tells how far
 * down the page the print has come. All of this lasts between calls, so a line or an escape
 * sequence may arrive in pieces.
 */
#include "platform/printer/typesetter.hpp"

#include <algorithm>

#include "platform/text.hpp"

namespace tirn {
namespace {

constexpr double points_per_mm = 72 / 25.4;

/// 80 columns of pica, as on the paper of an 80-column printer.
constexpr double line_width = 180 * points_per_mm;
constexpr double line_height = 12;
constexpr double text_height = 66 * line_height;
constexpr double left_margin = (PdfDocument::page_width - line_width) / 2;
constexpr double top = (PdfDocument::page_height + text_height) / 2;
constexpr double type_size = 10.5;
constexpr double baseline = 9;  // below the top of a line
/// Heights in millimetres come to points with a last bit to spare (254 mm to 720.0000000000001):
/// a page is full only beyond this much, far below any dot that a printer makes.
constexpr double height_to_spare = 1e-6;  // points

enum ControlCode : char {
    emphasis_on = 14,
    condensed_on = 15,
    condensed_off = 18,
    emphasis_off = 20,
    escape = 27,
};

// The byte after one of these is swallowed: in ESC W 1, the 1 must not come out as text.
constexpr std::string_view commands_with_parameter = "!-3ACJNQRSUWjklptx";

double pitch(bool condensed) {
    return line_width / (condensed ? 132 : 80);
}

}  // namespace

void Typesetter::print(std::string_view bytes) {
    for (const char byte : bytes) {
        switch (expecting_) {
            case Expecting::text: take_text(byte); break;
            case Expecting::command: take_command(byte); break;
            case Expecting::parameter: expecting_ = Expecting::text; break;
        }
    }
}

void Typesetter::print(const Bitmap& picture, PaperSize size) {
    const Point extent{size.width * points_per_mm, size.height * points_per_mm};
    if (!line_.empty()) {
        feed_line();
    }
    make_room(extent.y);
    // `used_` grows first, because the picture is placed by its lower edge.
    used_ += extent.y;
    document_.add_picture({(PdfDocument::page_width - extent.x) / 2, top - used_}, extent, picture);
}

void Typesetter::end_page() {
    set_line();
    document_.end_page();
    used_ = 0;
}

void Typesetter::take_text(char byte) {
    switch (byte) {
        case '\n': feed_line(); break;
        // Sets the line without moving down, so what follows prints over it. In CR LF the line
        // feed then finds nothing to set and only moves down.
        case '\r': set_line(); break;
        case '\f': end_page(); break;
        case emphasis_on: style_.emphasised = true; break;
        case emphasis_off: style_.emphasised = false; break;
        case condensed_on: style_.condensed = true; break;
        case condensed_off: style_.condensed = false; break;
        case escape: expecting_ = Expecting::command; break;
        default:
            // Where `char` is signed, the upper half of the code page is negative and would be
            // dropped without the cast.
            if (static_cast<unsigned char>(byte) >= ' ') {
                if (line_.empty() || line_.back().style != style_) {
                    line_.push_back({style_, ""});
                }
                line_.back().text += byte;
            }
    }
}

void Typesetter::take_command(char byte) {
    const bool has_parameter = commands_with_parameter.find(byte) != std::string_view::npos;
    expecting_ = has_parameter ? Expecting::parameter : Expecting::text;
    switch (byte) {
        case '@': style_ = {}; break;
        case 'E': style_.emphasised = true; break;
        case 'F': style_.emphasised = false; break;
        case emphasis_on:
        case condensed_on: take_text(byte); break;
        default: break;
    }
}

void Typesetter::set_line() {
    // Trailing blanks go first: they must not squeeze a line, nor start a page for a line that is
    // empty.
    while (!line_.empty() && trimmed(line_.back().text).empty()) {
        line_.pop_back();
    }
    if (line_.empty()) {
        return;
    }
    line_.back().text.erase(line_.back().text.find_last_not_of(' ') + 1);
    make_room(line_height);

    double width = 0;
    for (const auto& [style, text] : line_) {
        width += pitch(style.condensed) * static_cast<double>(text.size());
    }
    // 100 characters of pica take 637.8 points where 510.2 are free, so the step shrinks by 0.8,
    // from 6.38 points to 5.10. Shorter lines keep their pitch.
    const double squeeze = std::min(line_width / width, 1.0);
    Point start{left_margin, top - used_ - baseline};
    for (const auto& [style, text] : line_) {
        const double step = squeeze * pitch(style.condensed);
        document_.add_text(start, {type_size, step, style.emphasised}, text);
        start.x += step * static_cast<double>(text.size());
    }
    line_.clear();
}

void Typesetter::feed_line() {
    set_line();
    used_ += line_height;
}

void Typesetter::make_room(double height) {
    if (used_ + height > text_height + height_to_spare) {
        document_.end_page();
        used_ = 0;
    }
}

}  // namespace tirn
